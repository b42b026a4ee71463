#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderTints.h"
#include <typeinfo>

namespace eng {
namespace {

struct SourceEntry {
    int id;
    RenderList::Source fn;
};
std::vector<SourceEntry>& Sources() {
    static std::vector<SourceEntry> s;
    return s;
}

int gActiveGroups = 0;

const SortingGroup* FindGroup(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent()) {
        const GameObject* go = p->gameObject();
        for (Component* c : go->components())
            if (auto* g = dynamic_cast<const SortingGroup*>(c))
                if (g->enabled()) {
                    // The outermost enabled group decides the unit.
                    const SortingGroup* outer = g;
                    for (const Transform* q = p->parent(); q; q = q->parent())
                        for (Component* c2 : q->gameObject()->components())
                            if (auto* g2 = dynamic_cast<const SortingGroup*>(c2))
                                if (g2->enabled()) outer = g2;
                    return outer;
                }
    }
    return nullptr;
}

}  // namespace

bool Affine2D::Invert(Affine2D& out) const {
    float det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12f)) return false;
    float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2D WorldPlacement(const Transform& t, float* z) {
    // The origin and the images of the x and y axes, as the matrix holds them.
    const float (&m)[3][4] = t.worldMatrix();
    if (z) *z = m[2][3];
    return {m[0][0], m[1][0], m[0][1], m[1][1], m[0][3], m[1][3]};
}

Bounds WorldBounds(const Affine2D& m, float z, const Bounds& local) {
    Vector3 mn = local.min(), mx = local.max();
    Vector2 corners[4] = {m.Apply({mn.x, mn.y}), m.Apply({mx.x, mn.y}), m.Apply({mn.x, mx.y}), m.Apply({mx.x, mx.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, c);
        hi = Vector2::Max(hi, c);
    }
    Bounds b;
    b.SetMinMax(Vector3(lo.x, lo.y, z + local.center.z), Vector3(hi.x, hi.y, z + local.center.z));
    return b;
}

// Access to the group bookkeeping of SortingGroup.
struct RenderListBuilder {
    static void GroupEnabled(SortingGroup& g, bool on) {
        gActiveGroups += on ? 1 : -1;
        if (on && g.creationIndex_ == 0) {
            static uint64_t next = 0;
            g.creationIndex_ = ++next;
        }
    }
    static uint64_t Seq(const SortingGroup& g) { return g.creationIndex_; }

    // A kept sprite whose setters were not used (its tint aside), with a
    // drawn item and its assets as they were: its placement (when placements
    // moved) and its tint brought up to date in place.
    [[gnu::always_inline]] static inline void Refresh(RenderList& l, std::size_t i, RenderList::KeptHot& h,
                                                      const RenderList::KeptCold& k, RenderStamp stamp,
                                                      RenderStamp& seen, bool world);
};

const std::string& SortingGroup::sortingLayerName() const { return SortingLayer::IDToName(layerId_); }
void SortingGroup::SetSortingLayerName(std::string_view name) { layerId_ = SortingLayer::NameToID(name); }
int SortingGroup::ActiveCount() { return gActiveGroups; }
void SortingGroup::OnEnable() { RenderListBuilder::GroupEnabled(*this, true); }
void SortingGroup::OnDisable() { RenderListBuilder::GroupEnabled(*this, false); }

void RenderList::Clear() {
    items_.clear();
    lastOrder_.clear();
    lastSlot_.clear();
    world_.clear();
    order_.clear();
    sorted_.clear();
    changed_.clear();
    hot_.clear();
    cold_.clear();
    seen_.clear();
    collected_.clear();
    sprites_.clear();
    spritesSorted_ = 0;
    spritesFull_ = false;
    keptValid_ = false;
    overlay_.clear();
    masks_.clear();
    points_.clear();
    pointSizes_.clear();
    pointColors_.clear();
    overlayBegin_ = 0;
    cursor_ = limit_ = 0;
    inGroup_ = false;
}

namespace {

// How many renderers ahead a pass over the kept ones fetches their
// placements and items.
constexpr std::size_t kAhead = 16;

// A float as an unsigned number in the same order, reversed: larger z
// (farther) sorts first.
uint32_t FarFirst(float z) {
    uint32_t u;
    std::memcpy(&u, &z, 4);
    u = (u & 0x80000000u) ? ~u : (u | 0x80000000u);  // ascending order of z
    return ~u;
}

// Layer, order and depth in one 128-bit-ordered pair of words: the packed
// sorting key (biased to unsigned) first, then the depth.
SortWord Word(int64_t key, float z) {
    return {static_cast<uint64_t>(key) ^ 0x8000000000000000ull, FarFirst(z)};
}

bool Culled(const Renderer& r, int mask) { return mask != -1 && !(mask & (1 << (r.gameObject()->layer & 31))); }

// The public fields of a sprite that decide the kind of its item.
uint8_t SpriteState(const Sprite* s) {
    if (!s) return 0;
    return static_cast<uint8_t>(1 | (s->isPlaceholder ? 2 : 0) | (s->label.empty() ? 0 : 4) |
                                (static_cast<unsigned>(s->placeholderShape) << 3));
}

}  // namespace

void RenderList::Build(const Camera* camera, bool withOverlay) {
    camera_ = camera;
    withOverlay_ = withOverlay;
    const int mask = camera ? camera->cullingMask : -1;
    const bool groups = gActiveGroups > 0;
    // What every kept item is checked against, read before anything is
    // collected: a change made while collecting shows next frame.
    const uint64_t registry = RendererRegistry::Version(), layers = SortingLayer::version();
    const uint64_t world = Transform::worldChangeCount(), materials = Material::changeCount(),
                   textures = Texture::changeCount(), stamps = RendererRegistry::StampCount();
    const bool kept = keptValid_ && !groups && !spritesFull_ && mask == keptMask_ && registry == keptRegistry_ &&
                      layers == keptLayers_ && hot_.size() == RendererRegistry::List().size();
    auto begin = [this] {
        changed_.clear();
        overlay_.clear();
        masks_.clear();
        points_.clear();
        pointSizes_.clear();
        pointColors_.clear();
        inGroup_ = false;
        overflow_ = false;
        // Last frame's world items stay where they are, to be overwritten in place.
        items_.resize(lastSlot_.size());
    };
    begin();
    bool changedOnly = false;
    if (kept && BuildKept(mask)) {
        changedOnly = true;
    } else {
        if (kept) begin();  // what the kept pass collected is collected again
        BuildAll(mask, groups);
    }
    keptValid_ = !groups;
    keptMask_ = mask;
    keptRegistry_ = registry;
    keptLayers_ = layers;
    keptWorld_ = world;
    keptMaterials_ = materials;
    keptTextures_ = textures;
    keptStamps_ = stamps;
    RunSources();
    Finish(changedOnly);
}

void RenderList::BuildAll(int mask, bool groups) {
    order_.clear();
    cursor_ = 0;
    limit_ = ~uint32_t(0);
    // The registry holds exactly the renderers that are enabled on objects
    // active in the hierarchy (they join on OnEnable and leave on OnDisable).
    const auto& renderers = RendererRegistry::List();
    const auto& stamps = RendererRegistry::Stamps();
    hot_.resize(renderers.size());
    cold_.resize(renderers.size());
    seen_.resize(renderers.size());
    collected_.clear();
    sprites_.clear();
    spritesFull_ = false;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        KeptHot& h = hot_[i];
        h = KeptHot{};
        cold_[i] = KeptCold{};
        seen_[i] = stamps[i];
        h.first = cursor_;
        if (Culled(*r, mask)) continue;
        inGroup_ = false;
        if (groups)
            if (const SortingGroup* g = FindGroup(*r->transform())) {
                inGroup_ = true;
                groupKey_ = SortKey(SortingLayer::GetLayerValueFromID(g->sortingLayerID()), g->sortingOrder);
                groupZ_ = g->transform()->position().z;
                groupSeq_ = RenderListBuilder::Seq(*g);
            }
        currentSeq_ = r->creationIndex();
        const std::size_t first = cursor_;
        r->Collect(*this);
        OrderFrom(first);
        h.count = cursor_ - h.first;
        Remember(i, *r);
        if (h.as == KeptAs::Collected) collected_.push_back(static_cast<uint32_t>(i));
        if (h.as == KeptAs::Sprite)
            if (const SpritePtr& sp = static_cast<const SpriteRenderer&>(*r).sprite())
                if (sprites_.empty() || sprites_.back().sprite != sp.get())  // neighbours often share one
                    sprites_.push_back({sp.get(), sp, SpriteState(sp.get())});
    }
    inGroup_ = false;
    // The sprites' table, by address: renderers share sprites, so it is
    // usually far shorter than the list.
    std::sort(sprites_.begin(), sprites_.end(),
              [](const SpriteSeen& x, const SpriteSeen& y) { return x.sprite < y.sprite; });
    sprites_.erase(std::unique(sprites_.begin(), sprites_.end(),
                               [](const SpriteSeen& x, const SpriteSeen& y) { return x.sprite == y.sprite; }),
                   sprites_.end());
    spritesSorted_ = sprites_.size();
}

void RenderList::Remember(std::size_t i, const Renderer& r) {
    KeptHot& h = hot_[i];
    seen_[i] = RendererRegistry::Stamps()[i];
    h.transform = r.transform();
    if (r.keep_ == Renderer::Keep::Unknown)
        const_cast<Renderer&>(r).keep_ =
            typeid(r) == typeid(SpriteRenderer) ? Renderer::Keep::Sprite : Renderer::Keep::Never;
    if (r.keep_ != Renderer::Keep::Sprite) {
        h.as = KeptAs::Collected;
        return;
    }
    h.as = KeptAs::Sprite;
    const auto& s = static_cast<const SpriteRenderer&>(r);
    KeptCold& k = cold_[i];
    h.world = h.transform->worldVersion();
    k.material = r.sharedMaterial().get();
    k.materialVersion = k.material->version();
    k.materialColor = k.material->color();
    const SpritePtr& sprite = s.sprite();
    const Texture* texture = sprite ? sprite->texture().get() : nullptr;
    k.textureVersion = texture ? texture->version() : 0;
    k.sprite = sprite.get();
}

void RenderList::NoteSprite(const SpritePtr& s) {
    if (!s) return;
    const Sprite* p = s.get();
    const SpriteSeen seen{p, s, SpriteState(p)};
    auto same = [p](const SpriteSeen& e) { return e.sprite == p; };
    auto sorted = sprites_.begin() + static_cast<std::ptrdiff_t>(spritesSorted_);
    auto at = std::lower_bound(sprites_.begin(), sorted, p,
                               [](const SpriteSeen& e, const Sprite* q) { return e.sprite < q; });
    if (at == sorted || at->sprite != p) at = std::find_if(sorted, sprites_.end(), same);
    if (at != sprites_.end()) {
        // A dead sprite's address taken by a new one.
        if (at->ref.expired()) *at = seen;
        return;
    }
    sprites_.push_back(seen);
    // While the list is kept the table only grows: past a bound it is built
    // afresh with the whole list next frame.
    if (sprites_.size() - spritesSorted_ > 64) spritesFull_ = true;
}

bool RenderList::SpritesHold() const {
    for (const SpriteSeen& e : sprites_)
        if (!e.ref.expired() && SpriteState(e.sprite) != e.state) return false;
    return true;
}

inline void RenderListBuilder::Refresh(RenderList& l, std::size_t i, RenderList::KeptHot& h,
                                       const RenderList::KeptCold& k, RenderStamp stamp, RenderStamp& seen,
                                       bool world) {
    DrawItem& item = l.items_[l.lastSlot_[h.first]];
    if (world) {
        const Transform& t = *h.transform;
        const uint64_t v = t.worldVersion();
        if (v != h.world) {
            h.world = v;
            float z = 0;
            item.transform = WorldPlacement(t, &z);
            if (std::memcmp(&z, &item.z, sizeof z) != 0) {
                item.z = z;
                l.currentSeq_ = RendererRegistry::List()[i]->creationIndex();
                l.cursor_ = h.first + 1;
                l.OrderFrom(h.first);
            }
        }
    }
    if (stamp.tint != seen.tint) {
        // The tint as its setter reported it, read from the registry's
        // contiguous copy rather than the renderer.
        seen.tint = stamp.tint;
        item.color = detail::RenderTints()[i] * k.materialColor;
    }
}

bool RenderList::BuildKept(int mask) {
    // A public field of a drawn sprite changed: read everything afresh.
    if (!SpritesHold()) return false;
    // What moved anywhere since last frame: each kind of change that did not
    // happen at all is not looked for.
    const bool world = Transform::worldChangeCount() != keptWorld_;
    const bool materials = Material::changeCount() != keptMaterials_;
    const bool textures = Texture::changeCount() != keptTextures_;
    const auto& renderers = RendererRegistry::List();
    const RenderStamp* stamps = RendererRegistry::Stamps().data();
    const std::size_t n = renderers.size();
    const Renderer* const* list = renderers.data();
    if (world && !materials && !textures && mask == -1) {
        // Only placements moved (and perhaps setters were used): the usual
        // frame of a moving scene. A kept sprite whose setters were not used
        // (its tint aside) has its placement and tint looked at in place, as
        // Revisit would; every other renderer goes through Revisit.
        KeptHot* const hot = hot_.data();
        RenderStamp* const seen = seen_.data();
        const KeptCold* const cold = cold_.data();
        const uint32_t* const slots = lastSlot_.data();
        const DrawItem* const items = items_.data();
        auto visit = [&](std::size_t i) [[gnu::always_inline]] {
            KeptHot& h = hot[i];
            const RenderStamp stamp = stamps[i];
            if (h.as == KeptAs::Sprite && stamp.draw == seen[i].draw && h.count != 0) {
                RenderListBuilder::Refresh(*this, i, h, cold[i], stamp, seen[i], true);
                return true;
            }
            return Revisit(i, *list[i], stamp, mask, true, false, false);
        };
        // The placement and item a few renderers ahead are on their way while
        // one is looked at (a culled entry names no transform, and a fetch of
        // none is harmless).
        const std::size_t ahead = n > kAhead ? n - kAhead : 0;
        std::size_t i = 0;
        for (; i < ahead; ++i) {
            const KeptHot& next = hot[i + kAhead];
            // A transform's world cache, version and flags share its third line.
            __builtin_prefetch(reinterpret_cast<const char*>(next.transform) + 128);
            if (next.count != 0) __builtin_prefetch(items + slots[next.first]);
            if (!visit(i)) return false;
        }
        for (; i < n; ++i)
            if (!visit(i)) return false;
    } else if (world || materials || textures || mask != -1) {
        // Placements or shared assets moved, or a culling mask reads the
        // objects' layers: every renderer is looked at.
        for (std::size_t i = 0; i < n; ++i)
            if (!Revisit(i, *list[i], stamps[i], mask, world, materials, textures)) return false;
    } else {
        // Only setters can have changed anything: the renderers whose stamps
        // moved, and those collected every frame, in the registry's order.
        const RenderStamp* seen = seen_.data();
        const uint32_t* every = collected_.data();
        const uint32_t* const everyEnd = every + collected_.size();
        const bool stamped = RendererRegistry::StampCount() != keptStamps_;
        std::size_t i = 0;
        while (true) {
            const std::size_t next = every != everyEnd ? *every : n;
            if (stamped)
                for (; i < next; ++i)
                    if (!(seen[i] == stamps[i]) && !Revisit(i, *list[i], stamps[i], mask, false, false, false))
                        return false;
            if (next == n) break;
            if (!Revisit(next, *list[next], stamps[next], mask, false, false, false)) return false;
            ++every;
            i = next + 1;
        }
    }
    cursor_ = sourcesFirst_;
    return true;
}

bool RenderList::Revisit(std::size_t i, const Renderer& r, RenderStamp stamp, int mask, bool world,
                         bool materials, bool textures) {
    KeptHot& h = hot_[i];
    if (mask != -1) {
        const bool culled = Culled(r, mask);
        if (culled != (h.as == KeptAs::Culled)) return false;
        if (culled) return true;
    }
    RenderStamp& seen = seen_[i];
    if (h.as == KeptAs::Sprite && stamp.draw == seen.draw) {
        // A sprite whose setters were not used (its tint aside): only what
        // moved elsewhere can change its item.
        const KeptCold& k = cold_[i];
        bool same = !materials || k.material->version() == k.materialVersion;
        if (same && textures && k.sprite) {
            const Texture* t = k.sprite->texture().get();
            same = (t ? t->version() : 0) == k.textureVersion;
        }
        if (same) {
            if (h.count == 0) {
                seen.tint = stamp.tint;
                return true;
            }
            RenderListBuilder::Refresh(*this, i, h, k, stamp, seen, world);
            return true;
        }
    }
    // Collected again into its own items; a different count changes the
    // list's shape.
    cursor_ = h.first;
    limit_ = h.first + h.count;
    currentSeq_ = r.creationIndex();
    r.Collect(*this);
    if (overflow_ || cursor_ != limit_) return false;
    OrderFrom(h.first);
    const Sprite* before = cold_[i].sprite;
    Remember(i, r);
    if (h.as == KeptAs::Sprite && cold_[i].sprite != before)
        NoteSprite(static_cast<const SpriteRenderer&>(r).sprite());
    return true;
}

void RenderList::RunSources() {
    inGroup_ = false;
    currentSeq_ = ~uint64_t(0) >> 1;
    sourcesFirst_ = cursor_;
    limit_ = ~uint32_t(0);
    // A copy: a source may add or remove sources while it runs.
    runSources_.clear();
    for (const SourceEntry& e : Sources()) runSources_.push_back(e.fn);
    for (const Source& fn : runSources_) fn(*this);
    OrderFrom(sourcesFirst_);
}

void RenderList::Finish(bool changedOnly) {
    auto before = [](const Pending& x, const Pending& y) {
        if (x.outer != y.outer) return x.outer < y.outer;
        if (x.outerSeq != y.outerSeq) return x.outerSeq < y.outerSeq;
        if (x.inner != y.inner) return x.inner < y.inner;
        if (x.innerSeq != y.innerSeq) return x.innerSeq < y.innerSeq;
        return x.index < y.index;
    };
    const std::size_t n = cursor_;
    order_.resize(n);
    // Scenes change their draw order rarely: each item was written where
    // last frame's order put the item collected in its place, so when that
    // order still holds (the order is total, so it is the one a sort would
    // give) the items are in place already. Last frame's order was sorted,
    // so when only a few entries changed, only their neighbours need a look.
    bool inPlace = n == lastSlot_.size();
    if (inPlace && changedOnly && changed_.size() < n / 4) {
        for (std::size_t c = 0; inPlace && c < changed_.size(); ++c) {
            const uint32_t i = changed_[c], p = lastSlot_[i];
            if (p > 0 && before(order_[i], order_[lastOrder_[p - 1]])) inPlace = false;
            if (p + 1 < n && before(order_[lastOrder_[p + 1]], order_[i])) inPlace = false;
        }
    } else {
        for (std::size_t k = 1; inPlace && k < n; ++k)
            inPlace = !before(order_[lastOrder_[k]], order_[lastOrder_[k - 1]]);
    }
    if (!inPlace) {
        sorted_.assign(order_.begin(), order_.end());
        std::sort(sorted_.begin(), sorted_.end(), before);
        world_.resize(n);
        for (std::size_t k = 0; k < n; ++k) world_[k] = items_[SlotOf(sorted_[k].index)];
        items_.swap(world_);
        lastOrder_.resize(n);
        lastSlot_.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            lastOrder_[k] = sorted_[k].index;
            lastSlot_[sorted_[k].index] = static_cast<uint32_t>(k);
        }
    }
    items_.resize(n);
    overlayBegin_ = n;
    items_.insert(items_.end(), overlay_.begin(), overlay_.end());
}

void RenderList::AddWorld(const DrawItem& item) {
    const DrawItem copy = item;  // `item` may live in this list, which may grow
    NewWorld() = copy;
}

DrawItem& RenderList::NewWorld() {
    // A plain copy of a blank item: cheaper than building a new one.
    static const DrawItem kBlank{};
    if (cursor_ >= limit_) {
        // More items than the renderer collected last frame: the list's
        // shape changed and it is built afresh.
        overflow_ = true;
        spare_ = kBlank;
        return spare_;
    }
    const std::size_t k = cursor_++;
    if (k < lastSlot_.size()) {
        DrawItem& item = items_[lastSlot_[k]];
        item = kBlank;
        return item;
    }
    // More items than last frame: the extra ones go after every slot in use.
    return items_.emplace_back();
}

void RenderList::OrderFrom(std::size_t first) {
    for (std::size_t i = first; i < cursor_; ++i) {
        DrawItem& item = items_[SlotOf(i)];
        item.space = DrawSpace::World;
        Pending p;
        int64_t key = SortKey(item.sortingLayerValue, item.sortingOrder);
        if (inGroup_) {
            p = {Word(groupKey_, groupZ_), Word(key, item.z), groupSeq_, currentSeq_, 0};
        } else {
            p = {Word(key, item.z), SortWord{0, 0}, currentSeq_, 0, 0};
        }
        p.index = static_cast<uint32_t>(i);
        if (i < order_.size()) {
            Pending& old = order_[i];
            if (old.outer == p.outer && old.inner == p.inner && old.outerSeq == p.outerSeq &&
                old.innerSeq == p.innerSeq && old.index == p.index)
                continue;
            old = p;
        } else {
            order_.push_back(p);
        }
        changed_.push_back(static_cast<uint32_t>(i));
    }
}

void RenderList::AddOverlay(const DrawItem& item) {
    if (!withOverlay_) return;
    overlay_.push_back(item);
    overlay_.back().space = DrawSpace::Screen;
}

uint32_t RenderList::AddPoints(const Vector3* pts, std::size_t count) {
    uint32_t first = static_cast<uint32_t>(points_.size());
    points_.insert(points_.end(), pts, pts + count);
    pointSizes_.resize(points_.size(), 0);
    pointColors_.resize(points_.size(), Color::white());
    return first;
}

uint32_t RenderList::AddParticles(const Vector3* pts, const float* sizes, const Color* colors, std::size_t count) {
    uint32_t first = static_cast<uint32_t>(points_.size());
    points_.insert(points_.end(), pts, pts + count);
    pointSizes_.insert(pointSizes_.end(), sizes, sizes + count);
    pointColors_.insert(pointColors_.end(), colors, colors + count);
    return first;
}

bool RenderList::MaskApplies(const DrawItem& mask, const DrawItem& item) const {
    if (!mask.customRange) return true;
    int64_t key = SortKey(item.sortingLayerValue, item.sortingOrder);
    return key > mask.rangeBack && key <= mask.rangeFront;
}

int RenderList::AddSource(Source source) {
    static int next = 0;
    Sources().push_back({++next, std::move(source)});
    return next;
}

void RenderList::RemoveSource(int id) {
    auto& s = Sources();
    s.erase(std::remove_if(s.begin(), s.end(), [id](const SourceEntry& e) { return e.id == id; }), s.end());
}

const DrawItem* RenderList::Find(const Component* source) const {
    for (const DrawItem& i : items_)
        if (i.source == source) return &i;
    for (const DrawItem& i : masks_)
        if (i.source == source) return &i;
    return nullptr;
}

int RenderList::IndexOf(const Component* source) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].source == source) return static_cast<int>(i);
    return -1;
}

}  // namespace eng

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
    slotOf_.clear();
    world_.clear();
    order_.clear();
    overlay_.clear();
    masks_.clear();
    points_.clear();
    pointSizes_.clear();
    pointColors_.clear();
    overlayBegin_ = 0;
    inGroup_ = false;
}

void RenderList::Build(const Camera* camera, bool withOverlay) {
    order_.clear();
    slotOf_.clear();
    overlay_.clear();
    masks_.clear();
    points_.clear();
    pointSizes_.clear();
    pointColors_.clear();
    overlayBegin_ = 0;
    inGroup_ = false;
    // Last frame's world items stay where they are, to be overwritten in place.
    items_.resize(lastSlot_.size());
    camera_ = camera;
    withOverlay_ = withOverlay;
    const int mask = camera ? camera->cullingMask : -1;
    const bool groups = gActiveGroups > 0;
    // The registry holds exactly the renderers that are enabled on objects
    // active in the hierarchy (they join on OnEnable and leave on OnDisable).
    for (Renderer* r : RendererRegistry::List()) {
        if (mask != -1 && !(mask & (1 << (r->gameObject()->layer & 31)))) continue;
        inGroup_ = false;
        if (groups)
            if (const SortingGroup* g = FindGroup(*r->transform())) {
                inGroup_ = true;
                groupKey_ = SortKey(SortingLayer::GetLayerValueFromID(g->sortingLayerID()), g->sortingOrder);
                groupZ_ = g->transform()->position().z;
                groupSeq_ = RenderListBuilder::Seq(*g);
            }
        currentSeq_ = r->creationIndex();
        const std::size_t first = slotOf_.size();
        r->Collect(*this);
        OrderFrom(first);
    }
    inGroup_ = false;
    currentSeq_ = ~uint64_t(0) >> 1;
    const std::size_t fromSources = slotOf_.size();
    for (const SourceEntry& s : std::vector<SourceEntry>(Sources())) s.fn(*this);
    OrderFrom(fromSources);

    auto before = [](const Pending& x, const Pending& y) {
        if (x.outer != y.outer) return x.outer < y.outer;
        if (x.outerSeq != y.outerSeq) return x.outerSeq < y.outerSeq;
        if (x.inner != y.inner) return x.inner < y.inner;
        if (x.innerSeq != y.innerSeq) return x.innerSeq < y.innerSeq;
        return x.index < y.index;
    };
    // Scenes change their draw order rarely: each item was written where
    // last frame's order put the item collected in its place, so when that
    // order still holds (the order is total, so it is the one a sort would
    // give) the items are in place already.
    const std::size_t n = order_.size();
    bool inPlace = n == lastSlot_.size();
    for (std::size_t k = 1; inPlace && k < n; ++k)
        inPlace = !before(order_[lastOrder_[k]], order_[lastOrder_[k - 1]]);
    if (!inPlace) {
        std::sort(order_.begin(), order_.end(), before);
        world_.resize(n);
        for (std::size_t k = 0; k < n; ++k) world_[k] = items_[slotOf_[order_[k].index]];
        items_.swap(world_);
        lastOrder_.resize(n);
        lastSlot_.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            lastOrder_[k] = order_[k].index;
            lastSlot_[order_[k].index] = static_cast<uint32_t>(k);
        }
    }
    items_.resize(n);
    overlayBegin_ = n;
    items_.insert(items_.end(), overlay_.begin(), overlay_.end());
}

namespace {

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

}  // namespace

void RenderList::AddWorld(const DrawItem& item) {
    const DrawItem copy = item;  // `item` may live in this list, which may grow
    NewWorld() = copy;
}

DrawItem& RenderList::NewWorld() {
    const std::size_t k = slotOf_.size();
    if (k < lastSlot_.size()) {
        const uint32_t slot = lastSlot_[k];
        slotOf_.push_back(slot);
        // A plain copy of a blank item: cheaper than building a new one.
        static const DrawItem kBlank{};
        DrawItem& item = items_[slot];
        item = kBlank;
        return item;
    }
    // More items than last frame: the extra ones go after every slot in use.
    slotOf_.push_back(static_cast<uint32_t>(items_.size()));
    return items_.emplace_back();
}

void RenderList::OrderFrom(std::size_t first) {
    for (std::size_t i = first; i < slotOf_.size(); ++i) {
        DrawItem& item = items_[slotOf_[i]];
        item.space = DrawSpace::World;
        Pending p;
        int64_t key = SortKey(item.sortingLayerValue, item.sortingOrder);
        if (inGroup_) {
            p = {Word(groupKey_, groupZ_), Word(key, item.z), groupSeq_, currentSeq_, 0};
        } else {
            p = {Word(key, item.z), SortWord{0, 0}, currentSeq_, 0, 0};
        }
        p.index = static_cast<uint32_t>(i);
        order_.push_back(p);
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

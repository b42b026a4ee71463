/*
 * Turns a draw item's texture and material effect into a ready picture, and keeps one picture per
 * source. Get asks NeedsPicture first, then compares what the entry recorded at its last bake with
 * the item as it is now; a difference leads to a bake, after which the record is rewritten. A bake
 * tries the byte loop for mask effects and otherwise shades in two steps, starting colours and
 * then the effect, so that the first step can be reused. Get marks entries as seen and Sweep drops
 * the unmarked ones, so Sweep belongs after a full round of Get calls.
 */
#include "engine/render/EffectCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"

namespace eng {
namespace {
// Compares exactly, without a tolerance: the smallest movement counts as a new placement and costs
// a bake, but never leaves an old picture in use.
bool SamePlacement(const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Picture size: the texels the item shows, within the limit.
void PictureSize(const DrawItem& item, int& w, int& h) {
    if (item.texture) {
        // A flipped item has a negative uv extent, hence fabs: a width of -0.5 on a 512 texel
        // texture gives 256.
        w = static_cast<int>(std::lround(std::fabs(item.uv.width) * item.texture->width()));
        h = static_cast<int>(std::lround(std::fabs(item.uv.height) * item.texture->height()));
    } else {
        // Without a texture the longer side gets 256 texels and the other follows the rectangle: 2
        // by 1 gives 256 by 128. A height of zero or less counts as square.
        float aspect = item.localRect.height > 0 ? item.localRect.width / item.localRect.height : 1;
        w = aspect >= 1 ? 256 : static_cast<int>(256 * aspect);
        h = aspect >= 1 ? static_cast<int>(256 / aspect) : 256;
    }
    // Each side is limited on its own, so 4096 by 1024 becomes 1024 by 1024. The bake still covers
    // the whole item, because it works in fractions of the picture. The lower limit keeps a very
    // thin item from getting a side of 0.
    w = std::clamp(w, 1, EffectCache::kMaxSide);
    h = std::clamp(h, 1, EffectCache::kMaxSide);
}

// The mask effects are the ones that change every frame while a player
// scratches: a byte loop instead of the general shading.
bool BakeMaskFast(const DrawItem& item, const Material& m, Texture2D& out) {
    const Texture* mask = m.GetTexture("_MaskTex").get();
    const Texture* pic = item.texture;
    // Each false return comes before the first write to out, so the caller can go on to the
    // general shading.
    if (!mask || !pic || !mask->HasPixels() || !pic->HasPixels()) return false;
    // The loop below reads the picture at its own texel positions and could not follow a moved or
    // scaled main texture.
    if (m.GetTextureScale("_MainTex") != Vector2(1, 1) || m.GetTextureOffset("_MainTex") != Vector2(0, 0)) return false;
    const int W = out.width(), H = out.height();
    // Texel for texel only: picture, mask and output of one size, the whole
    // picture shown (then filtering samples texel centres exactly).
    if (item.uv != Rect(0, 0, 1, 1) || pic->width() != W || pic->height() != H || mask->width() != W ||
        mask->height() != H)
        return false;
    const Color tint = m.color();
    Color32* dst = out.pixels();
    for (int y = 0; y < H; ++y) {
        const Color32* mrow = mask->data() + static_cast<size_t>(y) * W;
        const Color32* prow = pic->data() + static_cast<size_t>(y) * W;
        for (int x = 0; x < W; ++x) {
            Color32 p = prow[x];
            // Red in the mask removes the picture and touches alpha only: mask red 51 keeps 0.8,
            // so under an opaque tint alpha 200 becomes about 160, and red 255 leaves nothing.
            float keep = 1 - mrow[x].r / 255.0f;
            dst[static_cast<size_t>(y) * W + x] = {ToByte(p.r / 255.0f * tint.r), ToByte(p.g / 255.0f * tint.g),
                                                   ToByte(p.b / 255.0f * tint.b), ToByte(p.a / 255.0f * tint.a * keep)};
        }
    }
    return true;
}

}  // namespace

// False for an item without a material, which is what lets Get dereference the material after this
// check.
bool EffectCache::NeedsPicture(const DrawItem& item) {
    if (!item.material) return false;
    switch (item.material->effect()) {
        case ShaderEffect::Default:
        case ShaderEffect::ScratchBrush:
        case ShaderEffect::MaskProgress:
        case ShaderEffect::MaskProgressCutOff:
            // Plain drawing; a colour or offset the backend applies itself.
            return item.material->GetTextureOffset("_MainTex") != Vector2(0, 0) ||
                   item.material->GetTextureScale("_MainTex") != Vector2(1, 1);
        // An effect not listed above gets a picture by default, so a new one needs a case here
        // only if the backend can draw it plainly.
        default:
            return true;
    }
}

void BakeEffect(const DrawItem& item, Texture2D& out) {
    std::vector<Color> base;
    // A one-off bake: the starting colours go into a local vector and are dropped on return.
    BakeEffect(item, out, base, false);
}

void BakeEffect(const DrawItem& item, Texture2D& out, std::vector<Color>& base, bool fresh) {
    if (!item.material) return;
    const Material& m = *item.material;
    const ShaderEffect e = m.effect();
    if ((e == ShaderEffect::ScratchSurface || e == ShaderEffect::MaskedSkin) && BakeMaskFast(item, m, out)) return;
    const int W = out.width(), H = out.height();
    Color32* dst = out.pixels();
    const Rect& r = item.localRect;
    // The material's properties are looked up once, not for every texel.
    const ShadeParams params = ShadeParamsOf(m);
    const Color tint = m.color();
    const size_t texels = static_cast<size_t>(W) * static_cast<size_t>(H);
    // The caller's word is not enough: colours kept for another picture size cannot be indexed by
    // this one, so a size mismatch forces them to be found again.
    if (!fresh || base.size() != texels) {
        fresh = false;
        base.resize(texels);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Samples at texel centres: with W = 4, s runs 0.125, 0.375, 0.625, 0.875.
            float s = (x + 0.5f) / W, t = (y + 0.5f) / H;
            ShadeInput in;
            in.uv = {item.uv.x + s * item.uv.width, item.uv.y + t * item.uv.height};
            in.local = {s, t};
            // The world position comes from the item's rectangle put through its transform, so an
            // effect that reads it depends on placement as well.
            in.world = item.transform.Apply({r.x + s * r.width, r.y + t * r.height});
            in.tint = tint;
            const size_t i = static_cast<size_t>(y) * W + x;
            if (!fresh) base[i] = ShadeBase(params, item.texture, in);
            dst[i] = ToColor32(ShadeFrom(params, base[i], item.texture, in));
        }
}

const Texture2D* EffectCache::Get(const DrawItem& item) {
    if (!NeedsPicture(item)) return nullptr;
    // Items without a source are told apart by their material alone.
    const void* key = item.source ? static_cast<const void*>(item.source) : static_cast<const void*>(item.material);
    const Material& m = *item.material;
    const Texture* mask = m.GetTexture("_MaskTex").get();
    Entry& e = entries_[key];
    // Set before the freshness test, so that a picture which is merely reused also survives the
    // next Sweep.
    e.seen = true;
    // Placement is compared for this effect only; moving an item with another effect costs no
    // bake.
    const bool worldDependent = m.effect() == ShaderEffect::CutLine;
    // Pointers are compared along with versions, since two materials or textures can have equal
    // version numbers. The mask needs no pointer: putting in another one goes through SetTexture,
    // which raises the material's version.
    bool fresh = e.picture && e.materialPtr == &m && e.material == m.version() && e.texturePtr == item.texture &&
                 e.texture == (item.texture ? item.texture->version() : 0) && e.mask == (mask ? mask->version() : 0) &&
                 e.uv == item.uv && e.local == item.localRect &&
                 (!worldDependent || SamePlacement(e.placement, item.transform));
    if (fresh) return e.picture.get();
    int w = 0, h = 0;
    PictureSize(item, w, h);
    // The texture object is kept while the size stays the same and replaced otherwise, so a
    // pointer from an earlier call should not be held across this one.
    if (!e.picture || e.picture->width() != w || e.picture->height() != h) e.picture = Texture2D::Create(w, h);
    // What the starting colours depend on: the texture's pixels and
    // filtering, the coordinates shown, the main texture's offset and
    // scale, the tint, the picture's size.
    uint64_t baseKey = 1469598103934665603ull;
    auto mix = [&baseKey](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) baseKey = (baseKey ^ b[i]) * 1099511628211ull;
    };
    const ShadeParams params = ShadeParamsOf(m);
    const Color tint = m.color();
    // Filter and wrap mode share one number; the pairs stay distinct as long as the wrap mode is
    // below 4.
    const uint64_t texture[3] = {item.texture ? item.texture->uid() : 0, item.texture ? item.texture->version() : 0,
                                 item.texture ? static_cast<uint64_t>(item.texture->filterMode) * 4 +
                                                    static_cast<uint64_t>(item.texture->wrapMode)
                                              : 0};
    const int size[2] = {w, h};
    mix(texture, sizeof texture);
    mix(&item.uv, sizeof item.uv);
    mix(&params.scale, sizeof params.scale);
    mix(&params.offset, sizeof params.offset);
    mix(&tint, sizeof tint);
    mix(size, sizeof size);
    // A key of 0 marks an entry not baked before. On the general path the second bake fills
    // e.base, and a third with the same key starts from it.
    if (e.baseKey == 0) {
        BakeEffect(item, *e.picture);  // most pictures are made once: nothing kept
    } else {
        BakeEffect(item, *e.picture, e.base, e.baseKey == baseKey && !e.base.empty());
    }
    e.baseKey = baseKey;
    e.picture->Apply();
    ++bakes_;
    // These fields mirror the freshness test above: a new dependency has to be added in both
    // places, or the picture goes stale or is baked on every call.
    e.materialPtr = &m;
    e.material = m.version();
    e.texturePtr = item.texture;
    e.texture = item.texture ? item.texture->version() : 0;
    e.mask = mask ? mask->version() : 0;
    e.placement = item.transform;
    e.uv = item.uv;
    e.local = item.localRect;
    return e.picture.get();
}

// Clearing the mark makes each surviving entry earn its place again through Get. An item that
// stops needing a picture returns from Get before the mark, so its entry goes too.
void EffectCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.seen) {
            it = entries_.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace eng

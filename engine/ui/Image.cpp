/*
 * Turns a sprite and its fill settings into one draw item per Collect call. Collect asks DrawnRect
 * for the area and the matching texture window, picks the draw kind, then adds the sizes and
 * borders that kind needs. Sizes in sprite pixels are divided by pixelsPerUnit, which ties them to
 * the canvas. Nothing is cached, so a changed field shows at the next Collect.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace eng {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels cover 32
// units. The result stays above zero because callers divide by it.
float Image::pixelsPerUnit() const {
    float ref = 100;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    float spritePpu = sprite ? sprite->pixelsPerUnit() : 100;
    float ppu = ref > 0 ? spritePpu / ref : 1;
    return ppu > 0 ? ppu : 1;
}

Vector2 Image::NativeSize() const {
    if (!sprite) return {};
    float ppu = pixelsPerUnit();
    return {sprite->rect().width / ppu, sprite->rect().height / ppu};
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    // With both anchors at one point the parent adds nothing to the size, so the size delta set
    // next is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
}

void Image::DrawnRect(Rect& local, Rect& uv) const {
    local = rectTransform()->rect();
    uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    if (sprite && preserveAspect && (type == Type::Simple || type == Type::Filled)) {
        Vector2 s = sprite->rect().size();
        if (s.x > 0 && s.y > 0 && local.width > 0 && local.height > 0) {
            float spriteRatio = s.x / s.y, rectRatio = local.width / local.height;
            Vector2 pivot = rectTransform()->pivot();
            // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height becomes
            // 50. The 50 left over is split by the pivot: at pivot.y 0.5 the picture moves up 25.
            if (spriteRatio > rectRatio) {
                float h = local.width / spriteRatio;
                local.y += (local.height - h) * pivot.y;
                local.height = h;
            } else {
                float w = local.height * spriteRatio;
                local.x += (local.width - w) * pivot.x;
                local.width = w;
            }
        }
    }
    if (type != Type::Filled) return;
    if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) return;
    // Keep the fraction fillAmount of one axis, from the origin's side.
    auto cut = [&](float& pos, float& size, float& uvPos, float& uvSize) {
        // Rectangle and texture window are cut by the same fraction, so the picture is cropped and
        // not squeezed. With size 100, fill 0.25 and origin 1, 25 units are kept and the position
        // moves by 75.
        float kept = size * fillAmount_, uvKept = uvSize * fillAmount_;
        if (fillOrigin == 1) {
            pos += size - kept;
            uvPos += uvSize - uvKept;
        }
        size = kept;
        uvSize = uvKept;
    };
    if (fillMethod == FillMethod::Horizontal)
        cut(local.x, local.width, uv.x, uv.width);
    else
        cut(local.y, local.height, uv.y, uv.height);
}

void Image::Collect(UIDrawContext& ctx) const {
    if (type == Type::Filled && fillAmount_ <= 0) return;
    Rect local, uv;
    DrawnRect(local, uv);
    if (local.width == 0 || local.height == 0) return;
    DrawKind kind = DrawKind::Image;
    // A sliced image whose border is zero stays a plain Image item.
    if (sprite && type == Type::Sliced && !sprite->border().IsZero()) kind = DrawKind::Sliced;
    if (sprite && type == Type::Tiled) kind = DrawKind::Tiled;
    DrawItem item = ctx.Begin(*this, kind);
    item.localRect = local;
    item.uv = uv;
    if (sprite) {
        if (const auto& tex = sprite->texture()) {
            item.texture = tex.get();
            item.textureVersion = tex->version();
        }
        item.spriteSize = NativeSize();
        if (sprite->isPlaceholder) {
            // Drawn as its shape, like a placeholder sprite in the world.
            item.kind = DrawKind::Shape;
            item.shape = sprite->placeholderShape;
            // The item points at the sprite's own label, so the sprite must outlive the item's
            // use.
            if (!sprite->label.empty()) item.text = &sprite->label;
        } else if (kind == DrawKind::Sliced) {
            const SpriteBorder& b = sprite->border();
            float ppu = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
            // Border order is left, bottom, right, top. A larger multiplier makes the drawn border
            // thinner, while uvBorder below is a fraction of the whole texture and ignores it.
            item.border = {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu};
            float tw = sprite->texture() ? float(sprite->texture()->width()) : sprite->rect().width;
            float th = sprite->texture() ? float(sprite->texture()->height()) : sprite->rect().height;
            if (tw > 0 && th > 0) item.uvBorder = {b.left / tw, b.bottom / th, b.right / tw, b.top / th};
        }
    }
    ctx.Add(item);
}

}  // namespace eng

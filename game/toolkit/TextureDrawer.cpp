/*
 * Init copies the mask and caches the brush's pixels; after that DrawAt maps a world point to a
 * mask pixel, clips the brush box to the mask, lowers alpha in that block and uploads it. The
 * isSaving flag spaces the stamps, and the counters are recounted over the whole mask after each
 * stamp that touches it. Without a mask copy or brush pixels, DrawAt returns before raising any
 * event.
 */
#include "game/toolkit/TextureDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

void TextureDrawer::Awake() {
    sr = GetComponent<eng::SpriteRenderer>();
    collider2d = GetComponent<eng::Collider2D>();
}

void TextureDrawer::Init() {
    if (sr) {
        const eng::TexturePtr& mask = sr->sharedMaterial()->GetTexture(maskTextureName);
        if (mask) {
            // Stamps go into this copy, so the mask texture it came from keeps its pixels.
            dynamicMaskTexture = eng::Texture2D::Create(mask->width(), mask->height());
            dynamicMaskTexture->CopyFrom(*mask);
            dynamicMaskTexture->name = mask->name + " (Drawn)";
            dynamicMaskTexture->Apply();
            sr->material()->SetTexture(maskTextureName, dynamicMaskTexture);
            UpdateCounter();
        }
    }
    if (brushTexture) {
        brushWidth = brushTexture->width();
        brushHeight = brushTexture->height();
        brushPixels.assign(static_cast<size_t>(brushWidth) * brushHeight, {});
        for (int y = 0; y < brushHeight; ++y)
            for (int x = 0; x < brushWidth; ++x) brushPixels[x + y * brushWidth] = brushTexture->GetPixel32(x, y);
        // Clipping only ever shrinks a stamp's block, so a buffer of the brush's full size is
        // always large enough.
        colors.assign(brushPixels.size(), {});
    }
    if (sr && sr->sprite()) {
        textureWidth = sr->sprite()->rect().width;
        textureHeight = sr->sprite()->rect().height;
    }
}

void TextureDrawer::SetMaskTexture(const eng::TexturePtr& tex) {
    if (sr) sr->material()->SetTexture(maskTextureName, tex);
}

void TextureDrawer::UpdateCounter() {
    if (!dynamicMaskTexture) return;
    const eng::Color32* texels = dynamicMaskTexture->data();
    totalPixel = dynamicMaskTexture->width() * dynamicMaskTexture->height();
    blackPixel = 0;
    // With the threshold at 0.2, an alpha of 50 (about 0.196) counts as black and 52 (about 0.204)
    // as white.
    for (int i = 0; i < totalPixel; ++i)
        if (static_cast<float>(texels[i].a) / 255.0f < cutoutThresh) ++blackPixel;
    whitePixel = totalPixel - blackPixel;
}

void TextureDrawer::DrawAt(eng::Vector2 target) {
    if (isSaving || !sr || !dynamicMaskTexture || brushPixels.empty()) return;
    eng::Vector3 p = sr->transform()->position();
    eng::Bounds local = sr->localBounds();
    eng::Vector3 c = local.center, e = local.extents;
    if (e.x <= 0 || e.y <= 0) return;
    const int W = dynamicMaskTexture->width(), H = dynamicMaskTexture->height();
    // The sprite's left and bottom edges map to 0 and its far edges to 1: with the left edge at -2
    // and a half width of 2, a target at 1 gives u = 0.75.
    float u = (target.x - (p.x + c.x - e.x)) / (2 * e.x);
    float v = (target.y - (p.y + c.y - e.y)) / (2 * e.y);
    // Half the brush is subtracted to centre it: u = 0.75 on a mask 256 wide with a brush 32 wide
    // gives x0 = 176.
    int x0 = static_cast<int>(u * W - static_cast<float>(brushWidth / 2));
    int y0 = static_cast<int>(v * H - static_cast<float>(brushHeight / 2));

    int startX = std::max(x0, 0), startY = std::max(y0, 0);
    // A negative start shortens the box by the part cut off: x0 = -5 with a brush 32 wide leaves
    // startX = 0 and a width of 27.
    int width = brushWidth + std::min(x0, 0), height = brushHeight + std::min(y0, 0);
    if (startX + width > W) width = W - startX;
    if (startY + height > H) height = H - startY;
    drawBoxUpperLeft = {startX, startY};
    drawBoxResize = {width, height};

    // Set before the start event, so a listener that calls DrawAt again is refused instead of
    // starting a nested stamp.
    isSaving = true;
    onDrawStart.Invoke();
    // A box wholly outside the mask has nothing to read or write.
    if (width > 0 && height > 0) {
        // These skip the brush columns and rows cut off at the left and bottom, so the rest of the
        // brush stays in its place.
        const int skipX = -std::min(x0, 0), skipY = -std::min(y0, 0);
        for (int i = 0; i < height; ++i)
            for (int j = 0; j < width; ++j) {
                // Only the alpha changes: the mask keeps its own colour. A stamp
                // takes coverage off; writing its block's colour as well would
                // blacken a mask whose colour is shown or read elsewhere.
                eng::Color32 m = dynamicMaskTexture->GetPixel32(startX + j, startY + i);
                int brush = brushPixels[(j + skipX) + (i + skipY) * brushWidth].a;
                // The floor at zero keeps the byte from wrapping: 100 minus 150 becomes 0, not
                // 206.
                m.a = static_cast<uint8_t>(std::max(0, m.a - brush));
                // Rows are packed by the clipped width, not brushWidth, to match the block size
                // given to SetPixels32.
                colors[j + i * width] = m;
            }
        dynamicMaskTexture->SetPixels32(startX, startY, width, height, colors.data());
        dynamicMaskTexture->Apply();
        UpdateCounter();
    }
    // Raised after the recount, so listeners read current counters; it also fires when the box
    // missed the mask.
    onDrawFinish.Invoke();
    Invoke([this] { isSaving = false; }, savingTime);
}

/*
 * Keeps a black and white texture and a running count of the texels turned white, so the clean
 * share needs no scan of the mask. Clear must reset both together, and PaintDisc adds to the count
 * just what it changed.
 */
#include "MaskPainter.h"

#include <algorithm>

namespace {

const eng::Color32 kBlack{0, 0, 0, 255};
const eng::Color32 kWhite{255, 255, 255, 255};

bool IsBlack(eng::Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255; }

}  // namespace

MaskPainter::MaskPainter(int size) : texture_(eng::Texture2D::Create(size, size)) {
    texture_->name = "MaskTexture";
    totalPixels_ = texture_->width() * texture_->height();
    Clear();
}

void MaskPainter::Clear() {
    std::vector<eng::Color32> all(static_cast<size_t>(totalPixels_), kBlack);
    texture_->SetPixels32(all);
    texture_->Apply();
    cleanPixels_ = 0;
}

int MaskPainter::PaintDisc(eng::Vector2 uv, float radius) {
    const int w = texture_->width(), h = texture_->height();
    // At width 1024 a radius of 0.1 gives 102 texels; a radius that cuts to 0 still paints the
    // centre texel.
    const int r = static_cast<int>(static_cast<float>(w) * radius);
    const int cx = static_cast<int>(uv.x * static_cast<float>(w));
    const int cy = static_cast<int>(uv.y * static_cast<float>(h));
    int painted = 0;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            const int x = std::clamp(cx + dx, 0, w - 1);
            const int y = std::clamp(cy + dy, 0, h - 1);
            // Keeps overlapping discs, and offsets clamped onto the same edge texel, from being
            // counted twice.
            if (!IsBlack(texture_->GetPixel32(x, y))) continue;
            texture_->SetPixel32(x, y, kWhite);
            ++painted;
        }
    }
    texture_->Apply();
    cleanPixels_ += painted;
    return painted;
}

eng::Vector2 MaskPainter::UV(eng::Vector2 local, eng::Vector2 extents) {
    // A zero extent counts as 1 to avoid dividing by zero; at extent 2, local x 1 gives 0.75.
    const float ex = extents.x > 0 ? extents.x : 1, ey = extents.y > 0 ? extents.y : 1;
    return {local.x / (2 * ex) + 0.5f, local.y / (2 * ey) + 0.5f};
}

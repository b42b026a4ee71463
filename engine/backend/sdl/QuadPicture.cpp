#include "engine/backend/sdl/QuadPicture.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool QuadPicture(const SDL_Vertex q[4], const uint8_t* texels, int width, int height, bool linear, const SDL_Rect& area,
                 std::vector<uint8_t>& rgba) {
    if (!texels || width <= 0 || height <= 0 || area.w <= 0 || area.h <= 0) return false;
    const SDL_FPoint &p0 = q[0].position, &p1 = q[1].position, &p2 = q[2].position, &p3 = q[3].position;
    // A parallelogram: the diagonals share their middle.
    const float span = std::max({std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y), std::fabs(p3.x - p0.x), std::fabs(p3.y - p0.y)});
    const float tolerance = 1e-3f * std::max(1.0f, span);
    if (std::fabs(p0.x + p2.x - p1.x - p3.x) > tolerance || std::fabs(p0.y + p2.y - p1.y - p3.y) > tolerance) return false;
    // Screen point = p0 + s (p1 - p0) + t (p3 - p0); s and t from the inverse.
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-9) return false;
    const double isx = by / det, isy = -bx / det, itx = -ay / det, ity = ax / det;
    const SDL_FPoint &t0 = q[0].tex_coord, &t1 = q[1].tex_coord, &t3 = q[3].tex_coord;
    // Texel space, as the texture is sampled: u * width - 0.5 between centres.
    const double du_s = (t1.x - t0.x) * width, du_t = (t3.x - t0.x) * width;
    const double dv_s = (t1.y - t0.y) * height, dv_t = (t3.y - t0.y) * height;

    rgba.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4, 0);
    const int maxX = width - 1, maxY = height - 1;
    auto texel = [&](int x, int y) { return texels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4; };
    for (int py = 0; py < area.h; ++py) {
        const double cy = area.y + py + 0.5 - p0.y;
        uint8_t* out = &rgba[static_cast<size_t>(py) * static_cast<size_t>(area.w) * 4];
        for (int px = 0; px < area.w; ++px, out += 4) {
            const double cx = area.x + px + 0.5 - p0.x;
            const double s = isx * cx + isy * cy, t = itx * cx + ity * cy;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            const double u = t0.x * width + s * du_s + t * du_t, v = t0.y * height + s * dv_s + t * dv_t;
            if (!linear) {
                const uint8_t* c = texel(std::clamp(static_cast<int>(std::floor(u)), 0, maxX),
                                         std::clamp(static_cast<int>(std::floor(v)), 0, maxY));
                std::copy(c, c + 4, out);
                continue;
            }
            const double fu = u - 0.5, fv = v - 0.5;
            const double x0f = std::floor(fu), y0f = std::floor(fv);
            const float wx = static_cast<float>(fu - x0f), wy = static_cast<float>(fv - y0f);
            const int x0 = std::clamp(static_cast<int>(x0f), 0, maxX), x1 = std::clamp(static_cast<int>(x0f) + 1, 0, maxX);
            const int y0 = std::clamp(static_cast<int>(y0f), 0, maxY), y1 = std::clamp(static_cast<int>(y0f) + 1, 0, maxY);
            const uint8_t *a = texel(x0, y0), *b = texel(x1, y0), *c = texel(x0, y1), *d = texel(x1, y1);
            for (int k = 0; k < 4; ++k) {
                const float top = a[k] + (b[k] - a[k]) * wx, bottom = c[k] + (d[k] - c[k]) * wx;
                out[k] = static_cast<uint8_t>(std::lround(top + (bottom - top) * wy));
            }
        }
    }
    return true;
}

}  // namespace eng

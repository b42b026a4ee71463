/*
 * Builds the fan of a radial fill by treating the fill as a sweep of angles about a centre. The
 * kind and origin choose the centre and the sweep, and amount shortens it. The sweep's two ends
 * and the square's corners between them are then cast onto the edge by ToEdge, in turning order.
 */
#include "engine/backend/sdl/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `c` at angle `a` (radians) leaves the unit square.
Vector2 ToEdge(Vector2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-7f) t = std::min(t, (1 - c.x) / dx);
    // The nearest side wins. Near-zero components are skipped: at 90 degrees from (0, 0) the
    // cosine rounds to a tiny negative, and dividing by it would give t = 0, leaving the point at
    // the centre.
    if (dx < -1e-7f) t = std::min(t, -c.x / dx);
    if (dy > 1e-7f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-7f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

}  // namespace

std::vector<Vector2> RadialFillFan(RadialKind kind, int origin, bool clockwise, float amount) {
    // Written this way round, the test also rejects NaN.
    if (!(amount > 0)) return {};
    amount = std::min(amount, 1.0f);
    origin = ((origin % 4) + 4) % 4;
    Vector2 centre;
    float start = 0, range = 0;  // degrees; the clockwise start
    switch (kind) {
        case RadialKind::Radial360: {
            centre = {0.5f, 0.5f};
            const float starts[4] = {-90, 0, 90, 180};
            start = starts[origin];
            range = 360;
            break;
        }
        case RadialKind::Radial180: {
            const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float starts[4] = {180, 90, 0, -90};
            centre = centres[origin];
            start = starts[origin];
            range = 180;
            break;
        }
        case RadialKind::Radial90: {
            const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float starts[4] = {90, 0, -90, 180};
            centre = centres[origin];
            start = starts[origin];
            range = 90;
            break;
        }
    }
    // Clockwise turns to smaller angles.
    float a0 = start, a1 = start - range * amount;
    if (!clockwise) {
        a0 = start - range;
        a1 = a0 + range * amount;
    }
    const float lo = std::min(a0, a1), hi = std::max(a0, a1);
    std::vector<float> angles{a0};
    // The square's corners crossed on the way keep the edge exact.
    std::vector<float> corners;
    const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 q : square) {
        const float dx = q.x - centre.x, dy = q.y - centre.y;
        if (std::fabs(dx) < 1e-7f && std::fabs(dy) < 1e-7f) continue;
        const float base = std::atan2(dy, dx) * 180 / kPi;
        // atan2 stays within -180..180 while a sweep can reach -450, so whole turns are tried.
        // Radial360 from origin 0, clockwise at 0.5, runs from -90 to -270: corner (0, 1) at 135
        // matches as -225, and the fan is the left half.
        for (int k = -2; k <= 2; ++k) {
            const float a = base + 360.0f * k;
            // Corners at either end are left out, since a0 and a1 already add those points.
            if (a > lo + 1e-4f && a < hi - 1e-4f) corners.push_back(a);
        }
    }
    std::sort(corners.begin(), corners.end());
    if (a1 < a0) std::reverse(corners.begin(), corners.end());
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(a1);

    std::vector<Vector2> fan{centre};
    for (float a : angles) fan.push_back(ToEdge(centre, a * kPi / 180));
    return fan;
}

}  // namespace eng

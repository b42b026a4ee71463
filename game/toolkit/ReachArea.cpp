/*
 * Turns the camera's view into inset edges and clamps a point in two steps, first into the
 * rectangle and then out of a bottom corner box. The edges are worked out anew on each call, so a
 * moved or zoomed camera is followed. Contains asks whether Clamp would move the point, which
 * keeps both on the same rules.
 */
#include "game/toolkit/ReachArea.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "game/core/LevelControl.h"
#include "game/core/ScreenBands.h"

namespace ReachArea {

namespace {

// The area's edges in world units, kMargin inside, and the corners' inner
// side and top.
struct Edges {
    float left, right, bottom, top;
    float cornerLeft, cornerRight, cornerTop;
};

Edges EdgesOf(const eng::Camera& cam) {
    using namespace ScreenBands;
    const eng::Rect view = cam.OrthographicWorldRect();
    // Heights and widths both use this factor, taken from the view's height. A view 10 units high
    // over a canvas of 2000 would give 0.005.
    const float perCanvas = view.height / kCanvasHeight;  // world units per canvas unit
    Edges e{};
    e.left = view.xMin() + kMargin;
    e.right = view.xMax() - kMargin;
    e.bottom = view.yMin() + kBannerBand * perCanvas + kMargin;
    e.top = view.yMax() - kTopBar * perCanvas - kMargin;
    e.cornerLeft = view.xMin() + kCornerZoneWidth * perCanvas + kMargin;
    e.cornerRight = view.xMax() - kCornerZoneWidth * perCanvas - kMargin;
    e.cornerTop = view.yMin() + kCornerZoneHeight * perCanvas + kMargin;
    return e;
}

const eng::Camera* LevelCamera() {
    if (LevelControl::Instance && LevelControl::Instance->cam) return LevelControl::Instance->cam.get();
    return eng::Camera::main();
}

}  // namespace

eng::Vector2 Clamp(eng::Vector2 p, const eng::Camera* cam) {
    if (!cam) return p;
    const Edges e = EdgesOf(*cam);
    // std::clamp needs a low bound no greater than the high one, so the view must be wider than 2
    // * 0.4 = 0.8 units.
    p.x = std::clamp(p.x, e.left, e.right);
    p.y = std::clamp(p.y, e.bottom, e.top);
    // In a corner's box: out by the shorter way, up or inward.
    if (p.y < e.cornerTop && (p.x < e.cornerLeft || p.x > e.cornerRight)) {
        // With cornerLeft -2 and cornerTop -3, the point (-2.5, -3.2) is 0.5 from the inner side
        // and 0.2 from the top, so it goes up to (-2.5, -3).
        const float inward = p.x < e.cornerLeft ? e.cornerLeft - p.x : p.x - e.cornerRight;
        const float up = e.cornerTop - p.y;
        if (up <= inward) p.y = e.cornerTop;
        else p.x = p.x < e.cornerLeft ? e.cornerLeft : e.cornerRight;
    }
    return p;
}

eng::Vector2 Clamp(eng::Vector2 world) { return Clamp(world, LevelCamera()); }

eng::Vector3 Clamp(const eng::Vector3& world) {
    const eng::Vector2 p = Clamp(eng::Vector2{world.x, world.y});
    return {p.x, p.y, world.z};
}

bool Contains(eng::Vector2 world, const eng::Camera* cam) {
    const eng::Vector2 kept = Clamp(world, cam);
    // Without a camera Clamp returns the point as it came, so the answer is true.
    return std::abs(kept.x - world.x) < 1e-5f && std::abs(kept.y - world.y) < 1e-5f;
}

}  // namespace ReachArea

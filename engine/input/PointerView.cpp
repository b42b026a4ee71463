/*
 * Converts between screen pixels and world points through one shared pair of replaceable
 * functions, with a fixed orthographic view as the fallback. Both directions are replaced or
 * cleared together, so a custom one is not left beside a default one.
 */
#include "engine/input/PointerView.h"

namespace eng {
namespace {

// 960 / (2 * 5) = 96 pixels per world unit.
constexpr float kPixelsPerUnit = PointerView::kDefaultScreenHeight / (2 * PointerView::kDefaultOrthographicSize);

// The screen's centre (270, 480) maps to the origin, and (366, 480) to x = 1; z passes through
// unchanged.
Vector3 DefaultScreenToWorld(const Vector3& s) {
    return {(s.x - PointerView::kDefaultScreenWidth / 2) / kPixelsPerUnit,
            (s.y - PointerView::kDefaultScreenHeight / 2) / kPixelsPerUnit, s.z};
}

Vector3 DefaultWorldToScreen(const Vector3& w) {
    return {w.x * kPixelsPerUnit + PointerView::kDefaultScreenWidth / 2,
            w.y * kPixelsPerUnit + PointerView::kDefaultScreenHeight / 2, w.z};
}

struct Maps {
    PointerView::Mapping toWorld, toScreen;
};
Maps& M() {
    static Maps m;
    return m;
}

}  // namespace

Vector3 PointerView::ScreenToWorld(const Vector3& screen) {
    return M().toWorld ? M().toWorld(screen) : DefaultScreenToWorld(screen);
}

Vector3 PointerView::WorldToScreen(const Vector3& world) {
    return M().toScreen ? M().toScreen(world) : DefaultWorldToScreen(world);
}

void PointerView::Set(Mapping screenToWorld, Mapping worldToScreen) {
    if (!screenToWorld || !worldToScreen) {
        ResetDefault();
        return;
    }
    M() = {std::move(screenToWorld), std::move(worldToScreen)};
}

void PointerView::ResetDefault() { M() = {}; }

}  // namespace eng

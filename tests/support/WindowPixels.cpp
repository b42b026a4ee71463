/*
 * Keeps one process-wide switch and the rounding that goes with it; Centre does not look at the
 * switch, so callers test On themselves.
 */
#include "support/WindowPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace eng::test::WindowPixels {

namespace {
bool& OnFlag() {
    static bool on = false;
    return on;
}
}  // namespace

void SetOn(bool on) { OnFlag() = on; }
bool On() { return OnFlag(); }

// On a 540 by 960 screen, (540, 0) clamps to column 539, row 959 and returns (539.5, 0.5).
Vector2 Centre(Vector2 screen) {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Window rows count from the top.
    const float column = std::clamp(std::floor(screen.x), 0.0f, w - 1);
    const float row = std::clamp(std::floor(h - screen.y), 0.0f, h - 1);
    return {column + 0.5f, h - (row + 0.5f)};
}

}  // namespace eng::test::WindowPixels

/*
 * Turns a screen size and density into a canvas scale factor, and has the canvas on the same
 * object place itself again when the scaler is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        // The negated comparisons turn away NaN as well as zero and negative sizes, before the
        // divisions and log2.
        if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0))
            return 1;
        float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Halving and doubling cancel out: ratios 2 and 0.5 with m 0.5 give log 0, so factor
            // 1, where a linear blend gives 1.25.
            float logScale = std::log2(rw) * (1 - m) + std::log2(rh) * m;
            return std::exp2(logScale);
        }
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        }
        return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
        float d = dpi > 0 ? dpi : fallbackScreenDpi;
        return defaultSpriteDpi > 0 ? d / defaultSpriteDpi : 1;
    }
    }
    return 1;
}

void CanvasScaler::Apply() {
    if (auto* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->Refresh();
}

void CanvasScaler::OnEnable() { Apply(); }

}  // namespace eng

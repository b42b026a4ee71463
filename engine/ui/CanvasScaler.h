#pragma once
// Sets its canvas's scale factor from the screen:
//  - ConstantPixelSize: scaleFactor as given;
//  - ScaleWithScreenSize: the reference resolution scaled to the screen,
//    matching width (0), height (1) or a blend in between taken in log space
//    (MatchWidthOrHeight), or the smaller (Expand) or larger (Shrink) of the
//    two ratios;
//  - ConstantPhysicalSize: screen dpi (fallbackScreenDpi when unknown)
//    over defaultSpriteDpi.
// Applied when enabled and at every refresh of its canvas.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float fallbackScreenDpi = 96;
    float defaultSpriteDpi = 96;

    // The factor for a screen of that size and density (dpi 0: unknown).
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // Computes the factor for the current screen and gives it to the canvas
    // on this object.
    void Apply();

    void OnEnable() override;
};

}  // namespace eng

#pragma once
// Layout fitters. AspectRatioFitter keeps its rectangle at a width-over-height ratio:
//  - WidthControlsHeight / HeightControlsWidth: one side follows the other;
//  - FitInParent: as large as fits inside the parent, centred;
//  - EnvelopeParent: as small as covers the parent, centred.
// Applied when enabled, when the ratio or mode is set, and every frame
// after Update (so a parent that resizes is followed).
#include "engine/core/Component.h"

namespace eng {

class AspectRatioFitter final : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return ratio_; }
    // Ratios of 0 or less are ignored.
    void SetAspectRatio(float ratio);

    void Apply();
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace eng

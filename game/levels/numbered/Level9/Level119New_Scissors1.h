#pragma once
// Screen 2's scissors, held turned on their side: each leg they reach is
// cut (its cut look shows, its uncut look goes, the loose piece folds up).
// With every leg cut they leave and the screen's tool comes in.
#include <vector>

#include "Level119New_LegTool.h"
#include "engine/audio/AudioClip.h"

class Level119New_Scissors1 : public Level119New_LegTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfLeg1s;  // the cut look of each leg
    std::vector<eng::Ref<eng::Transform>> trfLeg2s;  // the uncut look of each leg
    eng::Ref<eng::Transform> trfOn, trfOff;
    eng::AudioClipPtr clip;

protected:
    void Pressed() override;
    void HandleLeg(size_t index) override;
    void Released() override;
    eng::Vector3 Rest() const override { return {0, -5, 0}; }
    void Finish() override;
};

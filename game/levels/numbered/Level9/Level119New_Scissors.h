#pragma once
// Screen 1's scissors: each leg they reach is snipped off and flies out of
// the screen on its own side. With every leg cut they go home and, half a
// second later, screen 2 comes in.
#include "Level119New_LegTool.h"
#include "engine/audio/AudioClip.h"

class Level119New_Scissors : public Level119New_LegTool {
public:
    eng::Ref<eng::Transform> trfOn, trfOff;  // looks while held and at rest
    eng::AudioClipPtr clip;
    eng::Vector3 posBegin;  // local, on the first frame

    void Start() override;

protected:
    void Pressed() override;
    void HandleLeg(size_t index) override;
    void Released() override;
    eng::Vector3 Rest() const override { return posBegin; }
    void Finish() override;
};

#pragma once
// Screen 4's scissors work in two stages. First they cut the body open:
// released over it they snip through, the closed body gives way to the
// opened one and its halves part; released elsewhere they only go home, and
// no leg is cut however they are dragged. Then each leg they reach flies
// out to the right; with every leg cut they leave and the second leg tool
// comes in.
#include "Level119New_LegTool.h"
#include "engine/audio/AudioClip.h"

class Level119New_ScissorsPhase4 : public Level119New_LegTool {
public:
    eng::Ref<eng::Transform> trfOn, trfOff;
    eng::AudioClipPtr clip;
    eng::Ref<eng::Transform> trfBody;   // closed
    eng::Ref<eng::Transform> trfBody2;  // opened
    eng::Ref<eng::Transform> trfBody3, trfBody4;  // the halves pushed apart
    bool IsTurn1 = true;  // the body cut is still to do

    static constexpr float kBodyX = 4.02f;
    static constexpr float kBodyY = 2.92f;

    void Start() override;

protected:
    void Pressed() override;
    void HandleLeg(size_t index) override;
    void Released() override;
    eng::Vector3 Rest() const override { return {0, -5, 0}; }
    void Finish() override;
    bool Sweeping() const override { return !IsTurn1; }
    void OnUp() override;

private:
    void CutBody();
};

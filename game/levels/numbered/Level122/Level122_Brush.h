#pragma once
// The scrubbing brush: scrubs the foam and the dirt beneath off together
// (done at 90 % of the foam gone). It goes home, hides, and the second
// brush it names takes its place.
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

class Level122_Brush : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{-1.672f, -3.137f, 0};  // local
    eng::Ref<Rubsheet> rubsheetDirty;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<TouchSpriteRenderer> trfBrush2;  // the tool revealed when this one is done

    static constexpr float kDone = 0.9f;

    Level122_Brush() { progress = 0; }

protected:
    eng::Vector3 Rest() const override { return kRest; }
    bool Ready() const override { return Met(touchRequirment); }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    void Gate(bool open) override;
    bool Passed() const override { return progress >= kDone; }
    void Finish() override;
};

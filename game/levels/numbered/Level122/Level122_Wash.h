#pragma once
// The wash: paints the foam on (to 90 % covered; usable without waiting on
// any tool), then leaves the foam whole for the brush to scrub off.
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

class Level122_Wash : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{4.08f, -2.91f, 0};  // local
    static constexpr eng::Vector3 kFoamPlace{0.6f, 0, 0};
    static constexpr eng::Vector2 kBrush{1.9f, 1.9f};
    static constexpr eng::Vector3 kTip{-0.72f, 1.49f, 0};
    // What the scrubbing brush works the foam with.
    static constexpr eng::Vector2 kScrubBrush{1.9f, 2.375f};
    static constexpr eng::Vector3 kScrubTip{-0.586f, 0.563f, 0};
    static constexpr float kDone = 0.1f;

protected:
    eng::Vector3 Rest() const override { return kRest; }
    bool Ready() const override { return true; }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    bool Passed() const override { return progress <= kDone; }
    void Finish() override;
};

#pragma once
// Screen 4's two leg tools: held behind the body, each leg they reach is
// pushed up out of the screen. With every leg pushed the tool leaves and
// calls its next step.
#include "Level119New_LegTool.h"

namespace eng {
class SpriteRenderer;
}

class Level119New_ToolPhase4 : public Level119New_LegTool {
public:
    eng::Ref<eng::SpriteRenderer> render;  // found on the first frame

    static constexpr int kLayerHeld = -6;

    void Start() override;

protected:
    void Pressed() override;
    void HandleLeg(size_t index) override;
    void Released() override;
    eng::Vector3 Rest() const override { return {0, -4.5f, 0}; }
    void Finish() override;
    virtual void Next() = 0;
};

// The first, brought in when the organs are out; brings in the scissors.
class Level119New_ToolPhase4_1 : public Level119New_ToolPhase4 {
protected:
    void Next() override;
};

// The second, brought in by the scissors; brings in screen 5.
class Level119New_ToolPhase4_2 : public Level119New_ToolPhase4 {
protected:
    void Next() override;
};

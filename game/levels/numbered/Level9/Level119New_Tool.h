#pragma once
// Screen 2's tool, which comes in from the left: each leg it reaches is
// pushed down out of the way. With every leg pushed it goes home and, half
// a second later, screen 3 comes in.
#include "Level119New_LegTool.h"

class Level119New_Tool : public Level119New_LegTool {
public:
    eng::Vector3 posBegin;  // its rest point: 14.5 right of where it waits

    void Start() override;

protected:
    void Pressed() override;
    void HandleLeg(size_t index) override;
    eng::Vector3 Rest() const override { return posBegin; }
    void Finish() override;
};

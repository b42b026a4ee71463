#pragma once
// The count of windows still open: the scene's number at the first frame,
// one less for each CloseWindow and for each window whose bridge is
// switched off. Nothing in the level depends on it.
#include "engine/core/Component.h"

class Level22_Wind : public eng::Component {
public:
    int windowCount = 2;
    int WindowClosedCount() const { return windowClosedCount_; }

    void Start() override { windowClosedCount_ = windowCount; }
    void CloseWindow() { --windowClosedCount_; }

private:
    int windowClosedCount_ = 0;
};

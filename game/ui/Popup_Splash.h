#pragma once
// The splash shown while the game boots: a bar that fills from 0 to 1 over
// the given time, then the boot's callback, and the splash hides itself a
// second later. Counted in real time, so a time scale left by a level does
// not stretch it.
#include <functional>

#include "game/core/SceneInstance.h"

class Popup_Splash : public SceneInstance<Popup_Splash> {
public:
    // Shows the splash and fills its bar over `time` seconds; `_eventDone`
    // runs once the bar is full and the splash hides 1 s later.
    void CallStart(float time, std::function<void()> _eventDone);
    // The same, for the first launch.
    void CallStart2(float time, std::function<void()> _eventDone);

    // The bar's fill, 0 to 1.
    float progress() const { return progress_; }

    void Update() override;

private:
    float time_ = 0;
    float elapsed_ = 0;
    float progress_ = 0;
    bool started_ = false;
    bool done_ = false;
    std::function<void()> eventDone_;
};

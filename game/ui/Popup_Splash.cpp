#include "game/ui/Popup_Splash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kHideAfter = 1.0f;  // seconds the full bar stays up
}

void Popup_Splash::CallStart(float time, std::function<void()> _eventDone) {
    time_ = std::max(0.0f, time);
    elapsed_ = 0;
    progress_ = time_ > 0 ? 0.0f : 1.0f;
    done_ = false;
    started_ = true;
    eventDone_ = std::move(_eventDone);
    gameObject()->SetActive(true);
}

void Popup_Splash::CallStart2(float time, std::function<void()> _eventDone) { CallStart(time, std::move(_eventDone)); }

void Popup_Splash::Update() {
    if (!started_) return;
    elapsed_ += eng::Time::unscaledDeltaTime();
    progress_ = time_ > 0 ? std::min(1.0f, elapsed_ / time_) : 1.0f;
    if (!done_ && elapsed_ >= time_) {
        done_ = true;
        if (auto done = std::move(eventDone_)) done();
    }
    if (done_ && elapsed_ >= time_ + kHideAfter) gameObject()->SetActive(false);
}

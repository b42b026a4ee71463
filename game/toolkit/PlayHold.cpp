/*
 * Keeps tween handles beside the pause state last seen, and pauses or plays the tweens when that
 * state flips, not on every frame.
 */
#include "game/toolkit/PlayHold.h"

#include <algorithm>

#include "game/toolkit/LevelScript.h"

eng::TweenHandle PlayHold::Add(eng::TweenHandle tween) {
    std::erase_if(tweens_, [](const eng::TweenHandle& t) { return !t.IsActive(); });
    // held_ is what Follow last read, not a fresh look at the gate.
    if (held_) tween.Pause();
    tweens_.push_back(tween);
    return tween;
}

bool PlayHold::Follow() {
    const bool held = LevelScript::Paused();
    std::erase_if(tweens_, [](const eng::TweenHandle& t) { return !t.IsActive(); });
    if (held != held_) {
        held_ = held;
        for (const eng::TweenHandle& t : tweens_) {
            if (held) t.Pause();
            else t.Play();
        }
    }
    return held_;
}

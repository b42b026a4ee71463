#pragma once
// Motion a level starts by itself (a walker's leg, a creature's move, a
// belt's slide) standing still while play is held, the way a per-frame
// script's timers stand still behind LevelScript::Paused(): the game does
// not slow time for a popup, so without this a tween started before the
// pause runs on under it.
//
//   hold_.Add(eng::Tween::MoveTo(*transform(), to, seconds));
//   void Update() override { hold_.Follow(); ... }
//
// Follow() once a frame pauses every listed tween when play is held and
// plays them on when it is no longer held; ended tweens drop out of the
// list. A tween added while play is held is paused at once.
#include <vector>

#include "engine/tween/TweenHandle.h"

class PlayHold {
public:
    eng::TweenHandle Add(eng::TweenHandle tween);
    // Reads the pause gate; returns whether play is held this frame.
    bool Follow();
    bool held() const { return held_; }

private:
    std::vector<eng::TweenHandle> tweens_;
    bool held_ = false;
};

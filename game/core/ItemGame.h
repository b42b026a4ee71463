#pragma once
// Base of every level task. A level is won when every task listed in its
// controller's itemGames has reported Done while the level is played.
#include "engine/core/Component.h"

class ItemGame : public eng::Component {
public:
    // Reports this task finished to the current level, then one short
    // vibration (also when the level holds or ignores the report).
    void Done();
    // A wrong action: the angry face and a nudge of the hint button, on
    // levels that give that feedback.
    void OnReduceLive();
    // Praise from the level's face.
    void OnLove();
    // No effect; a scene may bind it.
    void Failed() {}
};

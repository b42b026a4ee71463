#pragma once
// The tracker of the snowman: the finale of the outro tracker, whose last
// step moves to the final screen instead of ending there. Two seconds after
// the last landing the final screen slides in from local x -14 (0.4 s,
// back-out ease) while the play screen slides out to 15 and hides; the
// tracker reports at once, and the final screen's animation starts when
// its slide ends. The level waits for that animation's task.
#include "Level154_ActionDone_H.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/h_series/framework/Level146_Outro_H.h"

class Level154_Outro_H : public Level146_Outro_H {
public:
    static constexpr float kInFromX = -14;
    static constexpr float kOutToX = 15;
    static constexpr float kSlideSeconds = 0.4f;

    eng::Ref<eng::GameObject> currentPhase;  // the play screen
    eng::Ref<eng::GameObject> nextPhase;     // the final screen
    eng::Ref<Level154_ActionDone_H> actionDone_H;

    static void RegisterMethods(eng::MethodTable& m);

private:
    void DoneLevel();
};

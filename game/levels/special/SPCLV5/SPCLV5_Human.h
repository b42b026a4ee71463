#pragma once
// A person of the park's bow screen. Started, they walk leg after leg
// across the lower part of the screen: each leg heads for x -8.68 when they
// stand right of the middle, else for +8.68, at a random height from -8.53
// to -2.16 (their target's z equals its y), at `velocity` units a second,
// facing the way they go. Hit by an arrow they stop where they are and show
// their love effect; a girl turns to the boy. When both of a couple are
// hit, the boy walks to two units on the side the girl faces and both
// smile; the couple's completion runs as he sets off.
//
// While play is held (a popup, the game pending) the leg timer waits and
// the leg under way stands still. The boy's way to the girl decides
// nothing (the couple is complete as he sets off) and goes on, also past
// the last couple's win.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/PlayHold.h"

class SpineAnim;

class SPCLV5_Human : public eng::Component {
public:
    bool IsGirl = false;
    eng::Ref<SpineAnim> anim;
    eng::Ref<eng::Transform> trfEffectLove;
    bool CanMove = false;
    eng::Vector3 posTaget{0, 0, 0};
    float time = 0;  // seconds left on the current leg
    float velocity = 1;
    bool IsLove = false;

    static constexpr float kEdgeX = 8.68f;
    static constexpr float kLowY = -8.53f, kHighY = -2.16f;
    static constexpr float kMeetAside = 2.0f;

    void Update() override;

    void CallStart();
    void OnLove(SPCLV5_Human* trfTarget, std::function<void()> eventDone);
    void OnLoveBoy(SPCLV5_Human* trfTarget, std::function<void()> eventDone);
    void Happy();

private:
    void NewLeg();
    void Face(bool right);
    void Meet(SPCLV5_Human* girl, std::function<void()> eventDone);

    PlayHold hold_;
};

#pragma once
// Short scripted reactions the step scenes chain through their event
// lists: each operation (wired in the scene) moves, scales or swaps
// objects over time and then runs its completion: the done sound, the
// objects shown and hidden, the done lists. A start sound plays when the
// delayed movement begins.
//
// Item_Move_2: to a local point (OnMove; on the first frame with isStart),
// back and forth for ever (OnMoveLoop, no completion), or counted
// (OnMoveLoopCount: while loopCount >= 1, to the start when it is odd and to
// the point when even, one move each; then back to the start, completion).
// Item_Scale_2: to a local scale. Item_Mopve_Lv132: drops 30 world units,
// then its completion and one move on the level's count.
// Mve_Companion_Item: flies onto a marker while its main object is out of
// sight, then puts the main object back. On_Off_Colider_Vek: switches the
// colliders of step-drag items.
// The movers of positions stop, completion and all, when their object is
// disabled.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

class ItemDrag_Vek;

// What the three timed movers share: the times, sounds and completion.
class TimedMover : public eng::Component {
public:
    float time = 0.35f;
    float timeDelay = 0.35f;
    eng::AudioClipPtr soundStart, soundDone;
    std::vector<eng::Ref<eng::GameObject>> ObjActives, ObjHides;
    std::vector<eng::EventList> EventDones;

protected:
    void StartSound();
    void Complete();

private:
    eng::Routine SoundLater();
};

class Item_Move_2 : public TimedMover {
public:
    eng::Vector3 point{0, 0, 0};
    int loopCount = 0;
    bool isStart = false;

    void Start() override;
    void OnDisable() override;
    void OnMove();
    void OnMoveLoop();
    void OnMoveLoopCount();
    static void RegisterMethods(eng::MethodTable& m);

private:
    eng::Routine Counted();
};

class Item_Scale_2 : public TimedMover {
public:
    eng::Vector3 scale{1, 1, 1};
    int loopCount = 0;

    void OnScale();
    static void RegisterMethods(eng::MethodTable& m);
};

class Item_Mopve_Lv132 : public TimedMover {
public:
    static constexpr float kDrop = 30;

    void OnDisable() override;
    void OnMove();
    static void RegisterMethods(eng::MethodTable& m);
};

class Mve_Companion_Item : public eng::Component {
public:
    static constexpr eng::Vector3 kAway{10000, 0, 0};

    eng::Ref<eng::GameObject> item;      // the marker
    eng::Ref<eng::GameObject> itemMain;  // out of sight meanwhile
    float time = 0, timeDelay = 0;
    std::vector<eng::EventList> EventDones;

    void OnAction();
    static void RegisterMethods(eng::MethodTable& m);
};

class On_Off_Colider_Vek : public eng::Component {
public:
    std::vector<eng::Ref<ItemDrag_Vek>> itemDrag_Veks;

    void On();
    void Off();
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Switch(bool on);
};

// A component with nothing to do.
class Sc : public eng::Component {};

#pragma once
// The kitchen: tomatoes onto the cutting board one at a time, each sliced
// by a tap on the knife; and the burger built by tapping its parts in a
// fixed order. Every tomato and every ordered part is a task that reports
// itself.
//
// The board holds one tomato: a tomato let go on it while another lies
// there goes back like a miss. A tap on the knife with a tomato ready hides
// the tomato and fires the knife's trigger "OnSlice" followed by that
// tomato's name; the slicing animation's "OnSlice" event finishes the
// tomato (its slices show) and its "ResetKnife" event frees the board.
//
// A part tapped out of turn gets the angry face and nothing else. In turn,
// an animated part plays its animation (whose "OnEvent" shows what it adds)
// and reports; a part that drops things drops the next of them from world
// (0, 2) at 10 units per second to its resting height and reports after its
// last. A part that is tapped several times stands in the order as often.
#include <deque>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/IDragDropItem.h"

class Level4_Tomato;

class Level4_Knife : public eng::Component {
public:
    bool CanCut = false;     // a tomato lies on the board, ready to cut
    bool CanPlaced = true;   // the board is free
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Animator> anim;
    eng::Ref<Level4_Tomato> tomato;

    void SetCut(Level4_Tomato* t) { tomato = t; }
    void ResetKnife();
    void OnSlice();

    void Start() override;
    static void RegisterMethods(eng::MethodTable& m);

private:
    void OnDown();
};

class Level4_Tomato : public IDragDropItem {
public:
    float rotate = 0;  // its turn on the board
    std::vector<eng::Ref<eng::GameObject>> trfOnDone;  // its slices
    eng::Ref<Level4_Knife> knife;
    eng::EventList eventDone;

    void OnDone();

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};

class TouchItemByOrderLevel4;

class Level4_Phase3 : public eng::Component {
public:
    std::deque<eng::Ref<TouchItemByOrderLevel4>> order;  // the touches still to come, in turn

    bool OnCheck(const TouchItemByOrderLevel4* item) const;
    void OnNext();
};

class TouchItemByOrderLevel4 : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level4_Phase3> level4_Phase3;

    void Start() override;

protected:
    virtual void OnDown() = 0;
    // Out of turn: the angry face; true when the item may act.
    bool InTurn();
};

class TouchItemByOrderLevel4_Animator : public TouchItemByOrderLevel4 {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::GameObject> trfSot;  // shown by its animation's event

    void OnEvent();
    static void RegisterMethods(eng::MethodTable& m);

protected:
    void OnDown() override;
};

class TouchItemByOrderLevel4_Normal : public TouchItemByOrderLevel4 {
public:
    std::deque<eng::Ref<eng::GameObject>> trfMoves;  // dropped into place, one per turn
    std::deque<eng::Ref<eng::GameObject>> trfHides;  // hidden at the same time
    std::deque<float> posEnds;                       // the world y each dropped one stops at

    static constexpr float kDropFrom = 2, kFallSpeed = 10;

protected:
    void OnDown() override;
};

// The frying animation's sound.
class Level4_Beef : public eng::Component {
public:
    void PlaySoundBeef();
    static void RegisterMethods(eng::MethodTable& m);
};

#pragma once
// The parts bag, its items, the cut pieces and the nipper.
//
// Each tap on the bag pops its last item out: the item shows and moves in
// 0.2 s to its spot, reporting to its screen at once. With its last item
// out the bag's touch goes off; a release that finds the bag already empty
// does nothing.
//
// A cut piece hangs on its frame (a trigger, no gravity) until an object
// tagged "Ball" touches it: it falls (gravity 1.5, solid, drawn behind the
// rest) and, the first time only, plays its cut sound and reports.
//
// The nipper is held and dragged a unit above the finger; while it is held
// its animator's "cut" is on. It finishes nothing itself: its jaws, tagged
// "Ball", cut the pieces.
#include <vector>

#include "Level159_Phase_H.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level159_ItemPhase1_H : public Level159_ItemPhase_H {
public:
    static constexpr float kMoveSeconds = 0.2f;

    eng::Vector3 desPos{0, 0, 0};  // local, in the item's parent's space
    eng::Ref<eng::Transform> trfBegin;

    void Start() override;
    void MoveItem();

private:
    eng::Ref<eng::SpriteRenderer> render;
};

class Level159_Bag_H : public eng::Component {
public:
    eng::AudioClipPtr clipPick;  // may be none
    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Ref<Level159_ItemPhase1_H>> items;  // the last comes out first

    void Start() override;

private:
    void OnDown();
    void OnUp();
    void DoneMoveItem(Level159_ItemPhase1_H* item);
};

class Level159_ItemPhase2_H : public Level159_ItemPhase_H, public eng::ITriggerHandler {
public:
    static constexpr const char* kCutterTag = "Ball";
    static constexpr float kFallGravity = 1.5f;
    static constexpr int kFallenOrder = -1;

    eng::AudioClipPtr clipCut;  // may be none: no sound
    eng::Ref<eng::Collider2D> _col;

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    bool IsCut() const { return _isTrigger; }

private:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Rigidbody2D> _rig;
    bool _isTrigger = false;
};

class Level59_Nipper_H : public eng::Component {
public:
    eng::AudioClipPtr clipPut, clipPick;  // may be none
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Animator> animator;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

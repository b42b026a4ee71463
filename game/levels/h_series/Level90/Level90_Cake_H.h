#pragma once
// The cake rings. A press on the small cake brings it to the middle at full
// size while the second cake shrinks away; from its release on each ring
// turns about its centre with the finger (the angle the finger sweeps about
// it). A ring let go within `tolerance` degrees of its target snaps to it
// and counts as right. With the first four rings right the rings and the
// cake lock and the cake's animation plays; the animation calls
// PlaySoundDone and ActionDone, which reports the cake and sends it back,
// small, with the second cake back beside it.
//
// The rings take the engine's own press, drag and release on their
// colliders at any time, also while a popup is up or play is held (the
// cake's report then waits with the level's other held reports). The
// rings' parents are not rotated: the world angle turned while dragging
// and the local angle tested at the release agree.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level90_Cake_H;

// What a turnable ring is made of; the cake's rings and the loose test
// ring are two kinds of it, and the cake lists only the first.
class Level90_Ring_H : public eng::Component, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::Collider2D> _collider;
    eng::Ref<Level90_Cake_H> _cake;
    float targetAngleZ = 0;  // degrees
    float tolerance = 5;     // degrees
    eng::Vector3 _startMousePosition{0, 0, 0};
    eng::Vector3 _centerPosition{0, 0, 0};
    float _startAngle = 0;  // the finger's angle about the centre at the last event
    bool _trueRotate = false;

    // The signed shortest turn from `angleZ` to `target`, in (-180, 180].
    static float ShortestTurn(float target, float angleZ);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void ActiveFalseCol();
    void ActiveTrueCol();

private:
    float FingerAngle() const;
};

class Level90_Circle_H : public Level90_Ring_H {};
// A ring no cake lists: its release still makes its cake check the four.
class RotateObjectTest : public Level90_Ring_H {};

class Level90_Cake_H : public ItemGame {
public:
    static constexpr float kCentreTime = 1, kHideOtherTime = 0.3f;
    static constexpr float kBackTime = 0.5f, kSmallScale = 0.46f, kOtherBackTime = 0.2f;

    eng::AudioClipPtr clipPick, clipDone;
    std::vector<eng::Ref<Level90_Circle_H>> circles;  // the first four count
    eng::Ref<eng::GameObject> _cakeOther;
    eng::Vector2 beginPos{0, 0};
    eng::Ref<eng::Animator> _animator;
    eng::Ref<TouchSpriteRenderer> touch;

    void Start() override;
    void TrackTrueRotateAll();
    // Called by the cake's animation.
    void PlaySoundDone();
    void ActionDone();
    static void RegisterMethods(eng::MethodTable& m);

private:
    void OnDown();
    void OnUp();
    void SetRingColliders(bool on);
};

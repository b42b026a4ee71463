#pragma once
// A level task for one place (touch input, the template as it stands): let
// go with |dx| <= distanceX and |dy| <= distanceY of trfDrop (world
// positions) it moves there in 0.2 s, reports and takes no more input; off
// target it stays where it was let go and turns back to its start angle.
//
// DragDropOneToOne moves to the place's local position when isNewCheck is
// set and to its world position otherwise; Level66_DragDropOneToOne always
// to the world position, and switches its input off before it reports.
// Levels derive their own one-place pieces from OneToOneDrop, choosing what
// follows the report and what a miss does.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

class OneToOneDrop : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfDrop;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Collider2D> col;
    float distanceX = 0.5f, distanceY = 0.5f;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};  // kept, not read again
    int resetLayerDrop = 0;

    void Start() override;

protected:
    // What the kinds of one-place items choose.
    bool localGoal = false;
    bool offBeforeDone = false;
    void (*afterDone)(OneToOneDrop&) = nullptr;  // after the report, before the input goes off
    DragH::Failure failure = DragH::Failure::Stays;

    void OnDown();
    void OnDrag();
    void OnUp();
    void OnUpTrue(eng::Vector3 localPositionDrop);
    void OnUpFalse();
    void ActiveFalse();
};

class DragDropOneToOne : public OneToOneDrop {
public:
    bool isNewCheck = false;

    void Start() override {
        localGoal = isNewCheck;
        OneToOneDrop::Start();
    }
};

class Level66_DragDropOneToOne : public OneToOneDrop {
public:
    Level66_DragDropOneToOne() { offBeforeDone = true; }
};

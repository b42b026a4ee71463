#pragma once
// The nail drop. The nail moves back and forth between two points; a press
// anywhere on the screen drops it (its rigid body falls under gravity) and
// 2 s later it comes back to its start and moves on. Each time the scoring
// collider (`win`, the nail's tip) enters the check point's trigger the
// counter of hits still needed goes down by one; at 0 the nail stays down
// and reports. The Escape key (the phone's back key) brings it back to its
// start at any time.
//
// The press is taken only while play runs with no popup up, as the touch
// bridge takes it: a tap that closes a popup or lands on it must not drop
// the nail behind it.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/ItemGame.h"

class Level96_Nail_H : public ItemGame {
public:
    static constexpr float kReturnWait = 2, kTurnBack = 0.2f, kMoveBack = 0.3f;

    eng::AudioClipPtr clipPick;
    eng::Ref<eng::TextMesh> txtCount;
    eng::Ref<eng::Rigidbody2D> _rig;
    eng::Ref<eng::Transform> pointA, pointB;
    float speed = 2;  // units per second
    eng::Vector3 target{0, 0, 0};
    eng::Vector2 beginPos{0, 0};
    bool stopped = false;
    bool truePos = false;
    int Count = 5;

    void Start() override;
    void Update() override;
    void TrackTrue();
    void MoveDownNail();

private:
    void BackToStart(eng::Vector3 angles);
};

// The target zone: a trigger that scores when `win`'s box collider enters it.
class Level96_CheckPoint_H : public eng::Component, public eng::ITriggerHandler {
public:
    eng::Ref<eng::GameObject> win;
    eng::Ref<Level96_Nail_H> _nail;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

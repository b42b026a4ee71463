/*
 * Moves the nail in two alternating ways: by script between two points while stopped is false, and
 * by physics after a press. The press sets stopped and starts a timer that brings the nail back,
 * unless the check point has meanwhile counted the last hit and set truePos.
 */
#include "Level96_Nail_H.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/CountText_H.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

void Level96_Nail_H::Start() {
    _rig = GetComponent<eng::Rigidbody2D>();
    // Physics stays off during the swing, or gravity would pull the nail off its path.
    if (_rig) _rig->SetSimulated(false);
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
    if (pointB) target = pointB->localPosition();
    CountH::OverItems(txtCount.get());
    Count = 5;
}

void Level96_Nail_H::Update() {
    // The swing stands while play is held (a popup, the game pending).
    if (!stopped && !LevelScript::Paused()) {
        const eng::Vector3 p =
            eng::Vector3::MoveTowards(transform()->localPosition(), target, speed * eng::Time::deltaTime());
        transform()->SetLocalPosition(p);
        // The target flips within 0.01 of an end. Comparing it with pointA tells which end was
        // reached, so no separate direction flag is kept.
        if (eng::Vector3::Distance(p, target) <= 0.01f && pointA && pointB) {
            const bool wasA = eng::Vector3::Distance(target, pointA->localPosition()) < 1e-4f;
            target = wasA ? pointB->localPosition() : pointA->localPosition();
        }
    }
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        BackToStart({1, 1, 1});
        stopped = false;
    }
    if (eng::Input::PrimaryDown() && !TouchSpriteRenderer::IsInputBlocked() && !truePos && !stopped) {
        if (_rig) _rig->SetSimulated(true);
        stopped = true;
        MoveDownNail();
        DragH::PickSound(DragH::Sound::Fallback, clipPick);
    }
}

void Level96_Nail_H::BackToStart(eng::Vector3 angles) {
    if (_rig) _rig->SetSimulated(false);
    eng::Tween::LocalRotateTo(*transform(), angles, kTurnBack);
    eng::Tween::LocalMoveTo(*transform(), {beginPos.x, beginPos.y, 0}, kMoveBack);
}

// Moves nothing down itself; the simulated body falls while this waits. truePos is read after the
// wait because the last hit lands during the fall.
void Level96_Nail_H::MoveDownNail() {
    DelayH::After(*this, kReturnWait, [](Level96_Nail_H& nail) {
        if (nail.truePos) return;
        if (nail._rig) nail._rig->SetSimulated(false);
        // Both tweens started together; the move is the longer one.
        eng::Tween::LocalRotateTo(*nail.transform(), {0, 0, 0}, kTurnBack);
        eng::Ref<Level96_Nail_H> self(&nail);
        eng::Tween::LocalMoveTo(*nail.transform(), {nail.beginPos.x, nail.beginPos.y, 0}, kMoveBack)
            .OnComplete([self] {
                // The swing and new presses resume only here, about 2.3 s after the drop, and the
                // nail heads for the same target as before.
                if (self) self->stopped = false;
            });
    });
}

void Level96_Nail_H::TrackTrue() {
    Count -= 1;
    CountH::Show(txtCount.get(), Count);
    if (Count == 0) {
        truePos = true;
        Done();
    } else if (Count >= 1 && Count <= 4) {
        // Five hits run 5, 4, 3, 2, 1, 0. A count below zero matches neither branch, so Done is
        // not called twice.
        truePos = false;
    }
}

void Level96_CheckPoint_H::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!win || !_nail) return;
    // Compares the collider itself, so the nail's own larger box entering the trigger scores
    // nothing.
    if (&other == win->GetComponent<eng::BoxCollider2D>()) _nail->TrackTrue();
}

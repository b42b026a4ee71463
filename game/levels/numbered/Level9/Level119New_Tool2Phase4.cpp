/*
 * Handles its own touch events instead of using the leg tool base. A release near the shell starts
 * one timed sequence, whose end sends tool and shell away and calls for the organs; a miss sends
 * the tool home.
 */
#include "Level119New_Tool2Phase4.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_Tool2Phase4::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119New_Tool2Phase4::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119New_Tool2Phase4::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119New_Tool2Phase4::OnUp);
}

void Level119New_Tool2Phase4::OnDown() { LevelScript::PickSound(); }

void Level119New_Tool2Phase4::OnDrag() { LevelScript::Follow(*transform()); }

void Level119New_Tool2Phase4::OnUp() {
    LevelScript::PutSound();
    if (trfCenter && trfBody && Within(*trfCenter, *trfBody, kReachX, kReachY)) {
        Open();
        return;
    }
    GoHome(*transform(), {0, -4.75f, 0});
}

void Level119New_Tool2Phase4::Open() {
    // Touch is not turned on again here, as the opener leaves once the shell is off.
    if (touch) touch->ActiveFalse();
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::LocalMoveTo(*transform(), {0, -3.4f, 0}, 0.5f))
        .AppendCallback([this] {
            if (render) render->SetSortingOrder(-2);  // slips under the shell
        })
        .Append(eng::Tween::LocalMoveY(*transform(), -1.75f, 0.25f))
        .AppendCallback([this] {
            // This tween is started beside the sequence, so the shell rises during the tool's next
            // 0.2 second lift. From 1.5 to 3.53 it climbs 2.03 units.
            if (trfBody) eng::Tween::LocalMoveY(*trfBody, 3.53f, 0.2f);
        })
        .Append(eng::Tween::LocalMoveY(*transform(), -0.86f, 0.2f))
        .AppendCallback([this] {
            SlideOut(*transform());
            if (trfBody) SlideOut(*trfBody);
            if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowOrgar();
        });
    seq.SetLink(*this);
}

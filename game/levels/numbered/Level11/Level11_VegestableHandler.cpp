/*
 * Runs the packet from drag to emptying. A release that hits the drop point with the requirements
 * met fixes the packet in place, switches its touch off and starts the scissors. Empty then
 * follows on a timer, so no further input is needed.
 */
#include "game/levels/numbered/Level11/Level11_VegestableHandler.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level11/Level11_Tool.h"
#include "game/toolkit/LevelScript.h"

void Level11_VegestableHandler::Start() { Level11_Tool::Wire(*this); }

void Level11_VegestableHandler::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

void Level11_VegestableHandler::OnDown() {
    Level11_Tool::Lift(*transform(), clipPick);
    SetOrder(kHeldOrder);
}

void Level11_VegestableHandler::OnDrag() { LevelScript::Follow(*transform()); }

void Level11_VegestableHandler::OnUp() {
    Level11_Tool::Lower(*transform());
    const bool hit = Level11_Tool::Within(*transform(), trfDrop.get(), kTolerance);
    const bool met = LevelScript::MayAct(touchRequirments);
    // A miss and an early hit both go home at sorting order 0, but just the early hit costs a
    // life.
    if (!hit || !met) {
        SetOrder(0);
        Level11_Tool::Home(*transform(), posBegin);
        if (hit) OnReduceLive();
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), {2.6f, 8.78f, 0}, 0.5f);
    if (trfKeo) {
        trfKeo->SetPosition({-14.5f, 3, 0});
        trfKeo->SetLocalEulerAngles({0, 0, -90});
        eng::Tween::MoveX(*trfKeo, 14.5f, 2.0f);
    }
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -27.5f}, 0.25f);
    if (touch) touch->ActiveFalse();
    Level11_Tool::CountMove();
    // The delay is half of the scissors' 2 s sweep from x -14.5 to 14.5, whose midpoint is x 0.
    eng::Tween::DelayedCall(1.0f, [this] { Empty(); }).SetLink(*this);
}

void Level11_VegestableHandler::Empty() {
    LevelScript::Love();
    if (render && sprOn) render->SetSprite(sprOn);
    LevelScript::Effect(clipKeo);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 48.28f}, 0.25f);
    eng::Tween::LocalMoveTo(*transform(), {4.47f, 8.66f, 0}, 0.25f).OnComplete([this] {
        if (trfRau) {
            trfRau->SetSortingOrder(-10);
            eng::Tween::LocalMoveTo(*trfRau->transform(), {-3.32f, -0.25f, 0}, 0.25f);
        }
        // Alpha 0 hides the packet while its object stays active.
        if (render) render->SetColor(eng::Color(0, 0, 0, 0));
    });
}

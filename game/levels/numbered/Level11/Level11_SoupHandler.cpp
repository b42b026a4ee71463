/*
 * Plays the soup packet's cut as timed steps after one accepted drop. OnUp sends a miss home; a
 * hit starts the scissors and two delayed steps, both counted from the drop.
 */
#include "game/levels/numbered/Level11/Level11_SoupHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level11/Level11_Tool.h"
#include "game/toolkit/LevelScript.h"

void Level11_SoupHandler::Start() { Level11_Tool::Wire(*this); }

void Level11_SoupHandler::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

void Level11_SoupHandler::OnDown() {
    Level11_Tool::Lift(*transform(), clipPick);
    SetOrder(kHeldOrder);
}

void Level11_SoupHandler::OnDrag() { LevelScript::Follow(*transform()); }

void Level11_SoupHandler::OnUp() {
    Level11_Tool::Lower(*transform());
    LevelScript::PutSound(clipPut);
    if (!Level11_Tool::Within(*transform(), trfDrop.get(), kTolerance)) {
        Level11_Tool::Home(*transform(), posBegin);
        SetOrder(kRestOrder);
        return;
    }
    SetOrder(kRestOrder);
    // Local to the packet's parent: under a spot at (-1.55, -0.66) this is (0.5, 2.0), level with
    // the scissors.
    eng::Tween::LocalMoveTo(*transform(), {2.05f, 2.66f, 0}, 0.5f);
    if (trfKeo) {
        trfKeo->SetPosition({-14.5f, 2, 0});
        trfKeo->SetLocalEulerAngles({0, 0, -90});
        // The pass takes 2 s, so the cut at 1 s falls halfway through it.
        eng::Tween::MoveX(*trfKeo, 14.5f, 2.0f);
    }
    eng::Tween::DelayedCall(1.0f, [this] {
        if (anim) anim->gameObject()->SetActive(true);
        LevelScript::Love();
        if (render && sprOn) render->SetSprite(sprOn);
        LevelScript::Effect(clipKeo);
    }).SetLink(*this);
    eng::Tween::DelayedCall(2.5f, [this] {
        eng::Tween::LocalJumpTo(*transform(), {14.5f, 2.66f, 0}, 4.0f, 1, 1.0f);
    }).SetLink(*this);
    // Switched off while the cut still plays, so the packet cannot be grabbed again.
    if (touch) touch->ActiveFalse();
    Level11_Tool::CountMove();
}

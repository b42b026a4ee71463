/*
 * Drags the milk carton and, on release, either sends it back or starts the pour. The lid is asked
 * first, then the drop zone; only a release that passes both moves the carton to its pouring spot,
 * and a delayed call finishes the job.
 */
#include "game/levels/numbered/Level10/Level10_Milk.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Milk::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Milk::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Milk::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Milk::OnUp);
    }
}

void Level10_Milk::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(10);
}

void Level10_Milk::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_Milk::BackToRest() {
    if (render) render->SetSortingOrder(0);
    eng::Tween::MoveTo(*transform(), Level10::kMilkRest, Level10::kMove);
}

void Level10_Milk::OnUp() {
    LevelScript::PutSound();
    if (lig && lig->IsCloseLig()) {
        BackToRest();
        LevelScript::Angry();
        return;
    }
    if (!Level10::kJugOpening.Contains(transform()->position())) {
        BackToRest();
        return;
    }
    eng::Tween::MoveTo(*transform(), Level10::kMilkPouring, Level10::kMove);
    // Touch goes off before the delay starts, so the carton cannot be picked up again in the
    // middle of the pour.
    if (touch) touch->ActiveFalse();
    // kPourDelay and kMove are both 0.2, so the milk appears about when the carton reaches its
    // pouring spot. The carton hides itself last, after the sound, the milk and the face.
    eng::Tween::DelayedCall(kPourDelay, [this] {
        LevelScript::Effect(clip);
        if (trfAnim) trfAnim->SetActive(true);
        LevelScript::Love();
        gameObject()->SetActive(false);
    }).SetLink(*this);
}

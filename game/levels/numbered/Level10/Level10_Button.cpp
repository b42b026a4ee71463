/*
 * Starts the blending when its conditions hold and plays the level's finale. A good press swaps
 * the ingredients for the drink at once, and a delayed call then makes the jug touchable and
 * advances the hint phase. OnEnd is called from the level's EventDone, not by a touch.
 */
#include "game/levels/numbered/Level10/Level10_Button.h"

#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

namespace {
// A null reference counts as inactive, so an unset ingredient blocks the blending.
bool Active(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
}  // namespace

void Level10_Button::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level10_Button::OnDown);
}

bool Level10_Button::Ready() const {
    return lig && lig->IsCloseLig() && Active(trfMilk) && Active(trfSugar) && Active(trfOrange);
}

void Level10_Button::OnDown() {
    if (!Ready()) {
        LevelScript::Angry();
        return;
    }
    // Touch goes off before the delay, so a second press cannot start another blend.
    if (touch) touch->ActiveFalse();
    if (trfObject) trfObject->SetActive(false);
    if (trfBlender) trfBlender->SetActive(true);
    LevelScript::Effect(clip);
    eng::Tween::DelayedCall(kBlendSeconds, [this] {
        if (boxBlender) boxBlender->SetEnabled(true);
        LevelScript::Love();
        // The blending is done: the hint moves on to pouring and decorating.
        if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    }).SetLink(*this);
}

void Level10_Button::OnEnd() {
    eng::Tween::DelayedCall(kEndDelay, [this] {
        if (trfWater) trfWater->SetActive(false);
        if (trfCup) trfCup->SetActive(false);
        if (anim) anim->Play("Action", true, 1, [] {});
    }).SetLink(*this);
}

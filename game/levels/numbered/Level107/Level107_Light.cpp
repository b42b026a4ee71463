/*
 * Takes the new bulb through three steps that depend on their order. Released, at the top stop,
 * turns the bulb's touch off; OnAction reads that disabled touch as its ready flag and starts the
 * glow; OnNextStep then shows the lit objects and hides the bulb.
 */
#include "Level107_Light.h"

#include "Level107_AllPhase.h"
#include "Level107_Switch.h"
#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level107_Light::Released() {
    if (Height() < kIn) return;
    ShowFrame(0);
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
}

bool Level107_Light::OnAction() {
    const bool finished = touch && !touch->enabled();
    if (Height() < kIn || !finished) return false;
    if (anim) anim->SetEnabled(true);
    // Locked so that no press can cut into the glow; OnNextStep unlocks it.
    if (switch107 && switch107->GetTouch()) switch107->GetTouch()->ActiveFalse();
    return true;
}

void Level107_Light::OnNextStep() {
    if (switch107) {
        if (switch107->GetTouch()) switch107->GetTouch()->ActiveTrue();
        switch107->OnOff();
    }
    for (const auto& shown : trfActives)
        if (shown) shown->gameObject()->SetActive(true);
    LevelScript::Effect(clip);
    if (Level107_AllPhase::Instance) Level107_AllPhase::Instance->OnNextPhase2();
    gameObject()->SetActive(false);
}

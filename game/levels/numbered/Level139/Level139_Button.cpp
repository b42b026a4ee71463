/*
 * Turns the touch events of one key into a dialled index, with pressed_ carrying an accepted press
 * from OnDown over to OnUp.
 */
#include "game/levels/numbered/Level139/Level139_Button.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level139/Level139_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level139_Button::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level139_Button::OnDown);
    touch->eventOnMouseUp.Subscribe(*this, &Level139_Button::OnUp);
}

void Level139_Button::OnDown() {
    Level139_AllPhase* phone = Level139_AllPhase::Instance.get();
    // Keys wait for the keypad to finish growing, so a press is never half-seen.
    if (!phone || !phone->IsPhoneShown()) return;
    pressed_ = true;
    LevelScript::Effect(clip);
    if (render) render->SetSprite(sprOn);
}

void Level139_Button::OnUp() {
    // A press made while the phone was still growing left pressed_ false, so its release dials
    // nothing even if the growth ended in between.
    if (!pressed_) return;
    pressed_ = false;
    if (render) render->SetSprite(sprOff);
    if (Level139_AllPhase::Instance) Level139_AllPhase::Instance->CheckNumberPhone(Index);
}

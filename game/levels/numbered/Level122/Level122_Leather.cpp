/*
 * Release decides the patch's fate: the phase object judges its world position, and a yes ends its
 * use. Each other outcome falls through to the single Back call at the end.
 */
#include "game/levels/numbered/Level122/Level122_Leather.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level122_Leather::Start() {
    Level122_Tool::Start();
    posBegin = transform()->localPosition();
}

void Level122_Leather::OnDown() {
    SetOrder(kHeldOrder);
    LevelScript::PickSound();
}

void Level122_Leather::OnUp() {
    LevelScript::PutSound();
    SetOrder(0);
    if (!LevelScript::MayAct({touchRequirment})) {
        LevelScript::Angry();
    } else if (Level122_AllPhase* phase = Level122_AllPhase::Instance.get();
               phase && phase->CheckLeather(transform()->position())) {
        TouchOff();
        // The early return keeps Back from moving a patch that has just been hidden.
        gameObject()->SetActive(false);
        return;
    }
    Back(posBegin);
}

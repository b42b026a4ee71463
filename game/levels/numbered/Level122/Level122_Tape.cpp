/*
 * Release decides everything: an unmet requirement or a miss sends the tape back to its starting
 * place, while a hit swaps it for the laid tape and asks the phase object for its second phase.
 */
#include "game/levels/numbered/Level122/Level122_Tape.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level122_Tape::Start() {
    Level122_Tool::Start();
    posBegin = transform()->localPosition();
}

void Level122_Tape::OnDown() {
    SetOrder(kHeldOrder);
    LevelScript::PickSound();
}

void Level122_Tape::OnUp() {
    LevelScript::PutSound();
    SetOrder(0);
    if (!LevelScript::MayAct({touchRequirment})) {
        LevelScript::Angry();
        Back(posBegin);
        return;
    }
    const eng::Vector3 at = transform()->position();
    const eng::Vector3 tear = trfTape2 ? trfTape2->position() : at;
    if (!trfTape2 || !LevelScript::ToleranceHit({at.x, at.y}, {tear.x, tear.y}, kReach)) {
        Back(posBegin);
        return;
    }
    LevelScript::Love();
    TouchOff();
    if (Level122_AllPhase* phase = Level122_AllPhase::Instance.get()) phase->ShowPhase2();
    // A missing laid tape has already led to the return above, so the pointer needs no check here.
    trfTape2->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

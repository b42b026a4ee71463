#include "game/levels/numbered/Level122/Level122_Tape.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_Tape::Start() {
    Level122_Tool::Start();
    posBegin = transform()->localPosition();
}

void Level122_Tape::OnDown() {
    SetOrder(kHeldOrder);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PickObject();
}

void Level122_Tape::OnUp() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PutObject();
    SetOrder(0);
    if (!Met(touchRequirment)) {
        Level122_AllPhase::Angry();
        Back(posBegin);
        return;
    }
    const eng::Vector3 at = transform()->position();
    const eng::Vector3 tear = trfTape2 ? trfTape2->position() : at;
    if (!trfTape2 || std::fabs(at.x - tear.x) > kReach.x || std::fabs(at.y - tear.y) > kReach.y) {
        Back(posBegin);
        return;
    }
    Level122_AllPhase::Love();
    TouchOff();
    if (Level122_AllPhase* phase = Level122_AllPhase::Instance.get()) phase->ShowPhase2();
    trfTape2->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

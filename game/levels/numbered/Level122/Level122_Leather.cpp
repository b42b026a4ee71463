#include "game/levels/numbered/Level122/Level122_Leather.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_Leather::Start() {
    Level122_Tool::Start();
    posBegin = transform()->localPosition();
}

void Level122_Leather::OnDown() {
    SetOrder(kHeldOrder);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PickObject();
}

void Level122_Leather::OnUp() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PutObject();
    SetOrder(0);
    if (!Met(touchRequirment)) {
        Level122_AllPhase::Angry();
    } else if (Level122_AllPhase* phase = Level122_AllPhase::Instance.get();
               phase && phase->CheckLeather(transform()->position())) {
        TouchOff();
        gameObject()->SetActive(false);
        return;
    }
    Back(posBegin);
}

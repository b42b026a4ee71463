/*
 * Moves a plate along the belt and swaps its look and dish. At the wrap Update asks the controller
 * for a dish, and the controller calls back into this class's SetPlate with the type it settled
 * on, or None.
 */
#include "game/levels/special/SPCLV9/SPCLV9_Plate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/levels/special/SPCLV9/SPCLV9_AllPhase.h"
#include "game/levels/special/SPCLV9/SPCLV9_Food.h"
#include "game/toolkit/LevelScript.h"

void SPCLV9_Plate::Update() {
    if (LevelScript::Paused()) return;
    eng::Transform* t = transform();
    eng::Vector3 p = t->localPosition();
    p.x -= eng::Time::deltaTime() * Speed;
    t->SetLocalPosition(p);
    if (p.x > -kWrapX) return;
    t->SetLocalPosition({kWrapX, 0, kBackZ});
    // Cleared before the controller draws, or the old dish would still count as being on the belt.
    // `food` stays set so that SetPlate can return an unpicked dish to the pool.
    order = SPCLV9_OrderType::None;
    if (SPCLV9_AllPhase* level = SPCLV9_AllPhase::Instance.get()) level->SetPlate(IndexPlate);
}

void SPCLV9_Plate::SetPlate(SPCLV9_OrderType type) {
    if (trfOldPlate) trfOldPlate->gameObject()->SetActive(false);
    trfOldPlate.Reset();
    if (SPCLV9_Food* dish = food.get()) {
        if (SPCLV9_AllPhase* level = SPCLV9_AllPhase::Instance.get())
            dish->transform()->SetParent(level->transform(), true);
        dish->gameObject()->SetActive(false);
    }
    food.Reset();
    order = type;
    const int i = SPCLV9_Menu::Index(type);
    // None has index 9, past the nine looks, so an empty plate stops here with no look shown.
    if (i < 0 || static_cast<size_t>(i) >= trfPlate.size() || !trfPlate[static_cast<size_t>(i)]) return;
    trfPlate[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    trfOldPlate = trfPlate[static_cast<size_t>(i)];
}

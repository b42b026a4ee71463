/*
 * Runs one draggable orange through two stages, told apart by IsSlice. While it is false a release
 * is tested against the jug and the lid; a hit sets it, and from then on releases are tested
 * against the cup alone, where a hit ends the dragging and reports Done. The orange is sent back
 * to its spot on each release, which leaves it ready for the second stage.
 */
#include "game/levels/numbered/Level10/Level10_FruitOrange.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void Level10_FruitOrange::Start() {
    IsSlice = false;
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_FruitOrange::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_FruitOrange::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_FruitOrange::OnUp);
    }
}

void Level10_FruitOrange::OnDown() {
    LevelScript::PickSound();
    Show(trfOrange, !IsSlice);
    Show(trfOrangeSlice, IsSlice);
}

void Level10_FruitOrange::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_FruitOrange::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 released = transform()->position();
    eng::Tween::MoveTo(*transform(), Level10::kOrangeRest, Level10::kMove);
    if (!IsSlice) {
        Show(trfOrange, false);
        // With the lid on, a release anywhere is refused and the stage stays the same, so the
        // orange can be tried again once the jug is open.
        if (lig && lig->IsCloseLig()) {
            LevelScript::Angry();
        } else if (Level10::kJugOpening.Contains(released)) {
            IsSlice = true;
            Show(trfOrangeInBlender, true);
        }
        return;
    }
    Show(trfOrangeSlice, false);
    if (Level10::kCupTop.Contains(released)) {
        Show(trfOrangeInCup, true);
        if (touch) touch->ActiveFalse();
        Done();
    }
}

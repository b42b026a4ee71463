#include "game/levels/numbered/Level10/Level10_Clip.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/DragFollow.h"

void Level10_Clip::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Clip::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Clip::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Clip::OnUp);
    }
}

void Level10_Clip::OnDown() {
    Level10::Pick();
    if (render1) render1->SetSortingOrder(11);
    if (render2) render2->SetActive(true);
    if (render3) render3->SetSortingOrder(9);
}

void Level10_Clip::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level10_Clip::OnUp() {
    Level10::Put();
    if (render1) render1->SetSortingOrder(0);
    if (render2) render2->SetActive(false);
    if (render3) render3->SetSortingOrder(-2);
    const eng::Vector3 released = transform()->position();
    eng::Tween::MoveTo(*transform(), Level10::kScoopRest, Level10::kMove);
    if (lig && lig->IsCloseLig()) {
        Level10::Angry();
    } else if (Level10::kJugOpening.Contains(released)) {
        if (touch) touch->ActiveFalse();
        Level10::Love();
        if (trfSugar) trfSugar->SetActive(true);
    }
}

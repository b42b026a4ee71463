/*
 * Lets the sugar scoop be dragged and decides on release whether its sugar lands in the jug. Start
 * hooks the handlers to the touch events; a press raises the pieces and a release undoes that and
 * sends the scoop home, whatever the drop then brings.
 */
#include "game/levels/numbered/Level10/Level10_Clip.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Clip::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Clip::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Clip::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Clip::OnUp);
    }
}

void Level10_Clip::OnDown() {
    LevelScript::PickSound();
    if (render1) render1->SetSortingOrder(11);
    if (render2) render2->SetActive(true);
    if (render3) render3->SetSortingOrder(9);
}

void Level10_Clip::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_Clip::OnUp() {
    LevelScript::PutSound();
    if (render1) render1->SetSortingOrder(0);
    if (render2) render2->SetActive(false);
    if (render3) render3->SetSortingOrder(-2);
    // Read before the return tween is started, so the drop is judged where the scoop was let go.
    const eng::Vector3 released = transform()->position();
    eng::Tween::MoveTo(*transform(), Level10::kScoopRest, Level10::kMove);
    // The lid is checked before the zone, so a closed lid brings the angry face wherever the scoop
    // is dropped.
    if (lig && lig->IsCloseLig()) {
        LevelScript::Angry();
    } else if (Level10::kJugOpening.Contains(released)) {
        if (touch) touch->ActiveFalse();
        LevelScript::Love();
        if (trfSugar) trfSugar->SetActive(true);
    }
}

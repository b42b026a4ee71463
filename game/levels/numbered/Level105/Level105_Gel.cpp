/*
 * Places gel dots as the applicator is dragged over them. The list gels holds the dots still to
 * place and shrinks in OnDrag; OnUp reads it to choose between going home and leaving for good.
 */
#include "game/levels/numbered/Level105/Level105_Gel.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_Tip.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level105_Gel::Start() {
    posBegin = transform()->localPosition();
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level105_Gel::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_Gel::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_Gel::OnUp);
    }
}

void Level105_Gel::OnDown() {
    if (render) render->SetSortingOrder(2);
    if (trfLid) trfLid->gameObject()->SetActive(false);
}

void Level105_Gel::OnDrag() {
    DragFollow::TowardPointer(*transform());
    // Reach is measured from the tip to the hidden dot, whose position marks the spot on the nail.
    const eng::Vector3 tip = Level105::TipOf(trfCenter, *transform());
    for (size_t i = 0; i < gels.size(); ++i) {
        eng::GameObject* dot = gels[i].get();
        if (!dot) continue;
        const eng::Vector3 p = dot->transform()->position();
        if (!LevelScript::ToleranceHit({p.x, p.y}, {tip.x, tip.y}, kReach)) continue;
        LevelScript::PutSound();
        dot->SetActive(true);
        gels.erase(gels.begin() + static_cast<std::ptrdiff_t>(i));
        // Stopping here limits a drag event to one dot and avoids walking on through a list whose
        // indices have just shifted.
        return;
    }
}

void Level105_Gel::OnUp() {
    // The last dot goes on during a drag, but the applicator leaves only when released, with the
    // lid still off.
    if (gels.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    if (render) render->SetSortingOrder(0);
    if (trfLid) trfLid->gameObject()->SetActive(true);
    eng::Tween::LocalMoveTo(*transform(), posBegin, 0.2f);
}

/*
 * Lets the loose new bulb be carried from the shelf to the socket. OnDown brings it upright and to
 * full size, and OnUp either hands over to the screwable bulb or undoes those changes and returns
 * it to the shelf. The hand-over is final: touch goes off and this object ends up hidden.
 */
#include "Level107_LightDrag.h"

#include <cmath>

#include "Level107_AllPhase.h"
#include "Level107_Screwing.h"
#include "Level107_Switch.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level107_LightDrag::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level107_LightDrag::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level107_LightDrag::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level107_LightDrag::OnUp);
}

void Level107_LightDrag::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(0);
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
}

void Level107_LightDrag::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level107_LightDrag::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 p = transform()->position();
    // The target is (0, 1.75). A bulb dropped at (0.5, 3.0) is off by 0.5 and 1.25, inside the
    // 0.75 by 2.0 tolerance, so it counts.
    if (LevelScript::ToleranceHit({p.x, p.y}, {0, Level107_Screwing::kOut}, {0.75f, 2.0f})) {
        if (touch) touch->ActiveFalse();
        // The swap waits for the end of the move, because the screwable bulb appears at this same
        // spot. The switch, locked when the old bulb came out, is usable again from here.
        eng::Tween::MoveTo(*transform(), {0, Level107_Screwing::kOut, 0}, 0.2f).OnComplete([this] {
            LevelScript::Love();
            if (level107_Switch && level107_Switch->GetTouch()) level107_Switch->GetTouch()->ActiveTrue();
            if (trfLight) trfLight->gameObject()->SetActive(true);
            gameObject()->SetActive(false);
        });
        return;
    }
    // The order the scene built it with, one above the shelf's -4.
    if (render) render->SetSortingOrder(-3);
    eng::Tween::ScaleTo(*transform(), kShelfScale, 0.2f);
    eng::Tween::MoveTo(*transform(), {kShelfX, kShelfY, 0}, 0.2f);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 180}, 0.2f);
}

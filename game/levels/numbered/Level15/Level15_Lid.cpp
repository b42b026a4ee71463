/*
 * Carries the lid with the finger and decides on release whether the jar is closed. Start wires
 * the three touch events, and OnUp compares world positions with the place on the jar. The
 * resulting IsClose gates the jar, the orange and the switch.
 */
#include "Level15_Lid.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level15_Lid::Start() {
    IsClose = false;
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level15_Lid::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level15_Lid::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level15_Lid::OnUp);
}

void Level15_Lid::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
}

void Level15_Lid::OnDrag() { LevelScript::Follow(*transform()); }

void Level15_Lid::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
    LevelScript::PutSound(clipPut);
    const eng::Vector3 p = transform()->position();
    const bool onJar = trfDrop && LevelScript::ToleranceHit({p.x, p.y}, {trfDrop->position().x, trfDrop->position().y}, kReach);
    // With the place at (1.6, -0.75), a release at (3.2, -0.2) is 1.6 and 0.55 away, within
    // kReach. A closed lid fails the first test, so even a tap opens it.
    if (!IsClose && onJar) {
        IsClose = true;
        eng::Tween::LocalMoveTo(*transform(), trfDrop->localPosition(), LevelScript::kStepTime);
        return;
    }
    IsClose = false;
    LevelScript::Return(*transform(), posBegin);
}

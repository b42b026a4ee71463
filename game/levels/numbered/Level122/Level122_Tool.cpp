/*
 * Connects touch events to the handlers of the derived tools and holds the moves they share.
 * Derived Start methods call this one first, because touch and render are found here.
 */
#include "game/levels/numbered/Level122/Level122_Tool.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/DragFollow.h"

void Level122_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    // Without a touch component nothing is subscribed, so the tool gets no press, drag or release.
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level122_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level122_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level122_Tool::OnUp);
}

void Level122_Tool::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level122_Tool::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

void Level122_Tool::Back(eng::Vector3 local) const { eng::Tween::LocalMoveTo(*transform(), local, kBackSeconds); }

void Level122_Tool::TouchOff() const {
    if (touch) touch->ActiveFalse();
}

/*
 * Gives drag tools their shared wiring: Start records the home position and connects the touch
 * events to virtual handlers, so a derived tool overrides just the steps it needs. Back relies on
 * the position Start recorded.
 */
#include "game/levels/special/common/DragTool.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace special {

void DragTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    // Without a touch component the tool gets no events, but posBegin is already set, so Back
    // still works.
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { OnDrag(); });
    touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
}

void DragTool::OnDrag() { LevelScript::Follow(*transform()); }

void DragTool::Order(int order) {
    if (render) render->SetSortingOrder(order);
}

eng::TweenHandle DragTool::Back() {
    return eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
}

eng::TweenHandle DragTool::Out() { return LevelScript::SlideX(transform(), LevelScript::kSlideRightLocal.out); }

}  // namespace special

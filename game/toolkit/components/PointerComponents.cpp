// The three plain pointer components: each turns a pointer event on its
// own object into an event list.
#include "engine/core/Log.h"
#include "game/toolkit/components/ClickComponent.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/TouchComponent.h"
#include "game/toolkit/components/TouchDownEnter.h"

// Waiting() is also true without a level controller, so clicks in such a scene are dropped before
// the log line.
void ClickComponent::OnPointerClick(eng::PointerEventData&) {
    if (LevelControllerBase::Waiting()) return;
    eng::Log::Info("ClickComponent OnPointerClick: " + name());
    clickEvent.Invoke();
}

void TouchComponent::OnPointerDown(eng::PointerEventData&) {
    if (LevelControllerBase::Waiting()) return;
    eng::Log::Info("TouchComponent OnPointerDown: " + name());
    onPointerDownEvent.Invoke();
}

// Not gated like the press: a popup opened by the press event would otherwise hold back the
// matching release event.
void TouchComponent::OnPointerUp(eng::PointerEventData&) {
    eng::Log::Info("TouchComponent OnPointerUp: " + name());
    onPointerUpEvent.Invoke();
}

void TouchDownEnter::OnPointerDown(eng::PointerEventData&) { ClickEventDown.Invoke(); }

// Tied to leaving, not to letting go, and fires even if no press came before.
void TouchDownEnter::OnPointerExit(eng::PointerEventData&) { ClickEventUp.Invoke(); }

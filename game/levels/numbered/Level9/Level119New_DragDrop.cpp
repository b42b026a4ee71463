/*
 * Carries a loose piece with the finger and retires it on release, wherever it is dropped: it
 * slides out, its touch goes off, and the Removed override passes its bridge to the controller,
 * which takes it off that screen's list.
 */
#include "Level119New_DragDrop.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119New_DragDrop::Pressed);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119New_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119New_DragDrop::OnUp);
}

void Level119New_DragDrop::Pressed() { LevelScript::PickSound(); }

void Level119New_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level119New_DragDrop::OnUp() {
    LevelScript::PutSound();
    SlideOut(*transform());
    if (touch) touch->ActiveFalse();
    // The controller finds the piece by this pointer, so the touch found in Start must be the same
    // object its list holds, or the piece is not counted off.
    Removed(touch.get());
}

void Level119New_DragDropPhase3::Removed(TouchSpriteRenderer* bridge) {
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowPhase4(bridge);
}

void Level119New_DragDropPhase4::Pressed() {
    Level119New_DragDrop::Pressed();
    eng::Tween::ScaleTo(*transform(), 1.2f, 0.2f);
}

void Level119New_DragDropPhase4::Removed(TouchSpriteRenderer* bridge) {
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->EndOrgar(bridge);
}

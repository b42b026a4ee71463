/*
 * Adds the upward push and the change of layer to the shared leg tool; the two subclasses differ
 * just in which step Next asks for.
 */
#include "Level119New_ToolPhase4.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_ToolPhase4::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    Level119New_LegTool::Start();
}

void Level119New_ToolPhase4::Pressed() {
    LevelScript::PickSound();
    // Layer -6 lies behind the body, which is drawn at -4; Released brings the tool back to 0.
    if (render) render->SetSortingOrder(kLayerHeld);
}

void Level119New_ToolPhase4::HandleLeg(size_t index) {
    // kOutX serves as a height here: the leg's local y ends at 14.5, its x unchanged.
    eng::Tween::LocalMoveY(*trfLegs[index], kOutX, 0.5f);
    LevelScript::PutSound();
}

void Level119New_ToolPhase4::Released() {
    if (render) render->SetSortingOrder(0);
}

void Level119New_ToolPhase4::Finish() {
    SlideOut(*transform());
    Next();
}

void Level119New_ToolPhase4_1::Next() {
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowScissorsPhase4();
}

void Level119New_ToolPhase4_2::Next() {
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowPhase5();
}

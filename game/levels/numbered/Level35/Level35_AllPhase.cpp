/*
 * Runs the kitchen's screen changes and the scripts for washing and slicing. Items handle their
 * own dragging and, when finished, pass their touch to the controller, which slides to the next
 * screen once that screen's list is complete. Washing is timed every frame and only unlocks the
 * drop. Slicing is a handshake: the item arms the knife, a tap starts the animation, and the
 * animation's events call back into the knife and through it the item.
 */
#include "Level35_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/LevelScript.h"

namespace {

// Measures in x and y only, with half as the reach to either side. For {1.88, 1.0}, an item 1.5 to
// the right and 0.9 below is inside, while one 1.2 below is outside.
bool Within(eng::Vector3 a, eng::Vector3 b, eng::Vector2 half) {
    return LevelScript::Reach{.half = half}.Holds({a.x, a.y}, {b.x, b.y});
}

}  // namespace

// ---- the screens ----

void Level35_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase1, touch)) Slide(trfPhase1.get(), trfPhase2.get(), true);
}
void Level35_AllPhase::EndPhase2(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase2, touch)) Slide(trfPhase2.get(), trfPhase3.get(), false);
}
void Level35_AllPhase::EndPhase3(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase3, touch)) Slide(trfPhase3.get(), trfPhase4.get(), false);
}

// The old screen is hidden once it has left, and the new one stops at the centre. Only the change
// from screen 1 asks for the new background colour.
void Level35_AllPhase::Slide(eng::Transform* out, eng::Transform* in, bool colour) {
    LevelScript::Slide(out, in, {.out = {.to = 14.5f, .hideAtEnd = true}, .in = {.to = 0}});
    if (colour && cam) {
        eng::Camera* c = cam.get();
        // Starts from whatever the background is at that moment and takes one second.
        eng::Tween::To([c] { return c->backgroundColor; }, [c](eng::Color v) { c->backgroundColor = v; }, colPhase2,
                       1)
            .SetLink(*gameObject());
    }
}

// ---- an item to wash ----

void Level35_Phase2_Dao::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level35_Phase2_Dao::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level35_Phase2_Dao::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level35_Phase2_Dao::OnUp);
    }
    Action = false;
}

// Runs whether or not the item is held, so one left under the tap keeps washing. Time adds up over
// visits: 0.4 s now and 0.6 s later is enough. A sliding screen carries item and water together,
// so their distance doesn't change.
void Level35_Phase2_Dao::Update() {
    if (Action || !trfWater) return;
    const bool under = Within(transform()->position(), trfWater->position(), kUnderWater);
    if (under) TimeWater -= eng::Time::deltaTime();
    if (anim) anim->SetEnabled(under);
    if (TimeWater > 0) return;
    for (auto* stain : {renderDirty.get(), renderLeef.get()}) {
        if (!stain) continue;
        // Raised above the item's own order of 2, so the stains stay visible once they no longer
        // move with it.
        stain->SetSortingOrder(5);
        stain->transform()->SetParent(trfWater.get(), true);
    }
    // Unlocks the drop in OnUp and ends the work in Update, so the stains are handed over once.
    Action = true;
}

void Level35_Phase2_Dao::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
    if (render) render->SetSortingOrder(2);
    if (trfHand) trfHand->gameObject()->SetActive(false);
}

void Level35_Phase2_Dao::OnDrag() { LevelScript::Follow(*transform()); }

void Level35_Phase2_Dao::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::PutSound(clipPut);
    // An unwashed or misplaced item stays where it was let go, unlike the one on the slicing
    // screen. That is what lets it lie under the water.
    if (Action && trfDrop && Within(transform()->position(), trfDrop->position(), kPlaceReach)) {
        eng::Tween::LocalMoveTo(*transform(), posDrop, LevelScript::kStepTime);
        if (touch) touch->ActiveFalse();
        if (Level35) Level35->EndPhase2(touch.get());
    }
    if (trfHand) trfHand->gameObject()->SetActive(true);
}

// ---- the knife ----

void Level35_Knife::Start() {
    // The two flags form a small cycle. CanPlaced alone means the board is free, CanCut alone
    // means an item waits for the knife, and neither means a slice is running.
    CanCut = false;
    CanPlaced = true;
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level35_Knife::OnDown);
}

void Level35_Knife::OnDown() {
    if (!dao || !CanCut) return;
    // Cleared before the trigger, so a second tap during the slice is ignored.
    CanCut = false;
    if (anim) anim->SetTrigger("OnSlice");
}

void Level35_Knife::ResetKnife() {
    CanCut = false;
    CanPlaced = true;
}

void Level35_Knife::OnSlice() {
    if (dao) dao->OnSlice();
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(4);
}

// Animation events find methods by these strings, so a renamed event must be changed here and in
// the scene.
void Level35_Knife::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnSlice", &Level35_Knife::OnSlice);
    m.Add("ResetKnife", &Level35_Knife::ResetKnife);
}

// ---- an item to slice ----

void Level35_Phase3_Dao::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level35_Phase3_Dao::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level35_Phase3_Dao::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level35_Phase3_Dao::OnUp);
    }
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level35_Phase3_Dao::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
}

void Level35_Phase3_Dao::OnDrag() { LevelScript::Follow(*transform()); }

void Level35_Phase3_Dao::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::PutSound(clipPut);
    // CanPlaced keeps a second item off a board that is in use. Any failed condition sends the
    // item home.
    if (trfDrop && Knife && Knife->CanPlaced && Within(transform()->position(), trfDrop->position(), kBoardReach)) {
        Knife->CanCut = true;
        Knife->CanPlaced = false;
        if (touch) touch->ActiveFalse();
        // A world-space move, because the target is the board's world position.
        eng::Tween::MoveTo(*transform(), trfDrop->position(), LevelScript::kStepTime);
        return;
    }
    LevelScript::Return(*transform(), posBegin);
}

// Called by way of the knife, halfway through its animation. Swaps the whole item for its slices
// in one frame.
void Level35_Phase3_Dao::OnSlice() {
    for (const auto& slice : trfActive)
        if (slice) slice->SetActive(true);
    gameObject()->SetActive(false);
}

/*
 * Drives two separate tap mechanics. A tomato dropped on a free board takes it and hands itself to
 * the knife; a tap then starts the slice, and the animation calls back into the knife by method
 * name to finish the tomato and free the board. CanCut and CanPlaced carry that cycle. The burger
 * parts share one queue: a tap is checked against its front, and only an accepted tap advances it.
 */
#include "Level4_Knife.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/LevelScript.h"

// ---- the knife ----

void Level4_Knife::Start() {
    CanCut = false;
    CanPlaced = true;
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level4_Knife::OnDown);
}

void Level4_Knife::OnDown() {
    // CanCut drops on the first accepted tap, so further taps during the slice do nothing until
    // another tomato lands.
    if (!tomato || !CanCut) return;
    tomato->gameObject()->SetActive(false);
    CanCut = false;
    // A tomato named Roma would fire the trigger OnSliceRoma, so an object's name and the
    // animator's trigger must change together.
    if (anim) anim->SetTrigger("OnSlice" + tomato->name());
}

void Level4_Knife::ResetKnife() {
    CanCut = false;
    CanPlaced = true;
}

void Level4_Knife::OnSlice() {
    if (tomato) tomato->OnDone();
}

void Level4_Knife::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnSlice", &Level4_Knife::OnSlice);
    m.Add("ResetKnife", &Level4_Knife::ResetKnife);
}

// ---- a tomato ----

void Level4_Tomato::Start() { StartConcrete(); }

void Level4_Tomato::OnUpTrue() {
    // Checked before anything changes, so a refused tomato goes home with the knife's state
    // untouched.
    if (!knife || !knife->CanPlaced) {
        OnUpFalse();
        return;
    }
    SetOrder(LayerDrop);
    SlotTween(LevelScript::kStepTime);
    SwitchTouchOff();
    ApplyDeactive();
    knife->tomato = this;
    knife->CanCut = true;
    knife->CanPlaced = false;
    Moved()->SetLocalEulerAngles({0, 0, rotate});
}

void Level4_Tomato::OnUpFalse() { Return(LevelScript::kStepTime); }

void Level4_Tomato::OnDone() {
    eventDone.Invoke();
    for (const auto& slice : trfOnDone)
        if (slice) slice->SetActive(true);
    gameObject()->SetActive(false);
    Done();
}

// ---- the order ----

bool Level4_Phase3::OnCheck(const TouchItemByOrderLevel4* item) const {
    return !order.empty() && order.front().get() == item;
}

void Level4_Phase3::OnNext() {
    if (!order.empty()) order.pop_front();
}

void TouchItemByOrderLevel4::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItemByOrderLevel4::OnDown);
}

bool TouchItemByOrderLevel4::InTurn() {
    // A missing phase counts as out of turn, so callers may use level4_Phase3 without a check once
    // this returns true.
    if (level4_Phase3 && level4_Phase3->OnCheck(this)) return true;
    LevelScript::Angry();
    return false;
}

void TouchItemByOrderLevel4_Animator::OnDown() {
    if (!InTurn()) return;
    level4_Phase3->OnNext();
    if (anim) anim->SetTrigger("OnTrigger");
    if (touch) touch->ActiveFalse();
    Done();
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}

void TouchItemByOrderLevel4_Animator::OnEvent() {
    if (trfSot) trfSot->SetActive(true);
    LevelScript::PutSound();
}

void TouchItemByOrderLevel4_Animator::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnEvent", &TouchItemByOrderLevel4_Animator::OnEvent);
}

void TouchItemByOrderLevel4_Normal::OnDown() {
    if (!InTurn()) return;
    level4_Phase3->OnNext();
    if (!trfMoves.empty() && !posEnds.empty()) {
        if (eng::GameObject* piece = trfMoves.front().get()) {
            const float end = posEnds.front();
            piece->SetActive(true);
            piece->transform()->SetPosition({0, kDropFrom, piece->transform()->position().z});
            // The time follows from the distance: a piece ending at y -3 falls 5 units in 0.5 s.
            // An end above 2 would make the duration negative.
            eng::Tween::MoveY(*piece->transform(), end, (kDropFrom - end) / kFallSpeed).SetEase(eng::Ease::InQuad);
        }
        if (!trfHides.empty()) {
            if (trfHides.front()) trfHides.front()->SetActive(false);
            trfHides.pop_front();
        }
        // Popped even when the piece was null, to keep heights matched to pieces.
        trfMoves.pop_front();
        posEnds.pop_front();
        if (trfMoves.empty()) {
            if (touch) touch->ActiveFalse();
            Done();
        }
    }
    LevelScript::PutSound();
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}

// ---- the beef ----

void Level4_Beef::PlaySoundBeef() {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(3);
}

void Level4_Beef::RegisterMethods(eng::MethodTable& m) { m.Add("PlaySoundBeef", &Level4_Beef::PlaySoundBeef); }

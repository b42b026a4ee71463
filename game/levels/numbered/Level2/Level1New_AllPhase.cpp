/*
 * Takes a sandwich level from its toasting step through a series of trays to the outro. Two lists
 * of touch bridges hold the slices still to be moved, and emptying one starts what follows: first
 * the lever goes down, later the second screen slides in. Waits are delayed calls linked to this
 * component. The tray methods just exchange one tray for another, so their order rests with the
 * callers.
 */
#include "Level1New_AllPhase.h"

#include "Level1New_DragDrop.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Remove(TouchList::Touches& list, TouchSpriteRenderer* touch) {
    // Compares by address; a touch that is not in the list changes nothing.
    std::erase_if(list, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
}
}  // namespace

void Level1New_AllPhase::Start() { TriggerTutorial(); }

void Level1New_AllPhase::Swap(eng::Transform* out, eng::Transform* in) { LevelScript::Slide(out, in); }

void Level1New_AllPhase::TriggerTutorial() {
    // Bread waiting to go in comes before toast waiting to come out, so the hint follows the order
    // of play.
    const TouchList::Touches& list = !touchBreadToMachines.empty() ? touchBreadToMachines : touchMachineToBreads;
    if (list.empty() || !list.front()) return;
    if (auto* item = list.front()->GetComponent<Level1New_DragDrop>()) item->StartPulse();
}

void Level1New_AllPhase::BreadToMachine(TouchSpriteRenderer* touch) {
    Remove(touchBreadToMachines, touch);
    if (!touchBreadToMachines.empty())
        TriggerTutorial();
    else
        OnLever();
}

void Level1New_AllPhase::OnLever() {
    if (touchLever) {
        eng::Transform& lever = *touchLever->transform();
        eng::Tween::LocalMoveTo(lever, {3.75f, 0.06f, 0}, 0.2f);
        eng::Tween::LocalRotateTo(lever, {0, 0, -23.07f}, 0.2f).OnComplete([this] {
            // The toasting second starts when the lever has finished turning, 0.2 s after the last
            // slice went in.
            eng::Tween::DelayedCall(1.0f, [this] { LeverUp(); }).SetLink(*this);
        });
    }
    // The move is relative, so each slice keeps its own height. LeverUp adds the same distance
    // back, which returns it to where it began.
    for (const auto& slice : touchMachineToBreads)
        if (slice) eng::Tween::MoveY(*slice->transform(), -kToastDrop, 0.2f).SetRelative();
}

void Level1New_AllPhase::LeverUp() {
    if (touchLever) {
        eng::Transform& lever = *touchLever->transform();
        // The next hint waits until the lever is up, by which time the slices have been made
        // touchable.
        eng::Tween::LocalMoveTo(lever, {3.31f, 2.02f, 0}, 0.2f).OnComplete([this] { TriggerTutorial(); });
        eng::Tween::LocalRotateTo(lever, {0, 0, 0}, 0.2f);
    }
    for (const auto& slice : touchMachineToBreads) {
        if (!slice) continue;
        if (auto* look = slice->GetComponent<eng::SpriteRenderer>()) look->SetSprite(sprBreadDone);
        eng::Tween::MoveY(*slice->transform(), kToastDrop, 0.2f).SetRelative();
        slice->ActiveTrue();
    }
    LevelScript::Effect(ting);
}

void Level1New_AllPhase::MachineToBread(TouchSpriteRenderer* touch) {
    // The slice is removed first so that the hint goes to one that is still in the machine.
    Remove(touchMachineToBreads, touch);
    TriggerTutorial();
    if (!touchMachineToBreads.empty()) return;
    eng::Tween::DelayedCall(1.0f, [this] { Swap(trfPhase1.get(), trfPhase2.get()); }).SetLink(*this);
}

void Level1New_AllPhase::ShowMeat() { Swap(trfDiskSalad.get(), trfDiskMeat.get()); }
void Level1New_AllPhase::ShowCheese() { Swap(trfDiskMeat.get(), trfDiskCheese.get()); }
void Level1New_AllPhase::ShowTomato() { Swap(trfDiskCheese.get(), trfDiskTomato.get()); }
void Level1New_AllPhase::ShowMayonnaise() { Swap(trfDiskTomato.get(), trfMayonnaise.get()); }
void Level1New_AllPhase::ShowBread() { Swap(trfMayonnaise.get(), trfDiskBread.get()); }
void Level1New_AllPhase::ShowVegeta() { Swap(trfDiskSandwick.get(), trfDiskVegeta.get()); }

void Level1New_AllPhase::ShowPhase3() {
    eng::Tween::DelayedCall(1.0f, [this] { Swap(trfPhase2.get(), trfPhase3.get()); }).SetLink(*this);
}

void Level1New_AllPhase::ShowLib(TouchSpriteRenderer* touch) {
    Remove(touchVegetas, touch);
    // The lid tray comes only after the last vegetable; earlier calls just shorten the list.
    if (touchVegetas.empty()) Swap(trfDiskVegeta.get(), trfLib.get());
}

void Level1New_AllPhase::ShowOutro() {
    eng::Tween::DelayedCall(1.0f, [this] {
        // The level is reported done when the outro's incoming slide has ended, not when it
        // starts.
        LevelScript::Slide(trfPhase3.get(), trfOutro.get()).in.OnComplete([this] {
            LevelScript::Effect(happy);
            Done();
        }).SetLink(*this);
    }).SetLink(*this);
}

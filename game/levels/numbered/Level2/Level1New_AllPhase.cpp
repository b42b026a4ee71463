#include "Level1New_AllPhase.h"

#include <algorithm>

#include "Level1New_DragDrop.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using TouchList = std::vector<eng::Ref<TouchSpriteRenderer>>;
void Remove(TouchList& list, TouchSpriteRenderer* touch) {
    auto it = std::find_if(list.begin(), list.end(), [touch](const eng::Ref<TouchSpriteRenderer>& t) {
        return t.get() == touch;
    });
    if (it != list.end()) list.erase(it);
}
void PlayFx(const eng::AudioClipPtr& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
}  // namespace

void Level1New_AllPhase::Start() { TriggerTutorial(); }

void Level1New_AllPhase::Swap(eng::Transform* out, eng::Transform* in) {
    if (out) eng::Tween::MoveX(*out, kOutX, kSlide);
    if (in) eng::Tween::MoveX(*in, 0.0f, kSlide);
}

void Level1New_AllPhase::TriggerTutorial() {
    const TouchList& list = !touchBreadToMachines.empty() ? touchBreadToMachines : touchMachineToBreads;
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
            eng::Tween::DelayedCall(1.0f, [this] { LeverUp(); }).SetLink(*this);
        });
    }
    for (const auto& slice : touchMachineToBreads)
        if (slice) eng::Tween::MoveY(*slice->transform(), -kToastDrop, 0.2f).SetRelative();
}

void Level1New_AllPhase::LeverUp() {
    if (touchLever) {
        eng::Transform& lever = *touchLever->transform();
        eng::Tween::LocalMoveTo(lever, {3.31f, 2.02f, 0}, 0.2f).OnComplete([this] { TriggerTutorial(); });
        eng::Tween::LocalRotateTo(lever, {0, 0, 0}, 0.2f);
    }
    for (const auto& slice : touchMachineToBreads) {
        if (!slice) continue;
        if (auto* look = slice->GetComponent<eng::SpriteRenderer>()) look->SetSprite(sprBreadDone);
        eng::Tween::MoveY(*slice->transform(), kToastDrop, 0.2f).SetRelative();
        slice->ActiveTrue();
    }
    PlayFx(ting);
}

void Level1New_AllPhase::MachineToBread(TouchSpriteRenderer* touch) {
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
    if (touchVegetas.empty()) Swap(trfDiskVegeta.get(), trfLib.get());
}

void Level1New_AllPhase::ShowOutro() {
    eng::Tween::DelayedCall(1.0f, [this] {
        if (trfPhase3) eng::Tween::MoveX(*trfPhase3, kOutX, kSlide);
        if (!trfOutro) return;
        eng::Tween::MoveX(*trfOutro, 0.0f, kSlide).OnComplete([this] {
            PlayFx(happy);
            Done();
        }).SetLink(*this);
    }).SetLink(*this);
}

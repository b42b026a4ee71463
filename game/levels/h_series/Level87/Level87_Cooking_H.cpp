/*
 * Runs the cooking of the rice as five components that open each other's next step through public
 * flags, with no controller above them. The full water sets the pot's isWater, the pot landing in
 * the cooker sets isRiceInside, the lid landing sets isLidOn, and the cooker's button checks the
 * last two before it starts. When the cooker finishes it wakes the lid, whose next press calls
 * DoneRice on the pot and so opens the pot's last drop. Drops are judged on release, against the
 * flags as they stand at that moment.
 */
#include "Level87_Cooking_H.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the renderer's whole game object, so whatever else sits on that object goes with it.
void Show(const eng::Ref<eng::SpriteRenderer>& render, bool shown) {
    if (render) render->gameObject()->SetActive(shown);
}
void Love(const eng::Ref<EmojiControl>& emoji) {
    if (emoji) emoji->OnLove();
}
void PlayClip(const eng::AudioClipPtr& clip) {
    if (SoundManager* sm = SoundManager::Instance.get(); sm && clip) sm->PlayFx(clip);
}

}  // namespace

// ---- the pot ----

void Level87_Rice_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_Rice_H::OnDown, &Level87_Rice_H::OnDrag, &Level87_Rice_H::OnUp);
    // The resting orders are read before a press raises them; a drop in the sink puts them back.
    resetLayerCooker = renderCooker ? renderCooker->sortingOrder() : 0;
    resetLayerWater = renderWater ? renderWater->sortingOrder() : 0;
}

void Level87_Rice_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(renderCooker.get(), LayerDragRice);
    DragH::SetOrder(renderWater.get(), LayerDragWater);
    // Lifting the full pot shuts the tap here, because the button ignores presses while the pot is
    // out of the sink.
    if (isWater && buttonWater) buttonWater->DisableWater();
}

void Level87_Rice_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_Rice_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    const auto hits = [this](const eng::Ref<eng::Transform>& place) {
        return place && DragH::BoxRule(*transform(), *place, distanceX, distanceY, DragH::Space::Local);
    };
    // isDoneCook splits the drops: until it is set the sink and the cooker can take the pot,
    // afterwards just trfDropThot. An unset place counts as a miss.
    if (!isDoneCook && hits(trfDropSink)) {
        DragH::SnapOnto(*transform(), *trfDropSink, DragH::Snap::WorldGoal);
        DragH::SetOrder(renderCooker.get(), resetLayerCooker);
        DragH::SetOrder(renderWater.get(), resetLayerWater);
    }
    if (isWater && !isDoneCook && hits(trfDropElectric)) {
        DragH::SnapOnto(*transform(), *trfDropElectric, DragH::Snap::WorldGoal);
        // Keeps the pot from being grabbed while it cooks; DoneRice turns the collider back on.
        if (col) col->SetEnabled(false);
        DragH::SetOrder(renderCooker.get(), LayerDropRice);
        DragH::SetOrder(renderWater.get(), LayerDropWater);
        if (_electricCooker) _electricCooker->isRiceInside = true;
    }
    if (isDoneCook && hits(trfDropThot)) {
        DragH::SnapOnto(*transform(), *trfDropThot, DragH::Snap::WorldGoal);
        if (col) col->SetEnabled(false);
        DragH::SetOrder(renderCooker.get(), LayerDropRice);
        Love(emoji);
        Done();
    }
}

// Tells a pot that has settled on the sink from one merely near it, as the drop box is far wider
// by default. An offset of (0.01, 0.01) is about 0.014 away and passes; (0.02, 0.01) is about
// 0.022 and fails.
bool Level87_Rice_H::IsPositionWaterSink() const {
    if (!trfDropSink) return false;
    return eng::Vector2::Distance(DragH::PosOf(*transform(), DragH::Space::Local),
                                  DragH::PosOf(*trfDropSink, DragH::Space::Local)) <= 0.02f;
}

// Called by the lid's press after the cooking. The flag closes the sink and cooker drops and opens
// the last one; the collider has to come back on because the drop into the cooker switched it off.
void Level87_Rice_H::DoneRice() {
    isDoneCook = true;
    if (col) col->SetEnabled(true);
    Show(vfxSmokeRice, true);
    Show(renderWater, false);
}

// ---- the tap's button ----

void Level87_Button_H::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level87_Button_H::OnDown);
    Look(false);
}

void Level87_Button_H::Look(bool on) {
    Show(renderOff, !on);
    Show(renderOn, on);
    Show(tapWater, on);
}

void Level87_Button_H::OnDown() {
    // Guards closing as well as opening, so DisableWater exists for the pot to shut the tap
    // without this check.
    if (!_rice || !_rice->IsPositionWaterSink()) return;
    const bool full = waterRice && waterRice->hasWater;
    if (OnOff) {
        Look(false);
        OnOff = false;
        // Until the water is full the animator is left alone, so closing the tap early does not
        // set its "on" bool. Reopening then goes through OnWater again, which repeats what is
        // already switched on.
        if (full) waterRice->StopWater();
        Show(soundWater, false);
        return;
    }
    Look(true);
    if (full) waterRice->RunWater();
    else if (waterRice) waterRice->OnWater();
    OnOff = true;
    Show(soundWater, true);
}

void Level87_Button_H::DisableWater() {
    Look(false);
    OnOff = false;
    if (waterRice) waterRice->StopWater();
    Show(soundWater, false);
}

// ---- the water in the pot ----

void Level87_WaterRice_H::RegisterMethods(eng::MethodTable& m) {
    // The clip finds the method by this text, so renaming the method must leave the string as it
    // is.
    m.Add("OnWashRice", &Level87_WaterRice_H::OnWashRice);
}

void Level87_WaterRice_H::Start() {
    Show(render, false);
    animator = GetComponent<eng::Animator>();
    // Held off so that the filling does not play before OnWater enables it.
    if (animator) animator->SetEnabled(false);
    hasWater = false;
}

void Level87_WaterRice_H::OnWater() {
    Show(render, true);
    if (animator) animator->SetEnabled(true);
}

void Level87_WaterRice_H::OnWashRice() {
    // From here the button drives the clip's bool instead of starting the filling, and the pot may
    // go into the cooker.
    hasWater = true;
    if (rice) rice->isWater = true;
}

void Level87_WaterRice_H::RunWater() {
    if (animator) animator->SetBool("on", false);
}

void Level87_WaterRice_H::StopWater() {
    if (animator) animator->SetBool("on", true);
}

// ---- the cooker ----

void Level87_ElectricCooker_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("CountDown", &Level87_ElectricCooker_H::CountDown);
    m.Add("OnCook", &Level87_ElectricCooker_H::OnCook);
    m.Add("PlayAudioCountDown", &Level87_ElectricCooker_H::PlayAudioCountDown);
}

void Level87_ElectricCooker_H::Start() {
    anim = GetComponent<eng::Animator>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level87_ElectricCooker_H::OnDown);
    Show(vfxSmoke, false);
    if (anim) anim->SetEnabled(false);
}

void Level87_ElectricCooker_H::OnDown() {
    // isClick makes the start a one-time event: a second press would restart the boiling and the
    // timer.
    if (!isLidOn || !isRiceInside || isClick) return;
    PlayClip(clipPick);
    if (renderButton && _btnCooking) renderButton->SetSprite(_btnCooking);
    Show(vfxSmoke, true);
    Show(clipBoiling, true);
    isCooking = true;
    // With nothing left to wait for, no report may come to end the cooking, so a timer does. The
    // callback checks again because a CookDone call within the 2 s finishes at once, even for an
    // object not in the list.
    if (listTask.empty() && !cookDone)
        emptyListFinish_ = DelayH::After(*this, kEmptyListFinish, [](Level87_ElectricCooker_H& cooker) {
            if (cooker.listTask.empty() && !cooker.cookDone) cooker.Finish();
        });
    Love(emoji);
    isClick = true;
}

// Reports made before the cooking just shorten the list. With two tasks, one reported before the
// press and one 5 s after it, the second report calls Finish. A null obj matches no entry, not
// even an unset one.
void Level87_ElectricCooker_H::CookDone(eng::GameObject* obj) {
    listTask.erase(std::remove_if(listTask.begin(), listTask.end(),
                                  [obj](const eng::Ref<eng::GameObject>& t) { return obj && t.get() == obj; }),
                   listTask.end());
    if (isCooking && listTask.empty() && !cookDone) Finish();
}

// Has no guard of its own; both callers test cookDone first.
void Level87_ElectricCooker_H::Finish() {
    if (_lid) _lid->ActiveTouch();
    if (renderButton && _btnDone) renderButton->SetSprite(_btnDone);
    Show(clipBoiling, false);
    PlayAudioCountDown();
    Done();
    cookDone = true;
}

void Level87_ElectricCooker_H::CountDown() {
    if (anim) anim->SetEnabled(true);
}

void Level87_ElectricCooker_H::PlayAudioCountDown() { PlayClip(clipCountDown); }

// ---- the cooker's lid ----

void Level87_LidCooker_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_LidCooker_H::OnDown, &Level87_LidCooker_H::OnDrag,
                     &Level87_LidCooker_H::OnUp);
    reserLayer = render ? render->sortingOrder() : 0;
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
}

void Level87_LidCooker_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
    if (!isDoneCook) return;
    // The rice is uncovered at the press, before the lid has been dragged anywhere.
    if (_rice) _rice->DoneRice();
    Show(vfxSmoke, false);
}

void Level87_LidCooker_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_LidCooker_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    const bool fits = !isDoneCook && _electricCooker && _electricCooker->isRiceInside && trfDrop &&
                      DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World);
    if (fits) {
        DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
        DragH::SetOrder(render.get(), LayerDrop);
        _electricCooker->isLidOn = true;
        // The lid stays locked on the cooker until ActiveTouch.
        if (touch) touch->ActiveFalse();
    } else {
        eng::Ref<eng::SpriteRenderer> r = render;
        const int order = reserLayer;
        // The lid keeps its drag order while it flies back and drops to the resting one on
        // arrival. The callback holds the renderer and the order by value, so it does not use the
        // lid itself.
        eng::Tween::LocalMoveTo(*transform(), {beginPos.x, beginPos.y, 0}, DragH::kSnapTime).OnComplete([r, order] {
            if (r) r->SetSortingOrder(order);
        });
    }
    if (!isDoneCook) return;
    eng::Tween::LocalMoveTo(*transform(), {beginPos.x, beginPos.y, 0}, DragH::kSnapTime);
    DragH::SetOrder(render.get(), reserLayer);
    if (reported_) return;
    reported_ = true;
    Done();
}

// The flag must come with the touch: without it the freed lid could snap back onto the cooker
// instead of uncovering the rice.
void Level87_LidCooker_H::ActiveTouch() {
    isDoneCook = true;
    if (touch) touch->ActiveTrue();
}

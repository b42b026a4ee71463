/*
 * Runs the sink through flags that the plug, the tap's button, the water and the vegetables read
 * from one another. Seating the plug locks it and sets canWater, which the button checks before it
 * does anything; stopping the tap unlocks the plug. The water marks waterFull on the plug, and
 * lifting the plug while that is set starts the drain. Washing sets isWashed on a vegetable, which
 * changes its drop target from the sink to the board, and the board holds one vegetable.
 */
#include "Level92_Sink_H.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

namespace {

void ShowSink(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void PlaySinkClip(const eng::AudioClipPtr& clip) {
    if (SoundManager* sm = SoundManager::Instance.get(); sm && clip) sm->PlayFx(clip);
}
// A missing area counts as outside, so an unwired target takes no drop.
bool InSinkBox(const eng::Transform& item, const eng::Transform* area, float halfX, float halfY) {
    return area && DragH::BoxRule(item, *area, halfX, halfY, DragH::Space::World);
}
// Switching off first makes an effect that is already active go through activation again;
// SetActive(true) alone would change nothing on it.
void Restart(const eng::Ref<eng::GameObject>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

// ---- a vegetable ----

void Level92_Vegetable_H::RegisterMethods(eng::MethodTable& m) { m.Add("DisableVG", &Level92_Vegetable_H::DisableVG); }

void Level92_Vegetable_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_Vegetable_H::OnDown, &Level92_Vegetable_H::OnDrag,
                     &Level92_Vegetable_H::OnUp);
    isWashed = false;
    // Without a skin renderer there is nothing to peel, so the vegetable starts as peeled.
    isPeeled = !renderPeel;
}

// Dirt and skin go one order above the clean sprite so they cover it: with the default LayerDrag
// of 20 the clean sprite gets 20 and both covers 21.
void Level92_Vegetable_H::SetOrders(int order) {
    DragH::SetOrder(renderClean.get(), order);
    DragH::SetOrder(renderDirty.get(), order + 1);
    DragH::SetOrder(renderPeel.get(), order + 1);
}

void Level92_Vegetable_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    SetOrders(LayerDrag);
    // Lifting the vegetable that holds the board frees it at once, so OnUp can claim it again. The
    // identity check keeps a washed vegetable lying elsewhere from emptying a board it does not
    // hold.
    if (isWashed && _thot && _thot->isHasItem && _thot->_vegetable.get() == this) _thot->SetEmpty();
}

void Level92_Vegetable_H::OnDrag() { DragH::Follow(*transform()); }

void Level92_Vegetable_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    SetOrders(isWashed ? LayerDrag : LayerDrop);
    // The drop is tested against the area around trfSink, but the vegetable slides to its own
    // _trfTrueSink, the point OnWash measures from.
    if (!isWashed && _trfTrueSink && InSinkBox(*transform(), trfSink.get(), distanceSinkX, distanceSinkY)) {
        DragH::SnapOnto(*transform(), *_trfTrueSink, DragH::Snap::WorldGoal);
        return;
    }
    const bool boardFree = _thot && !_thot->isHasItem && !_thot->_vegetable;
    if (isWashed && boardFree && _trfTrueThot && InSinkBox(*transform(), trfThot.get(), distanceThotX, distanceThotY)) {
        DragH::SnapOnto(*transform(), *_trfTrueThot, DragH::Snap::WorldGoal);
        eng::Tween::RotateTo(*transform(), {0, 0, rotateThot}, DragH::kTurnTime);
        // The board is claimed on release, not at the end of the slide, so a second vegetable
        // dropped meanwhile finds it taken.
        _thot->SetHasItem(this);
    }
}

void Level92_Vegetable_H::OnWash() {
    if (isWashed || !_trfTrueSink) return;
    const eng::Vector3 p = transform()->position(), s = _trfTrueSink->position();
    // Only x and y count, so a difference in depth does not matter. An offset of 0.05 on both axes
    // is about 0.07 away and is washed; 0.1 on both is about 0.14 and is not.
    if (eng::Vector2::Distance({p.x, p.y}, {s.x, s.y}) > kWashReach) return;
    // Set before the fade, so a repeated call returns early and the board accepts the vegetable
    // while its dirt is still fading.
    isWashed = true;
    if (!renderDirty) return;
    eng::Ref<eng::SpriteRenderer> dirt = renderDirty;
    eng::Ref<Level92_Vegetable_H> self(this);
    eng::Tween::FadeTo(*renderDirty, 0, kWashTime).OnComplete([dirt, self] {
        if (dirt) dirt->gameObject()->SetActive(false);
        if (self) self->PlayVFX();
    });
}

void Level92_Vegetable_H::PlayVFX() { Restart(psDone); }

void Level92_Vegetable_H::PlaySoundDone() { PlaySinkClip(clipDone); }

void Level92_Vegetable_H::OnHide() {
    if (renderClean) eng::Tween::FadeTo(*renderClean, 0, kHideTime).SetEase(eng::Ease::Linear);
    // The delay equals the fade's length, so the object goes inactive as the sprite reaches zero.
    // Invoke finds the method by the name given in RegisterMethods; the two strings must match.
    Invoke("DisableVG", kHideTime);
}

void Level92_Vegetable_H::DisableVG() { gameObject()->SetActive(false); }

// ---- the plug ----

void Level92_Lid_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_Lid_H::OnDown, &Level92_Lid_H::OnDrag, &Level92_Lid_H::OnUp);
    canMove = true;
}

void Level92_Lid_H::OnDown() {
    if (!canMove) return;
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
    // WaterOff clears waterFull right away, so the release ending this same drag can seat the plug
    // again.
    if (waterFull && level92_Water_H) level92_Water_H->WaterOff();
    canWater = false;
}

void Level92_Lid_H::OnDrag() {
    if (canMove) DragH::Follow(*transform(), DragH::Aim::Raised);
}

void Level92_Lid_H::OnUp() {
    if (!canMove) return;
    DragH::OnRelease(*transform(), {}, clipPut);
    if (waterFull || !InSinkBox(*transform(), trfDrop.get(), distanceX, distanceY)) return;
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    // The plug stays fixed from here until the button's stopping tap sets canMove again, so it
    // cannot be pulled while the tap runs.
    canMove = false;
    canWater = true;
}

// ---- the tap's button ----

void Level92_ButtonWater_H::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level92_ButtonWater_H::OnDown);
    Look(false);
}

void Level92_ButtonWater_H::Look(bool on) {
    if (renderOff) renderOff->SetEnabled(!on);
    if (renderOn) renderOn->SetEnabled(on);
    ShowSink(tapWater, on);
}

void Level92_ButtonWater_H::OnDown() {
    if (!level92_Lid_H || !level92_Lid_H->canWater) return;
    const bool full = level92_Lid_H->waterFull;
    if (!OnOff) {
        Look(true);
        if (water_H) {
            if (full) {
                water_H->SwitchTapWater(false);
            } else {
                // The end of a drain leaves this object inactive, so it is activated before its
                // fade-in starts. A sink that is already full skips this and only switches the
                // animator.
                water_H->gameObject()->SetActive(true);
                water_H->WaterOn();
            }
        }
        OnOff = true;
        ShowSink(soundWater, true);
        return;
    }
    Look(false);
    if (full && water_H) water_H->SwitchTapWater(true);
    level92_Lid_H->canMove = true;
    OnOff = false;
    ShowSink(soundWater, false);
}

// ---- the water ----

void Level92_Water_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("SetFullWater", &Level92_Water_H::SetFullWater);
    m.Add("WashVegetable", &Level92_Water_H::WashVegetable);
    m.Add("TrackDoneWater", &Level92_Water_H::TrackDoneWater);
}

void Level92_Water_H::WaterOn() {
    if (render) eng::Tween::FadeTo(*render, 1, kInTime);
    if (waterFx)
        if (auto* fx = waterFx->GetComponent<eng::SpriteRenderer>()) eng::Tween::FadeTo(*fx, 1, kInTime);
}

void Level92_Water_H::SwitchTapWater(bool active) {
    if (animator) animator->SetBool("tap_off", active);
}

void Level92_Water_H::WaterOff() {
    PlaySinkClip(clipWaterOff);
    if (waterFx) {
        waterFx->SetActive(true);
        if (auto* fx = waterFx->GetComponent<eng::SpriteRenderer>()) eng::Tween::FadeTo(*fx, 0, kFxOutTime);
    }
    if (render) {
        eng::Ref<eng::GameObject> self(gameObject()), fx = waterFx;
        // Cleanup hangs on the longer fade: the effect is gone after 3 s, the water after 4 s, and
        // then both objects are switched off.
        eng::Tween::FadeTo(*render, 0, kOutTime).OnComplete([self, fx] {
            if (self) self->SetActive(false);
            if (fx) fx->SetActive(false);
        });
    }
    if (level92_Lid_H) level92_Lid_H->waterFull = false;
}

void Level92_Water_H::SetFullWater() {
    if (level92_Lid_H) level92_Lid_H->waterFull = true;
}

// Safe to call for the whole list, since OnWash itself skips vegetables already washed or away
// from their sink place.
void Level92_Water_H::WashVegetable() {
    for (const auto& vegetable : vegetableGames)
        if (vegetable) vegetable->OnWash();
}

// ---- fading in ----

void Level92_OpacityObject_H::RegisterMethods(eng::MethodTable& m) { m.Add("Show", &Level92_OpacityObject_H::Show); }

void Level92_OpacityObject_H::Show() {
    for (const auto& r : objects)
        if (r) eng::Tween::FadeTo(*r, 1, kShowTime).SetEase(eng::Ease::Linear);
}

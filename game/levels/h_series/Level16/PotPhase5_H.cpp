/*
 * Drives four touch steps that hand over to one another through flags. The stove's button reads
 * the finish of the pot and of the plug, and the lid reads the shared canDrag, which the pouring
 * pot clears in Start and sets as it leaves the jar. Each object subscribes its handlers and
 * stores its reset values in Start, and its own finish ends its part. A draggable that misses goes
 * back to those stored values.
 */
#include "PotPhase5_H.h"

#include "PlugPhase4_H.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

namespace {
void ShowPot(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
constexpr DragH::Press kPotPress{.sound = DragH::Sound::Random, .turnUpright = false};
constexpr DragH::Release kPotRelease{.sound = DragH::Sound::Random};
}  // namespace

// ---- the pot onto the stove ----

void PotPhase5_H::Start() {
    finish = false;
    DragH::Subscribe(touch.get(), *this, &PotPhase5_H::OnDown, &PotPhase5_H::OnDrag, &PotPhase5_H::OnUp);
    resetPos = DragH::PosOf(*transform(), DragH::Space::Local);
}

void PotPhase5_H::OnDown() {
    if (!finish) DragH::OnPress(*touch->transform(), kPotPress);
}

void PotPhase5_H::OnDrag() {
    if (!finish) DragH::Follow(*touch->transform());
}

void PotPhase5_H::OnUp() {
    if (finish) return;  // on the plate for good
    DragH::OnRelease(*touch->transform(), kPotRelease);
    // The nearness test uses local positions while the snap aims at the plate's world position, so
    // distance has to be tuned in the parent's units. A plate that is not set counts as a miss.
    if (trueTrf && DragH::WithinCircle(*transform(), *trueTrf, distance, DragH::Space::Local)) {
        DragH::SnapOnto(*transform(), *trueTrf, DragH::Snap::WorldGoal);
        finish = true;
        Done();
        if (_itemPhase) _itemPhase->Done();
        return;
    }
    finish = false;
    DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = resetPos}, nullptr);
}

// ---- the stove's button ----

void ElectricStovePhase5_H::Start() {
    finish = false;
    // The button needs the press alone. The class is spelled out because a null handler gives the
    // template nothing to deduce it from.
    DragH::Subscribe<ElectricStovePhase5_H>(touch.get(), *this, &ElectricStovePhase5_H::OnDown, nullptr, nullptr);
    // Holds the jam still until Cook turns the animator on.
    if (jamCookAnim) jamCookAnim->SetEnabled(false);
}

void ElectricStovePhase5_H::OnDown() {
    // Plug and pot may be placed in either order; presses before both are in do nothing and can be
    // repeated. The button's own finish makes the accepted press the last one, so the timers below
    // start once.
    if (!_pluginPhase5_H || !_pluginPhase5_H->finish || !_potPhase5_H || !_potPhase5_H->finish || finish) return;
    LevelScript::Effect(clipButton);
    if (heatElectric) eng::Tween::FadeTo(*heatElectric, 1, kGlowTime);
    // Found by its string, so a renamed Cook must also be changed in RegisterMethods. With the
    // present times the glow is full at 1 s, cooking starts at 2 s and the report follows 3.2 s
    // after that.
    Invoke("Cook", kCookAt);
    DelayH::After(*this, kReportAt, [](ElectricStovePhase5_H& self) { self.Done(); });
    finish = true;
}

void ElectricStovePhase5_H::Cook() {
    if (jamCookAnim) jamCookAnim->SetEnabled(true);
    ShowPot(smoke, true);
    ShowPot(bubble, true);
    LevelScript::Effect(clipBoiling);
}

// ---- the pot over the jar ----

void PotPhase6_H::Start() {
    finish = false;
    // The jam of this play has not poured: the lid waits for it.
    LidPhase7_H::ClearForNewPlay();
    DragH::Subscribe(touch.get(), *this, &PotPhase6_H::OnDown, &PotPhase6_H::OnDrag, &PotPhase6_H::OnUp);
    resetPos = DragH::PosOf(*transform(), DragH::Space::Local);
    // Taken before any drag changes them, so a missed drop can put all three layers back as the
    // scene set them.
    if (potBackRender) resetLayerBack = potBackRender->sortingOrder();
    if (potForceRender) resetLayerForce = potForceRender->sortingOrder();
    if (peachLiquidRender) resetLayerLiquid = peachLiquidRender->sortingOrder();
}

// Sets the three layers together to keep the liquid between the back and the force sprite: 10, 11,
// 12 while dragged and 4, 5, 6 once dropped. New values should keep back below liquid below force.
void PotPhase6_H::Orders(int back, int force, int liquid) {
    DragH::SetOrder(potBackRender.get(), back);
    DragH::SetOrder(potForceRender.get(), force);
    DragH::SetOrder(peachLiquidRender.get(), liquid);
}

void PotPhase6_H::OnDown() {
    if (finish) return;
    DragH::OnPress(*touch->transform(), kPotPress);
    Orders(layerDragBack, layerDragForce, layerDragLiquid);
}

void PotPhase6_H::OnDrag() {
    if (!finish) DragH::Follow(*touch->transform());
}

void PotPhase6_H::OnUp() {
    if (finish) return;  // pouring: a tap would start the pour over again
    DragH::OnRelease(*touch->transform(), kPotRelease);
    // Both targets are needed: nearness is measured to trueTrfPot, but the pot then moves to
    // trueTrfRour. With either one unset the drop counts as a miss.
    if (!trueTrfPot || !trueTrfRour ||
        !DragH::WithinCircle(*transform(), *trueTrfPot, distance, DragH::Space::Local)) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = resetPos}, nullptr);
        Orders(resetLayerBack, resetLayerForce, resetLayerLiquid);
        return;
    }
    DragH::SnapOnto(*transform(), *trueTrfRour, DragH::Snap::WorldGoal);
    eng::Tween::RotateTo(*transform(), {0, 0, kTipAngle}, DragH::kTurnTime);
    Orders(layerDropBack, layerDropForce, layerDropLiquid);
    ShowPot(jamInside, false);
    ShowPot(waterPeach, true);
    // Set at the start of the pour, so touches during the next seconds neither move the pot nor
    // queue the delayed steps twice. Nothing is reported here; that is left to DonePhase.
    finish = true;
    LevelScript::Effect(kPourSound);
    DelayH::After(*this, kFillAt, [](PotPhase6_H& self) { ShowPot(self.jamFill, true); });
    // Runs 2 s after the jar's fill appears. The lid is released first, then the pot turns upright
    // while it slides away, both tweens starting together.
    DelayH::After(*this, kLeaveAt, [](PotPhase6_H& self) {
        LidPhase7_H::canDrag = true;
        ShowPot(self.waterPeach, false);
        eng::Tween::RotateTo(*self.transform(), {0, 0, 0}, DragH::kTurnTime);
        // Its world y and z become the local goal's: the scene keeps the
        // pot's parent at the origin, so the two agree.
        const eng::Vector3 p = self.transform()->position();
        eng::Tween::LocalMoveTo(*self.transform(), {kLeaveX, p.y, p.z}, kLeaveTime);
    });
}

void PotPhase6_H::DonePhase() {
    Done();
    if (_itemPhase) _itemPhase->Done();
}

// ---- the jar's lid ----

void LidPhase7_H::Start() {
    finish = false;
    DragH::Subscribe(touch.get(), *this, &LidPhase7_H::OnDown, &LidPhase7_H::OnDrag, &LidPhase7_H::OnUp);
    resetPos = DragH::PosOf(*transform(), DragH::Space::Local);
    if (render) resetLayerDrop = render->sortingOrder();
}

void LidPhase7_H::OnDown() {
    if (finish) return;
    DragH::OnPress(*touch->transform(), kPotPress);
    DragH::SetOrder(render.get(), LayerDrag);
}

void LidPhase7_H::OnDrag() {
    if (!finish) DragH::Follow(*touch->transform());
}

void LidPhase7_H::OnUp() {
    DragH::OnRelease(*touch->transform(), kPotRelease);
    // Before the pour is over no place is even looked for, so a lid let go exactly on the jar
    // takes the same way back as one dropped elsewhere.
    TransformTargetDrop* place =
        canDrag ? DragH::CircleRule(*transform(), correctForms, distance, DragH::Space::World) : nullptr;
    if (!place) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::JumpsBack, {.pos = resetPos, .order = resetLayerDrop}, render.get(),
                    true);
        return;
    }
    DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::WorldGoal);
    finish = true;
    place->SetHasItem();
    Done();
    if (_itemPhase) _itemPhase->Done();
    if (touch) touch->ActiveFalse();
}

/*
 * Drives the jar from its touch callbacks and runs the pour as timed steps. OnDown, OnDrag and
 * OnUp each return early while the lid reads as closed. A release that hits hands over to
 * OnUpTrue, which starts the tilt and two delays together: the stream comes at 0.2 s, the filled
 * pot and the way back at 1.0 s. FillPotPhase4_H stands apart: its FillPot shows the filling and
 * reports 0.4 s later.
 */
#include "BlenderCup_H.h"

#include "BlenderEngine_H.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void BlenderCup_H::Start() {
    posBegin = DragH::PosOf(*transform(), DragH::Space::Local);
    if (renderBack) resetLayerDropBack = renderBack->sortingOrder();
    if (renderForce) resetLayerDropForce = renderForce->sortingOrder();
    if (renderLiquid) resetLayerDropLiquid = renderLiquid->sortingOrder();
    DragH::Subscribe(touch.get(), *this, &BlenderCup_H::OnDown, &BlenderCup_H::OnDrag, &BlenderCup_H::OnUp);
    col = GetComponent<eng::BoxCollider2D>();
}

bool BlenderCup_H::LidClosed() const { return BlenderLid::IsClosed(_lid.get()); }

void BlenderCup_H::Orders(int back, int force, int liquid) {
    DragH::SetOrder(renderBack.get(), back);
    DragH::SetOrder(renderForce.get(), force);
    DragH::SetOrder(renderLiquid.get(), liquid);
}

void BlenderCup_H::OnDown() {
    if (LidClosed()) return;
    DragH::OnPress(*touch->transform(), {}, clipPick);
    Orders(LayerDragBack, LayerDragForce, LayerDragLiquid);
}

void BlenderCup_H::OnDrag() {
    if (!LidClosed()) DragH::Follow(*touch->transform());
}

void BlenderCup_H::OnUp() {
    if (LidClosed()) return;
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // trfDrop decides whether the release hits, while trfTruePos gives the pouring place; if
    // either is none, the release counts as a miss.
    if (trfDrop && trfTruePos && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World)) {
        OnUpTrue(trfTruePos->position());
        return;
    }
    // The jar is drawn by three renderers, so Fail gets none and Orders puts back the sorting
    // orders kept in Start.
    DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = posBegin}, nullptr);
    Orders(resetLayerDropBack, resetLayerDropForce, resetLayerDropLiquid);
}

void BlenderCup_H::OnUpTrue(eng::Vector3 localPositionDrop) {
    Orders(LayerDropBack, LayerDropForce, LayerDropLiquid);
    // Nothing in this class switches the collider on again after the landing.
    if (col) col->SetEnabled(false);
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, DragH::kSnapTime);
    eng::Tween::RotateTo(*transform(), {0, 0, kTipAngle}, DragH::kTurnTime);
    Show(waterPeach, true);
    DelayH::After(*this, kStreamAt, [](BlenderCup_H& self) {
        Show(self.peachLiquid, false);
        Show(self.peachLiquidPour, true);
        LevelScript::Effect(self.clipPourWater);
    });
    DelayH::After(*this, kPouredAt, [](BlenderCup_H& self) {
        Show(self.fillPot, true);
        Show(self.waterPeach, false);
        Show(self.peachLiquidPour, false);
        // posBegin keeps only x and y, so the depth is given here as 0.
        eng::Tween::LocalMoveTo(*self.transform(), {self.posBegin.x, self.posBegin.y, 0}, kBackTime);
        eng::Tween::RotateTo(*self.transform(), {0, 0, 0}, DragH::kTurnTime);
        // The report goes out as the way back begins, not when its 0.3 s are over.
        self.Done();
    });
}

void FillPotPhase4_H::FillPot() {
    if (fill) fill->SetActive(true);
    DelayH::After(*this, kReportAfter, [](FillPotPhase4_H& self) { self.Done(); });
}

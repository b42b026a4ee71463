/*
 * Carries one peach through two drops, with the flags isNearWater, doneWater and finish marking
 * how far it has come. A release is first offered to IntoWater; Update then counts the washing
 * time, and only a washed peach is tested against the plate. Start must see the peach at rest,
 * since it records the position and draw orders that a failed drop returns to.
 */
#include "PeachPhase2_H.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"
#include "game/toolkit/LevelScript.h"

void PeachPhase2_H::Start() {
    finish = false;
    timeWater = 0;
    doneWater = false;
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
    if (render1) resetLayer1 = render1->sortingOrder();
    if (render2) resetLayer2 = render2->sortingOrder();
    if (render3) resetLayer3 = render3->sortingOrder();
}

void PeachPhase2_H::Update() {
    if (!isNearWater || doneWater) return;
    // The clock runs wherever the peach is once it has been in the water.
    timeWater += eng::Time::deltaTime();
    // Until the time is up doneWater stays false, so a peach released over the plate too early is
    // treated as a failed drop.
    if (timeWater < kWashSeconds) return;
    if (_topPeach) _topPeach->SetActive(false);
    if (_dirtyPeach) _dirtyPeach->SetActive(false);
    doneWater = true;
}

void PeachPhase2_H::Orders(int a, int b, int c) {
    if (render1) render1->SetSortingOrder(a);
    if (render2) render2->SetSortingOrder(b);
    if (render3) render3->SetSortingOrder(c);
}

void PeachPhase2_H::OnMouseDown() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::OnPress(*transform(), {.sound = DragH::Sound::Random});
    Orders(LayerDrag1, LayerDrag2, LayerDrag3);
    if (doneWater && water) water->PlayAnimWater(false);
}

void PeachPhase2_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::Follow(*transform());
}

bool PeachPhase2_H::IntoWater() {
    if (doneWater || !water || !DragH::WithinCircle(*transform(), *water->transform(), kWaterReach, DragH::Space::Local))
        return false;
    // Set before a place is sought. A peach released here with both places taken slides home, yet
    // its clock runs and it comes out washed.
    isNearWater = true;
    if (TransformTargetDrop* place = DragH::FirstFree(correctWaterTrf)) {
        DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::LocalGoal);
        place->SetHasItem();
        water->PlayAnimWater(true);
        if (!playSoundRour) {
            LevelScript::Effect(kPourSound);
            playSoundRour = true;
        }
        Orders(layerDropWater1, layerDropWater2, layerDropWater3);
        return true;
    }
    return false;  // every water place is taken
}

void PeachPhase2_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::OnRelease(*transform(), {.sound = DragH::Sound::Random});
    if (IntoWater()) return;
    if (doneWater) {
        TransformTargetDrop* place =
            DragH::FreeNear(*transform(), whitePlate.get(), distance, DragH::Space::World, correctForms);
        // A washed peach that misses stays put; an unwashed one falls through to the slide back
        // below.
        if (!place) {
            finish = false;  // left where it was let go
            return;
        }
        DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::WorldGoal);
        finish = true;
        place->SetHasItem();
        Done();
        if (_itemPhase) _itemPhase->Done();
        if (auto* reveal = place->GetComponent<TransformTargetPhase_H>()) reveal->SetActiveItem();
        // Hidden only after both reports and the reveal, so the plated copy takes over from the
        // dragged one.
        gameObject()->SetActive(false);
        return;
    }
    DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = resetPos}, nullptr);
    Orders(resetLayer1, resetLayer2, resetLayer3);
}

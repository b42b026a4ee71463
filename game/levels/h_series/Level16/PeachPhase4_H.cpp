/*
 * Carries a peach piece from press to landing through the shared drag helpers. The finish flag
 * stops presses and drags once the piece lies in the jar. A release is judged near trueTrf, but
 * the piece settles on one of correctForms, which is then marked as used before the blender is
 * told and the task is reported.
 */
#include "PeachPhase4_H.h"

#include "BlenderEngine_H.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

void PeachPhase4_H::Start() {
    finish = false;
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    resetPos = start.pos;
    resetLayerDrop = start.order;
}

void PeachPhase4_H::OnMouseDown() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::OnPress(*transform(), {.sound = DragH::Sound::Random, .turnUpright = false});
    DragH::SetOrder(render.get(), LayerDrag);
}

void PeachPhase4_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::Follow(*transform());
}

void PeachPhase4_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::OnRelease(*transform(), {.sound = DragH::Sound::Random, .scale = kReleasedScale});
    // Null covers every refusal, so a piece let go with no place left jumps back like one dropped
    // too far away.
    TransformTargetDrop* place = DragH::FreeNear(*transform(), trueTrf.get(), distance, DragH::Space::Local, correctForms);
    if (!place) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::JumpsBack, {.pos = resetPos, .order = resetLayerDrop}, render.get(),
                    true);
        return;
    }
    DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::Instant);
    finish = true;
    place->SetHasItem();
    if (_blender) _blender->TrackEnoughPeach();
    if (col) col->SetEnabled(false);
    DragH::SetOrder(render.get(), LayerDrop);
    Done();
}

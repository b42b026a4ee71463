/*
 * Drives the dragged buttons and the ending they lead to. A button let go in reach passes through
 * OnUpTrue, which reports it and hands it to TrackDoneLevel; that takes it off the shared list,
 * and the list running empty schedules PlayAnim by its registered name. PlayAnim only switches an
 * object on: the clip on it calls PlaySoundFX and EndLevel, again by name.
 */
#include "Level44_Calculator_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"

// ---- the intro-outro ----

void Level44_IntroOutro_H::RegisterMethods(eng::MethodTable& m) { m.Add("PlayAnim", &Level44_IntroOutro_H::PlayAnim); }

void Level44_IntroOutro_H::Start() {
    if (_outroAnim) _outroAnim->SetActive(false);
}

void Level44_IntroOutro_H::TrackDoneLevel(ItemGame* item) {
    // TakeOff comes first, so the list is tested after the removal, and a false result schedules
    // nothing.
    if (TrackH::TakeOff(itemGames, item) && itemGames.empty()) Invoke("PlayAnim", kOutroAfter);
}

void Level44_IntroOutro_H::PlayAnim() {
    if (_outroAnim) _outroAnim->SetActive(true);
}

// ---- the calculator ----

void Level44_Calculator_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("EndLevel", &Level44_Calculator_H::EndLevel);
    m.Add("PlaySoundFX", &Level44_Calculator_H::PlaySoundFX);
}

void Level44_Calculator_H::PlaySoundFX() { DragH::PickSound(DragH::Sound::ClipOnly, clipPress); }

// ---- a button ----

void Level44_DragDropButton_H::Start() { resetLayerDrop = render ? render->sortingOrder() : 0; }

void Level44_DragDropButton_H::OnMouseDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level44_DragDropButton_H::OnMouseDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level44_DragDropButton_H::OnMouseUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (dropTarget && DragH::BoxRule(*transform(), *dropTarget, distanceX, distanceY, DragH::Space::World))
        OnUpTrue(isNewCheck ? dropTarget->localPosition() : dropTarget->position());
    else
        DragH::SetOrder(render.get(), resetLayerDrop);
}

void Level44_DragDropButton_H::OnUpTrue(eng::Vector3 localPositionDrop) {
    DragH::SetOrder(render.get(), LayerDrop);
    // The goal is read in the parent's space, so a world position lands right only while the
    // parent sits unturned and unscaled at the world origin.
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, DragH::kSnapTime);
    Done();
    if (level44_IntroOutro_H) level44_IntroOutro_H->TrackDoneLevel(this);
    if (boxCollider) boxCollider->SetEnabled(false);
}

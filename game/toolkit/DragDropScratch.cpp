/*
 * Runs a scrubbing tool from press to release. Start wires the touch events and the meter, whose
 * reports keep progress up to date; OnDown opens the card's gate, OnDrag moves the tool, and OnUp
 * shuts the gate and judges the latest progress. The requirements are tested at the press and
 * again at the release.
 */
#include "game/toolkit/DragDropScratch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

void DragDropScratch::Start() {
    eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &DragDropScratch::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &DragDropScratch::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &DragDropScratch::OnUp);
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress) {
        // The token and subscribed_ are kept for OnDestroy, which clears the flag so that a second
        // call does nothing.
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &DragDropScratch::OnProgress);
        subscribed_ = true;
    }
}

void DragDropScratch::OnDestroy() {
    if (subscribed_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    subscribed_ = false;
}

bool DragDropScratch::RequirementOpen() const {
    for (const auto& req : touchRequirment)
        if (req && req->enabled()) return true;
    return false;
}

void DragDropScratch::OnDown() {
    if (trfBegin) trfBegin->SetActive(false);
    if (trfDrag) trfDrag->SetActive(true);
    // The resting and held looks have already swapped here, so a refused press still looks held,
    // but the gate stays as it was and no sound starts.
    if (RequirementOpen()) return;
    if (rubsheet) rubsheet->IsAction = true;
    if (source && GameConfig::Data.VolumeSound) source->Play();
}

void DragDropScratch::OnDrag() { DragFollow::TowardPointer(*transform()); }

void DragDropScratch::OnUp() {
    if (trfBegin) trfBegin->SetActive(true);
    if (trfDrag) trfDrag->SetActive(false);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, 0.2f);
    if (RequirementOpen()) {
        OnReduceLive();
        return;
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (source && GameConfig::Data.VolumeSound) source->Stop();
    // The comparison uses the last fraction reported, which is not reset between holds: with
    // progressClean at 0.95, a release at 0.6 ends here, and a later hold that brings it to 0.95
    // passes.
    if (progress < progressClean) return;
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (clip) sound->PlayFx(clip);
        else sound->PlayFx(8);
    }
    if (trfScrath) trfScrath->SetActive(false);
    EventClean.Invoke();
    if (touch) touch->ActiveFalse();
    if (trfEffect) trfEffect->SetActive(true);
    gameObject()->SetActive(false);
    Done();
}

void DragDropScratch::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(trfBegin);
    remap.Remap(trfDrag);
    remap.Remap(rubsheet);
    remap.Remap(eraseProgress);
    remap.Remap(trfScrath);
    remap.Remap(trfEffect);
    remap.Remap(touchRequirment);
    remap.Remap(source);
}

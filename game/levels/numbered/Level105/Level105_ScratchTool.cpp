/*
 * Wires the touch events and the erase meter to a rubbing tool whose subclasses supply what
 * happens on arming, press and release. Start closes the surface's gate, subscribes and schedules
 * Arm, and from then on the meter's reports land in progress. Missing references are skipped, so a
 * tool without a touch component still arms but hears no press.
 */
#include "game/levels/numbered/Level105/Level105_ScratchTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"

void Level105_ScratchTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level105_ScratchTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_ScratchTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_ScratchTool::OnUp);
    }
    SetGate(false);
    if (eraseProgress) progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &Level105_ScratchTool::OnProgress);
    eng::Tween::DelayedCall(kArmDelay, [this] { Arm(); }).SetLink(*this);
}

void Level105_ScratchTool::OnDestroy() {
    // A zero token stands for no subscription, so clearing it makes a second call do nothing.
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level105_ScratchTool::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level105_ScratchTool::ArmSurface(RubsheetAsset::Rubsheet::ScratchMode mode, bool filled) {
    if (!rubsheet) return;
    rubsheet->SetMode(mode);
    if (filled)
        rubsheet->FillInstantly();
    else
        rubsheet->ClearInstantly();
    if (eraseProgress) {
        // Measured after the fill or clear, so the meter sees the surface in its starting state.
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

void Level105_ScratchTool::SetGate(bool open) const {
    if (rubsheet) rubsheet->IsAction = open;
}

void Level105_ScratchTool::HideSurface() const {
    if (!rubsheet) return;
    if (eng::Transform* parent = rubsheet->transform()->parent()) parent->gameObject()->SetActive(false);
}

void Level105_ScratchTool::Rub(const eng::Ref<eng::AudioSource>& source, bool on) {
    // With the player's sound off the volume stays as it was; it is not set to zero.
    if (source && GameConfig::Data.VolumeSound) source->volume = on ? 1.0f : 0.0f;
}

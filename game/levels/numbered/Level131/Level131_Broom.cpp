#include "Level131_Broom.h"

#include "Level131_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

namespace {
const eng::Vector3 kFloorAt{-0.66f, -4.82f, 0};
const eng::Vector3 kRest{0, -5, 0};
}  // namespace

void Level131_Broom::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level131_Broom::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level131_Broom::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level131_Broom::OnUp);
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float value) { progress = value; });
    eng::Tween::DelayedCall(kArmDelay, [this] { Arm(); }).SetLink(*this);
}

void Level131_Broom::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level131_Broom::Arm() {
    if (!rubsheet) return;
    if (eng::Transform* floor = rubsheet->transform()->parent()) floor->SetLocalPosition(kFloorAt);
    rubsheet->SetMode(RubsheetAsset::Rubsheet::ScratchMode::Erase);
    rubsheet->ClearInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

void Level131_Broom::Loop(bool on) const {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void Level131_Broom::OnDown() {
    if (anim) anim->SetEnabled(true);
    if (rubsheet) rubsheet->IsAction = true;
    Loop(true);
}

void Level131_Broom::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level131_Broom::OnUp() {
    if (anim) anim->SetEnabled(false);
    if (rubsheet) rubsheet->IsAction = false;
    Loop(false);
    if (progress < kDone) {
        eng::Tween::LocalMoveTo(*transform(), kRest, 0.2f);
        return;
    }
    if (rubsheet)
        if (eng::Transform* floor = rubsheet->transform()->parent()) floor->gameObject()->SetActive(false);
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), Level131_AllPhase::kAwayX, 1.0f);
    if (Level131_AllPhase::Instance) Level131_AllPhase::Instance->OnEnd();
}

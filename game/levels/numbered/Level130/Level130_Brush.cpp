#include "game/levels/numbered/Level130/Level130_Brush.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level130/Level130_AllPhase.h"
#include "game/toolkit/DragFollow.h"

namespace {
constexpr float kLeaveSeconds = 1.0f;
constexpr float kBackSeconds = 0.2f;
}  // namespace

void Level130_Brush::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level130_Brush::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level130_Brush::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level130_Brush::OnUp);
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress) progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &Level130_Brush::OnProgress);
    eng::Tween::DelayedCall(kArmDelay, [this] { Arm(); }).SetLink(*this);
}

void Level130_Brush::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level130_Brush::Arm() {
    if (!rubsheet) return;
    if (eng::Transform* parent = rubsheet->transform()->parent()) parent->SetLocalPosition(kSurfacePlace);
    rubsheet->SetMode(RubsheetAsset::Rubsheet::ScratchMode::Restore);
    rubsheet->FillInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

bool Level130_Brush::Audible() const { return source && GameConfig::Data.VolumeSound; }

void Level130_Brush::OnDown() {
    if (Audible()) source->Play();
    if (rubsheet) rubsheet->IsAction = true;
}

void Level130_Brush::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level130_Brush::OnUp() {
    if (rubsheet) rubsheet->IsAction = false;
    if (Audible()) source->Stop();
    if (progress > kCovered) {
        eng::Tween::LocalMoveTo(*transform(), kRest, kBackSeconds);
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), kLeaveX, kLeaveSeconds);
    if (trfHide) trfHide->gameObject()->SetActive(false);
    if (trfOutro) trfOutro->gameObject()->SetActive(true);
    if (clipHappy && SoundManager::Instance) SoundManager::Instance->PlayFx(clipHappy);
    if (Level130_AllPhase* phase = Level130_AllPhase::Instance.get()) phase->Done();
}

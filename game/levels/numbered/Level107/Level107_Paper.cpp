#include "Level107_Paper.h"

#include <cmath>

#include "Level107_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

void Level107_Paper::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level107_Paper::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level107_Paper::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level107_Paper::OnUp);
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float value) { progress = value; });
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    eng::Tween::DelayedCall(kArmDelay, [this] { Arm(); }).SetLink(*this);
}

void Level107_Paper::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level107_Paper::Arm() {
    if (!rubsheet) return;
    rubsheet->SetMode(RubsheetAsset::Rubsheet::ScratchMode::Erase);
    rubsheet->ClearInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

bool Level107_Paper::Heard() const { return source && GameConfig::Data.VolumeSound; }

void Level107_Paper::OnDown() {
    if (rubsheet) rubsheet->IsAction = true;
    if (Heard()) source->Play();
}

void Level107_Paper::OnDrag() {
    DragFollow::TowardPointer(*transform());
    if (!Heard() || !rubsheet) return;
    const eng::Vector2 finger = DragFollow::PointerWorld();
    const eng::Vector3 surface = rubsheet->transform()->position();
    const bool over = std::fabs(finger.x - surface.x) <= kHearX && std::fabs(finger.y - surface.y) <= kHearY;
    source->volume = over ? 1.0f : 0.0f;
}

void Level107_Paper::OnUp() {
    if (rubsheet) rubsheet->IsAction = false;
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, 0.2f);
    if (Heard()) source->Stop();
    if (progress < kDone) return;
    if (rubsheet)
        if (eng::Transform* layer = rubsheet->transform()->parent()) layer->gameObject()->SetActive(false);
    if (touch) touch->ActiveFalse();
    EventDone.Invoke();
    Level107_AllPhase::Love();
    gameObject()->SetActive(false);
}

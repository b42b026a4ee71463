#include "game/levels/numbered/Level158/Level158_CleaningTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level158/Level158_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level158_CleaningTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &Level158_CleaningTool::OnProgress);
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level158_CleaningTool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level158_CleaningTool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level158_CleaningTool::OnUp);
}

void Level158_CleaningTool::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level158_CleaningTool::OnDown() {
    if (render) render->SetSortingOrder(kLayerHeld);
    if (!LevelScript::MayAct(touchRequirment)) return;
    if (rubsheet) rubsheet->IsAction = true;
    SetWorking(true);
}

void Level158_CleaningTool::OnDrag() { LevelScript::Follow(*transform()); }

void Level158_CleaningTool::OnUp() {
    if (!LevelScript::MayAct(touchRequirment)) {
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
        Level158_AllPhase::Angry();
        return;
    }
    if (rubsheet) rubsheet->IsAction = false;
    SetWorking(false);
    if (Reached())
        Finish();
    else
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
}

void Level158_CleaningTool::SetWorking(bool on) const {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void Level158_CleaningTool::PrepareSurface(RubsheetAsset::Rubsheet::ScratchMode mode, bool filled) const {
    if (!rubsheet) return;
    rubsheet->SetMode(mode);
    if (filled)
        rubsheet->FillInstantly();
    else
        rubsheet->ClearInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

eng::Transform* Level158_CleaningTool::SurfaceParent() const {
    return rubsheet ? rubsheet->transform()->parent() : nullptr;
}

void Level158_CleaningTool::Leave() {
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), kLeaveX, kLeaveSeconds);
}

#include "game/levels/numbered/Level125/Level125_ScratchTool.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"

void Level125_ScratchTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level125_ScratchTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level125_ScratchTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level125_ScratchTool::OnUp);
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress) progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &Level125_ScratchTool::OnProgress);
    posBegin = transform()->localPosition();
    if (HasSetUp()) eng::Tween::DelayedCall(kSetUpDelay, [this] { SetUp(); }).SetLink(*this);
}

void Level125_ScratchTool::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

bool Level125_ScratchTool::RequirementMet() const {
    TouchSpriteRenderer* required = Requirement();
    return !required || !required->enabled();
}

void Level125_ScratchTool::SetGates(bool open) const {
    for (Rubsheet* sheet : Surfaces())
        if (sheet) sheet->IsAction = open;
}

void Level125_ScratchTool::Sound(bool on) const {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void Level125_ScratchTool::OnDown() {
    Order(2);
    if (!RequirementMet()) return;
    SetGates(true);
    ShowEffect(true);
    Sound(true);
}

void Level125_ScratchTool::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level125_ScratchTool::OnUp() {
    Order(0);
    ShowEffect(false);
    if (!RequirementMet()) {
        if (EmojiControl* face = EmojiControl::Instance.get()) face->OnAngry();
        GoBack();
        return;
    }
    SetGates(false);
    Sound(false);
    if (Passed())
        Finish();
    else
        GoBack();
}

void Level125_ScratchTool::ArmToPaint(const Arming& arming) {
    if (!rubsheet) return;
    if (eng::Transform* parent = rubsheet->transform()->parent()) parent->SetLocalPosition(arming.parentAt);
    rubsheet->BrushScale = arming.brush;
    rubsheet->offset = arming.offset;
    rubsheet->SetMode(Rubsheet::ScratchMode::Restore);
    rubsheet->FillInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

void Level125_ScratchTool::ArmToWash(eng::Vector2 brush, eng::Vector3 offset) {
    if (!rubsheet) return;
    rubsheet->BrushScale = brush;
    rubsheet->offset = offset;
    rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
    rubsheet->ClearInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

eng::TweenHandle Level125_ScratchTool::GoBack() { return eng::Tween::LocalMoveTo(*transform(), posBegin, 0.2f).SetLink(*this); }

void Level125_ScratchTool::SlideOut() { eng::Tween::LocalMoveX(*transform(), kSlideOutX, kSlideSeconds).SetLink(*this); }

void Level125_ScratchTool::Love() {
    if (EmojiControl* face = EmojiControl::Instance.get()) face->OnLove();
}

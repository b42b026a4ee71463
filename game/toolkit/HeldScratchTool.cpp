/*
 * Provides the shared steps for a scratch layer and a tool that scratches while held. Start wires
 * the touch events and hands the sheet and meter to Work, which may be called again to move the
 * tool to another pair. OnDown sets held_ when the press is allowed; OnUp uses it to tell a
 * refused press from a real hold, then lets Passed choose between Finish and Missed. The meter's
 * reports feed progress along the way.
 */
#include "game/toolkit/HeldScratchTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/ReachArea.h"

namespace ScratchSteps {

void SetBrush(Rubsheet* sheet, const Brush& brush) {
    if (!sheet) return;
    sheet->BrushScale = brush.scale;
    sheet->offset = brush.tip;
}

void Measure(Meter* meter) {
    if (!meter) return;
    meter->UpdateProgress();
    // The reset comes second because the measurement itself can complete the meter, which would
    // stop later readings.
    meter->ResetProgress();
}

void Arm(Rubsheet* sheet, Meter* meter, Rubsheet::ScratchMode mode, bool filled) {
    if (!sheet) return;
    // The mode is set before the mask is filled or cleared, and the meter is read last so that it
    // sees the new mask.
    sheet->SetMode(mode);
    if (filled)
        sheet->FillInstantly();
    else
        sheet->ClearInstantly();
    Measure(meter);
}

void PlaceLayer(Rubsheet* sheet, eng::Vector3 local) {
    if (!sheet) return;
    // The layer is the sheet's parent, so for a sheet without a parent nothing moves.
    if (eng::Transform* layer = sheet->transform()->parent()) layer->SetLocalPosition(local);
}

void HideLayer(Rubsheet* sheet) {
    if (!sheet) return;
    if (eng::Transform* layer = sheet->transform()->parent()) layer->gameObject()->SetActive(false);
}

}  // namespace ScratchSteps

void HeldScratchTool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &HeldScratchTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &HeldScratchTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &HeldScratchTool::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
    Work(rubsheet.get(), eraseProgress.get());
    if (choices.armDelay > 0) eng::Tween::DelayedCall(choices.armDelay, [this] { Arm(); }).SetLink(*this);
}

void HeldScratchTool::OnDestroy() { StopListening(); }

void HeldScratchTool::Work(Rubsheet* sheet, Meter* meter) {
    StopListening();
    rubsheet = sheet;
    eraseProgress = meter;
    if (sheet) sheet->IsAction = false;
    if (!meter) return;
    // The meter is remembered apart from eraseProgress so that StopListening gives the token back
    // to the meter that issued it, even if eraseProgress has been reassigned.
    listened_ = meter;
    progressToken_ = meter->OnProgress.Subscribe(*this, [this](float value) { progress = value; });
}

void HeldScratchTool::StopListening() {
    if (progressToken_ && listened_) listened_->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
    listened_.Reset();
}

bool HeldScratchTool::MayPress() const { return LevelScript::MayAct(touchRequirment); }

namespace {
// A mark of the acting point the level gave the tool (MarkBrushTip) sits on
// the tip of the brush the tool has now.
void HeldScratchFollowTip(const eng::Component& tool, const RubsheetAsset::Rubsheet* sheet) {
    auto* mark = tool.GetComponent<ActingPointMark>();
    if (!mark || !sheet || mark->space != ActingPointMark::Offset::FromFinger) return;
    mark->offset = {sheet->offset.x, sheet->offset.y};
}
}  // namespace

void HeldScratchTool::OnDown() {
    HeldScratchFollowTip(*this, rubsheet.get());
    if (!MayPress()) return;
    held_ = true;
    if (rubsheet) rubsheet->IsAction = true;
    Effect(true);
    Sound(true);
}

void HeldScratchTool::OnDrag() {
    // Repeated during the drag, as the brush tip can change while the tool is held.
    HeldScratchFollowTip(*this, rubsheet.get());
    if (!LevelControl::Instance || !LevelControl::Instance->cam) return;
    const eng::Vector2 p = DragFollow::PointerWorld();
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    // The lift is added before the clamp, so the limits apply to the tool's aim point and not to
    // the finger.
    const eng::Vector2 aim = ReachArea::Clamp(p + eng::Vector2{choices.lift.x, choices.lift.y});
    const eng::Vector3 to{aim.x, aim.y, at.z};
    t.SetPosition(at + (to - at) * 0.9f);
}

void HeldScratchTool::OnUp() {
    if (!held_) {
        Refused();
        return;
    }
    held_ = false;
    if (rubsheet) rubsheet->IsAction = false;
    Effect(false);
    Sound(false);
    if (Passed())
        Finish();
    else
        Missed();
}

void HeldScratchTool::Sound(bool held) {
    // LoopAllowed is asked at the start of a hold alone; a release is let through without it.
    if (held && !LoopAllowed()) return;
    if (!choices.heardWhileHeld) {
        LevelScript::PlayLoop(source.get(), held);
        return;
    }
    // In this mode the source is turned up and down but not started or stopped here.
    if (source && GameConfig::Data.VolumeSound) source->volume = held ? 1.0f : 0.0f;
}

void HeldScratchTool::Arm() {
    Rubsheet* sheet = rubsheet.get();
    if (choices.armAt) ScratchSteps::PlaceLayer(sheet, *choices.armAt);
    if (choices.armBrush) ScratchSteps::SetBrush(sheet, *choices.armBrush);
    ScratchSteps::Arm(sheet, eraseProgress.get(), choices.mode, choices.armFilled);
}

void HeldScratchTool::Finish() {
    if (touch) touch->ActiveFalse();
    ClickEvent.Invoke();
}

eng::TweenHandle HeldScratchTool::GoHome() {
    // A rest given in choices is used whole, z included; the fallback takes the starting x and y
    // with z at 0.
    const eng::Vector3 to = choices.rest.value_or(eng::Vector3{posBegin.x, posBegin.y, 0});
    return eng::Tween::LocalMoveTo(*transform(), to, LevelScript::kStepTime).SetLink(*this);
}

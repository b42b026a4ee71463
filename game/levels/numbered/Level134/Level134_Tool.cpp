/*
 * Runs the hold, drag and release cycle shared by the bath tools. Holding opens the surface's
 * gate, dragging moves the tool, and the meter it listens to writes into progress. Only a release
 * judges that value: enough work runs Done, too little sends the tool home with its progress kept.
 * Subclasses supply the pass test, the finish and the next step.
 */
#include "game/levels/numbered/Level134/Level134_Tool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/levels/numbered/Level134/Level134_AllPhase.h"
#include "game/toolkit/DragFollow.h"

void Level134_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level134_Tool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level134_Tool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level134_Tool::OnUp);
    }
    if (ListensAtStart()) {
        if (rubsheet) rubsheet->IsAction = false;
        Listen(eraseProgress.get());
    }
    if (HasSetUp()) eng::Tween::DelayedCall(kSetUpDelay, [this] { SetUpStart(); }).SetLink(*this);
}

void Level134_Tool::OnDestroy() { StopListening(); }

// The old meter is dropped first, so a single meter at a time writes progress.
void Level134_Tool::Listen(Meter* meter) {
    StopListening();
    if (!meter) return;
    listened_ = meter;
    progressToken_ = meter->OnProgress.Subscribe(*this, [this](float value) { progress = value; });
}

// Token 0 stands for no subscription, so a repeated call, as from the roller's Done and later
// OnDestroy, unsubscribes once.
void Level134_Tool::StopListening() {
    if (progressToken_ && listened_) listened_->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
    listened_.Reset();
}

void Level134_Tool::Splash(eng::SpriteRenderer* splash) {
    if (!splash) return;
    splash->SetColor(eng::Color(1, 1, 1, 1));
    eng::Transform& t = *splash->transform();
    t.SetLocalScale({0, 0, 0});
    eng::Ref<eng::SpriteRenderer> keep(splash);
    // The splash grows for 1 s, stays for 0.5 s and fades for 0.5 s, 2 s in all.
    eng::Tween::ScaleTo(t, 1, 1.0f).OnComplete([keep] {
        eng::Tween::DelayedCall(0.5f, [keep] {
            if (keep) eng::Tween::ColorTo(*keep, ColorsGame::colClear, 0.5f);
        });
    });
}

void Level134_Tool::Gate(bool open) {
    if (rubsheet) rubsheet->IsAction = open;
}

void Level134_Tool::GoHome() { eng::Tween::LocalMoveTo(*transform(), Rest(), kHomeSeconds); }

void Level134_Tool::OnDown() {
    Gate(true);
    Effect(true);
    ScratchLayer::Sound(source.get(), true);
}

void Level134_Tool::OnDrag() {
    if (!LevelControl::Instance || !LevelControl::Instance->cam) return;
    const eng::Vector2 p = DragFollow::PointerWorld();
    const eng::Vector3 lift = Lift();
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    const eng::Vector3 to{p.x + lift.x, p.y + lift.y, at.z};
    // Each drag event covers 90 % of the gap left: 10 units away becomes 1, then 0.1.
    t.SetPosition(at + (to - at) * 0.9f);
}

void Level134_Tool::OnUp() {
    // The gate closes before Done, while rubsheet is still the one just worked; the roller's Done
    // swaps in the next patch.
    Gate(false);
    Effect(false);
    ScratchLayer::Sound(source.get(), false);
    if (Passed())
        Done();
    else
        GoHome();
}

void Level134_Tool::Done() {
    Finish();
    if (touch) touch->ActiveFalse();
    // This moves the tool itself to local x 14.5; its holder stays at 0.
    Level134_AllPhase::SlideOut(*transform());
    NextStep();
    AfterNext();
}

void Level134_WaterTool::Effect(bool on) {
    if (trfWater) trfWater->gameObject()->SetActive(on);
}

void Level134_FoamTool::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kFoamPlace);
    ScratchLayer::SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}

// Three gates open together, so one drag paints foam on while it wipes the powder, which the
// powder tool left in Erase mode.
void Level134_FoamTool::Gate(bool open) {
    Level134_Tool::Gate(open);
    if (rubsheetWater) rubsheetWater->IsAction = open;
    if (rubsheetPowder) rubsheetPowder->IsAction = open;
}

void Level134_FoamTool::Effect(bool on) {
    if (trfEffect) trfEffect->gameObject()->SetActive(on);
}

void Level134_FoamTool::Finish() {
    if (trfDirty) trfDirty->gameObject()->SetActive(false);
    ScratchLayer::SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

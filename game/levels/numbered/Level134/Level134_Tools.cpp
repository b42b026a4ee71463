/*
 * Carries out how the dog-bath tools pass shared scratch surfaces from one to the next. A finish
 * runs the tool's own Handover, slides the tool out and then lets the held-tool base end its turn.
 * Handover leaves a surface ready to be wiped, fills it back to be painted again, or hides it for
 * good. The roller differs: it finishes once per patch and leaves only after the last.
 */
#include "game/levels/numbered/Level134/Level134_Tools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level134/Level134_AllPhase.h"
#include "game/toolkit/LevelScript.h"

using namespace ScratchSteps;

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Open(const eng::Ref<Rubsheet>& sheet, bool on) {
    if (sheet) sheet->IsAction = on;
}
// Set for the next tool to wipe away what this one laid on.
void LeaveToWipe(Rubsheet* sheet, const Brush& brush) {
    SetBrush(sheet, brush);
    // Only the mode changes; there is no Arm as in FillBack, because the next tool wipes what was
    // just painted.
    if (sheet) sheet->SetMode(Rubsheet::ScratchMode::Erase);
}
// Filled back to be painted on afresh.
void FillBack(Rubsheet* sheet, Meter* meter, const Brush& brush) {
    SetBrush(sheet, brush);
    ScratchSteps::Arm(sheet, meter, Rubsheet::ScratchMode::Restore, true);
}
}  // namespace

void Level134_Tool::Splash(eng::SpriteRenderer* splash) {
    if (!splash) return;
    // An earlier splash ends clear, so the colour is reset before it grows again.
    splash->SetColor(eng::Color(1, 1, 1, 1));
    eng::Transform& t = *splash->transform();
    t.SetLocalScale({0, 0, 0});
    // The fade starts 1.5 s after this call, so the callbacks hold a Ref and test it first.
    eng::Ref<eng::SpriteRenderer> keep(splash);
    eng::Tween::ScaleTo(t, 1, 1.0f).OnComplete([keep] {
        eng::Tween::DelayedCall(0.5f, [keep] {
            if (keep) eng::Tween::ColorTo(*keep, ColorsGame::colClear, 0.5f);
        });
    });
}

void Level134_Tool::Finish() {
    // Surfaces must be ready before the base finish, which brings in the next tool.
    Handover();
    Level134_AllPhase::SlideOut(*transform());
    HeldScratchTool::Finish();
}

void Level134_WaterTool::Effect(bool on) {
    Show(trfWater, on);
    // The first shower has no foam to rinse; Open skips an empty Ref.
    Open(rubsheetFoam, on);
}

void Level134_Water1::Handover() {
    LeaveToWipe(rubsheet.get(), kFoam);
    Splash(renderWater.get());
}

void Level134_Water2::Handover() {
    FillBack(rubsheetFoam.get(), eraseProgressFoam.get(), kFoam);
    LeaveToWipe(rubsheet.get(), kFoam);
    Splash(renderWater.get());
}

void Level134_Water3::Handover() {
    HideLayer(rubsheetFoam.get());
    SetBrush(rubsheet.get(), kWiper);
    // Painting passes with up to 5 % still bare (kPainted 0.05), so the water is armed again to
    // give the wiper a whole layer.
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    Splash(renderWater.get());
}

void Level134_Powder::Handover() { LeaveToWipe(rubsheet.get(), kFoam); }

void Level134_FoamTool::Effect(bool on) {
    Show(trfEffect, on);
    Open(rubsheetWater, on);
    Open(rubsheetPowder, on);
}

void Level134_FoamTool::Handover() {
    Show(trfDirty, false);
    LeaveToWipe(rubsheet.get(), kStream);
}

void Level134_Foam1::Handover() {
    // The second water and second powder have no set-up of their own, so the fill and brush given
    // here are what they start with.
    FillBack(rubsheetWater.get(), eraseProgressWater.get(), kStream);
    FillBack(rubsheetPowder.get(), eraseProgressPowder.get(), kStream);
    Level134_FoamTool::Handover();
}

void Level134_Foam2::Handover() {
    HideLayer(rubsheetWater.get());
    HideLayer(rubsheetPowder.get());
    Level134_FoamTool::Handover();
}

void Level134_GatNuoc::Handover() {
    HideSurface();
    Splash(renderWater.get());
}

void Level134_Dryer::Effect(bool on) {
    if (trfOnOff.size() > 0) Show(trfOnOff[0], on);
    if (trfOnOff.size() > 1) Show(trfOnOff[1], !on);
}

void Level134_Dryer::Handover() {
    Show(trfClean, true);
    LevelScript::Effect(8);
    HideSurface();
}

void Level134_Roller::Arm() {
    for (size_t i = 0; i < rubsheets.size(); ++i) {
        PlaceLayer(rubsheets[i].get(), kPatchPlace);
        // A patch with no meter at its index is still armed, with a null meter.
        ScratchSteps::Arm(rubsheets[i].get(), i < eraseProgresss.size() ? eraseProgresss[i].get() : nullptr,
                          Rubsheet::ScratchMode::Erase, false);
    }
    TakeNext();
}

void Level134_Roller::TakeNext() {
    Rubsheet* sheet = rubsheets.empty() ? nullptr : rubsheets.front().get();
    Meter* meter = eraseProgresss.empty() ? nullptr : eraseProgresss.front().get();
    // Both lists drop their front together, which keeps patches and meters index-aligned.
    if (!rubsheets.empty()) rubsheets.erase(rubsheets.begin());
    if (!eraseProgresss.empty()) eraseProgresss.erase(eraseProgresss.begin());
    Work(sheet, meter);
}

void Level134_Roller::Finish() {
    StopListening();
    HideSurface();
    // The current patch has already left the list, so empty means it was the last. With three
    // patches, two wait after Arm, one after the first finish, none after the second; the third
    // finish leaves.
    if (rubsheets.empty()) {
        Level134_Tool::Finish();
        return;
    }
    TakeNext();
    // The finished patch left at least 0.95 here, which would pass the new patch on a release
    // before its meter reports.
    progress = 0;
    GoHome();
}

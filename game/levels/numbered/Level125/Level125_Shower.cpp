/*
 * Carries a pot's first and last washing steps. The first shower readies its water layer, returns
 * home and swaps itself for the waiting second one; that one works the water and foam sheets
 * alongside its own, then hides all three and reports to the controller.
 */
#include "game/levels/numbered/Level125/Level125_Shower.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/numbered/Level125/Level125_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Level125_FirstShower::Effect(bool on) { Show(trfEffect, on); }

void Level125_FirstShower::Finish() {
    Done();
    ReadyToRinse(kSpray);
    // The swap waits for the trip home, so the second shower appears where the first comes to
    // rest.
    GoHome().OnComplete([this] {
        if (eng::Transform* next = trfNext.get()) {
            if (auto* box = next->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
            if (auto* sprite = next->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
        }
        gameObject()->SetActive(false);
    });
}

void Level125_Shower1_2::Effect(bool on) {
    Show(trfEffect, on);
    // Only the two extra sheets are switched here; the tool's own rubsheet is not in this list.
    for (Rubsheet* sheet : {rubsheetWater.get(), rubsheetFoam.get()})
        if (sheet) sheet->IsAction = on;
}

void Level125_Shower1_2::Finish() {
    for (Rubsheet* sheet : {rubsheet.get(), rubsheetWater.get(), rubsheetFoam.get()}) ScratchSteps::HideLayer(sheet);
    Done();
    SlideOut();
    Clean();
    // Passing itself lets the controller recognise a repeated report from the same rinse.
    if (Level125_AllPhase* phase = Level125_AllPhase::Instance.get()) phase->Rinsed(this);
}

void Level125_Shower2_2::Clean() {
    Show(trfClean, true);
    LevelScript::Effect(kFinishCue);
}

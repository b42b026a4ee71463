/*
 * Feeds the patches one by one into the single current surface and meter that the base tool works
 * with.
 */
#include "game/levels/numbered/Level134/Level134_Roller.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Roller::SetUpStart() {
    for (size_t i = 0; i < rubsheets.size(); ++i) {
        Rubsheet* sheet = rubsheets[i].get();
        ScratchLayer::PlaceLayer(sheet, kPatchPlace);
        ScratchLayer::Arm(sheet, i < eraseProgresss.size() ? eraseProgresss[i].get() : nullptr, Rubsheet::ScratchMode::Erase, false);
    }
    TakeNext();
}

// With three patches, set-up takes the first and leaves two waiting; an empty list gives a null
// current entry.
void Level134_Roller::TakeNext() {
    rubsheet = rubsheets.empty() ? nullptr : rubsheets.front();
    eraseProgress = eraseProgresss.empty() ? nullptr : eraseProgresss.front();
    if (!rubsheets.empty()) rubsheets.erase(rubsheets.begin());
    if (!eraseProgresss.empty()) eraseProgresss.erase(eraseProgresss.begin());
    Listen(eraseProgress.get());
}

void Level134_Roller::Done() {
    StopListening();
    ScratchLayer::HideLayer(rubsheet.get());
    if (!rubsheets.empty()) {
        TakeNext();
        // The finished patch left progress at kWiped or more; kept, it would let the next release
        // pass an untouched patch.
        progress = 0;
        GoHome();
        return;
    }
    Level134_Tool::Done();
}

void Level134_Roller::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowWater1();
}

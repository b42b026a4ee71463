/*
 * Wipes the wet fur off and ends the chain: a passing release shows the clean dog, plays the cue,
 * hides the wet layer and lets the controller report.
 */
#include "game/levels/numbered/Level134/Level134_Dryer.h"

#include "engine/core/GameObject.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Dryer::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kWetPlace);
    ScratchLayer::SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
}

// Entry 0 shows while the dryer is held and entry 1 while it is not; a shorter list just leaves
// the missing look out.
void Level134_Dryer::Effect(bool on) {
    if (trfOnOff.size() > 0 && trfOnOff[0]) trfOnOff[0]->gameObject()->SetActive(on);
    if (trfOnOff.size() > 1 && trfOnOff[1]) trfOnOff[1]->gameObject()->SetActive(!on);
}

void Level134_Dryer::Finish() {
    if (trfClean) trfClean->gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(8);
    ScratchLayer::HideLayer(rubsheet.get());
}

void Level134_Dryer::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->Outro();
}

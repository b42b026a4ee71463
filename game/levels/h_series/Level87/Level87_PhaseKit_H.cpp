/*
 * Counts off what a screen still waits for and moves the row on once nothing is left. An item
 * hands its id to its screen, which applies it at once or keeps it until the manager's per-frame
 * update replays it. The screen that empties raises the manager's index and, after a delay, has
 * that index shown.
 */
#include "Level87_PhaseKit_H.h"

#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/levels/h_series/framework/TrackList_H.h"

void Level87_ItemPhase_H::Done() {
    if (phase_H) phase_H->DoneItemGamePhase(this);
}

void Level87_Phase_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("IEDelayNextPhase", &Level87_Phase_H::IEDelayNextPhase);
}

void Level87_Phase_H::DoneItemGamePhase(Level87_ItemPhase_H* itemGame) {
    // Held, not lost: an item finishing under a popup still counts once it closes.
    held_.ApplyOrKeep(itemGame ? itemGame->id() : eng::ObjectId{}, [this](eng::ObjectId item) { Apply(item); });
}

void Level87_Phase_H::ApplyHeldReports() {
    held_.Replay([this](eng::ObjectId item) { Apply(item); });
}

void Level87_Phase_H::Apply(eng::ObjectId item) {
    TrackH::TakeOff(itemGames, item);
    if (!itemGames.empty()) return;
    // At index 0 or 1 the index rises at once and the showing follows later; at 2 it stays put and
    // only the love face shows.
    if (phaseLevelManager_H && phaseLevelManager_H->phaseIndex <= kAdvanceCap) {
        ++phaseLevelManager_H->phaseIndex;
        Invoke("IEDelayNextPhase", timeTransitionPhases);
    }
    if (emoji) emoji->OnLove();
}

void Level87_Phase_H::IEDelayNextPhase() {
    if (phaseLevelManager_H) phaseLevelManager_H->ActiveNextPhase(phaseLevelManager_H->phaseIndex);
    if (LevelManager* lm = LevelManager::Instance.get())
        if (LevelControl* level = lm->currentLevel.get()) level->UpdatePhase();
}

void Level87_PhaseLevelManager_H::Update() {
    for (const eng::Ref<Level87_Phase_H>& phase : phases)
        if (phase) phase->ApplyHeldReports();
}

void Level87_PhaseLevelManager_H::ActiveNextPhase(int i) {
    RowH::ShowScreen(phases, i, "Level87_PhaseLevelManager_H", currentPhase, nextPhase);
}

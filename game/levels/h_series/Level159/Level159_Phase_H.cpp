/*
 * Takes finished items off a screen's list and moves the row of screens on once that list is
 * empty. An item's Done passes through DoneItemGamePhase to held_, and Apply does the work, either
 * from there or from the manager's Update through ApplyHeldReports. The emptied screen raises the
 * manager's phaseIndex at once, but the slide follows timeTransitionPhases seconds later in
 * IEDelayNextPhase, which reads the index as it stands by then.
 */
#include "Level159_Phase_H.h"

#include "Level159_GuideBook_H.h"
#include "engine/core/Transform.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/levels/h_series/framework/PhaseLevelManager_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"

void Level159_ItemPhase_H::Done() {
    if (phase_H) phase_H->DoneItemGamePhase(this);
}

void Level159_Phase_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("IEDelayNextPhase", &Level159_Phase_H::IEDelayNextPhase);
}

void Level159_Phase_H::DoneItemGamePhase(Level159_ItemPhase_H* itemGame) {
    // Held, not lost: an item finishing under a popup still counts once it closes.
    held_.ApplyOrKeep(itemGame ? itemGame->id() : eng::ObjectId{}, [this](eng::ObjectId item) { Apply(item); });
}

void Level159_Phase_H::ApplyHeldReports() {
    held_.Replay([this](eng::ObjectId item) { Apply(item); });
}

void Level159_Phase_H::Apply(eng::ObjectId item) {
    TrackH::TakeOff(itemGames, item);
    if (!itemGames.empty()) return;
    // Emptying the screens at index 0, 1 and 2 lifts the index to 1, 2 and 3. At 3 the test fails,
    // so a fourth screen starts no slide, though its love face and the steps below still run.
    if (phaseLevelManager_H && phaseLevelManager_H->phaseIndex <= kAdvanceCap) {
        ++phaseLevelManager_H->phaseIndex;
        Invoke("IEDelayNextPhase", timeTransitionPhases);
    }
    if (emoji) emoji->OnLove();
    if (_isSpecial && _special && phaseLevelManager_H)
        _special->transform()->SetParent(phaseLevelManager_H->transform(), true);
    if (guideBook) guideBook->DisableAnim();
}

void Level159_Phase_H::IEDelayNextPhase() {
    if (!phaseLevelManager_H) return;
    phaseLevelManager_H->ActiveNextPhase(phaseLevelManager_H->phaseIndex);
    if (LevelManager::Instance)
        if (LevelControl* level = LevelManager::Instance->currentLevel.get()) level->UpdatePhase();
}

void Level159_PhaseManager_H::Update() {
    for (const eng::Ref<Level159_Phase_H>& phase : phases)
        if (phase) phase->ApplyHeldReports();
}

void Level159_PhaseManager_H::ActiveNextPhase(int i) {
    RowH::ShowScreen(phases, i, "Level159_PhaseManager_H", currentPhase, nextPhase);
}

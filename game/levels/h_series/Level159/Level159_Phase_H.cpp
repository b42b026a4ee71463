#include "Level159_Phase_H.h"

#include <algorithm>

#include "Level159_GuideBook_H.h"
#include "engine/core/Transform.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/levels/h_series/framework/PhaseLevelManager_H.h"

void Level159_ItemPhase_H::Done() {
    if (phase_H) phase_H->DoneItemGamePhase(this);
}

void Level159_Phase_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("IEDelayNextPhase", &Level159_Phase_H::IEDelayNextPhase);
}

void Level159_Phase_H::DoneItemGamePhase(Level159_ItemPhase_H* itemGame) {
    const eng::ObjectId item = itemGame ? itemGame->id() : eng::ObjectId{};
    if (!RowH::Playing()) {
        held_.Keep(item);  // applied once play resumes
        return;
    }
    Apply(item);
}

void Level159_Phase_H::ApplyHeldReports() {
    held_.Replay([this](eng::ObjectId item) { Apply(item); });
}

void Level159_Phase_H::Apply(eng::ObjectId item) {
    auto it = std::find_if(itemGames.begin(), itemGames.end(),
                           [item](const eng::Ref<Level159_ItemPhase_H>& r) { return item && r.id() == item; });
    if (it != itemGames.end()) itemGames.erase(it);
    if (!itemGames.empty()) return;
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

#include "Phase_H.h"

#include <algorithm>

#include "ItemPhase.h"
#include "PhaseLevelManager_H.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"

void Phase_H::RegisterMethods(eng::MethodTable& m) { m.Add("IEDelayNextPhase", &Phase_H::IEDelayNextPhase); }

bool Phase_H::Playing() {
    if (!GameControl::IsGamePlay()) return false;
    return !(LevelManager::Instance && LevelManager::Instance->PendingGame);
}

bool Phase_H::LevelOver() {
    LevelManager* lm = LevelManager::Instance.get();
    if (!lm) return false;
    LevelControl* level = lm->currentLevel.get();
    return !level || level->IsWon() || !lm->IsGenerateLevel;
}

void Phase_H::DoneItemGamePhase(ItemPhase* itemGame) {
    const eng::ObjectId item = itemGame ? itemGame->id() : eng::ObjectId{};
    if (!Playing()) {
        // Held, not lost: a stove or jar finishing under a popup still
        // counts once the popup closes.
        if (!LevelOver()) held_.push_back(item);
        return;
    }
    Apply(item);
}

void Phase_H::ApplyHeldReports() {
    if (held_.empty()) return;
    if (LevelOver()) {
        held_.clear();
        return;
    }
    std::vector<eng::ObjectId> reports;
    reports.swap(held_);
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!Playing()) {
            // Held again by what an earlier report started: keep the rest
            // in order, ahead of anything held meanwhile.
            held_.insert(held_.begin(), reports.begin() + static_cast<std::ptrdiff_t>(i), reports.end());
            return;
        }
        Apply(reports[i]);
    }
}

void Phase_H::Apply(eng::ObjectId item) {
    // By identity: an item destroyed since its report is still that item.
    auto it = std::find_if(itemGames.begin(), itemGames.end(),
                           [item](const eng::Ref<ItemPhase>& r) { return item && r.id() == item; });
    if (it != itemGames.end()) itemGames.erase(it);
    if (!itemGames.empty()) return;
    if (phaseLevelManager_H && phaseLevelManager_H->phaseIndex <= kAdvanceCap) {
        ++phaseLevelManager_H->phaseIndex;
        Invoke("IEDelayNextPhase", timeTransitionPhases);
    }
    Events.Invoke();
}

void Phase_H::IEDelayNextPhase() {
    if (phaseLevelManager_H) phaseLevelManager_H->ActiveNextPhase(phaseLevelManager_H->phaseIndex);
}

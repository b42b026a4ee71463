#include "HeldReports_H.h"

#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"

namespace PhaseH {

bool Playing() {
    if (!GameControl::IsGamePlay()) return false;
    return !(LevelManager::Instance && LevelManager::Instance->PendingGame);
}

bool LevelOver() {
    LevelManager* lm = LevelManager::Instance.get();
    if (!lm) return false;
    LevelControl* level = lm->currentLevel.get();
    return !level || level->IsWon() || !lm->IsGenerateLevel;
}

void HeldReports::Report(eng::ObjectId item, const Apply& apply) {
    if (!Playing()) {
        // Held, not lost: an item finishing under a popup still counts once
        // the popup closes.
        if (!LevelOver()) held_.push_back(item);
        return;
    }
    apply(item);
}

void HeldReports::ApplyHeld(const Apply& apply) {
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
        apply(reports[i]);
    }
}

}  // namespace PhaseH

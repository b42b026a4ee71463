/*
 * Replays reports kept while play was held and shows one screen of a row. Playing decides whether
 * a report can be applied now, LevelOver whether it is kept at all.
 */
#include "ScreenRow_H.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/LevelScript.h"

namespace RowH {

bool Playing() {
    if (!GameControl::IsGamePlay()) return false;
    return !(LevelManager::Instance && LevelManager::Instance->PendingGame);
}

bool LevelOver() {
    LevelManager* lm = LevelManager::Instance.get();
    // Without a level manager the level does not count as over, so reports are still kept.
    if (!lm) return false;
    LevelControl* level = lm->currentLevel.get();
    return !level || level->IsWon() || !lm->IsGenerateLevel;
}

void HeldReports::Replay(const std::function<void(eng::ObjectId)>& apply) {
    if (held_.empty()) return;
    if (LevelOver()) {
        held_.clear();
        return;
    }
    std::vector<eng::ObjectId> reports;
    // Emptying held_ first lets a report kept during apply go into a fresh list without disturbing
    // the loop below.
    reports.swap(held_);
    for (size_t i = 0; i < reports.size(); ++i) {
        // Tested before each report because apply may hold play. If A of A, B, C does so and D is
        // kept meanwhile, held_ becomes B, C, D. If play is still held at the start, the whole
        // list goes back.
        if (!Playing()) {
            held_.insert(held_.begin(), reports.begin() + static_cast<std::ptrdiff_t>(i), reports.end());
            return;
        }
        apply(reports[i]);
    }
}

void ShowScreen(const std::vector<eng::Component*>& screens, int i, const std::string& owner,
                eng::Ref<eng::GameObject>& currentPhase, eng::Ref<eng::GameObject>& nextPhase) {
    const int count = static_cast<int>(screens.size());
    if (i < 0 || i >= count) {
        eng::Log::Warning(owner + ": no screen " + std::to_string(i) + " in a row of " + std::to_string(count));
        return;
    }
    for (int k = 0; k < count; ++k) {
        eng::Component* screen = screens[k];
        if (!screen) continue;
        screen->transform()->SetLocalPosition({0, 0, 0});
        if (!(i > 0 && k == i - 1)) screen->gameObject()->SetActive(false);
    }
    eng::Component* incoming = screens[i];
    // The opening screen returns here, before screens[i - 1] would read outside the row.
    if (i == 0) {
        if (incoming) incoming->gameObject()->SetActive(true);
        return;
    }
    eng::Component* outgoing = screens[i - 1];
    currentPhase = outgoing ? outgoing->gameObject() : nullptr;
    nextPhase = incoming ? incoming->gameObject() : nullptr;
    LevelScript::Slide(outgoing ? outgoing->transform() : nullptr, incoming ? incoming->transform() : nullptr,
                       LevelScript::kSlideInFromLeft);
}

}  // namespace RowH

#include "Phase_H.h"

#include <algorithm>

#include "ItemPhase.h"
#include "PhaseLevelManager_H.h"

void Phase_H::RegisterMethods(eng::MethodTable& m) { m.Add("IEDelayNextPhase", &Phase_H::IEDelayNextPhase); }

void Phase_H::DoneItemGamePhase(ItemPhase* itemGame) {
    const eng::ObjectId item = itemGame ? itemGame->id() : eng::ObjectId{};
    if (!Playing()) {
        // Held, not lost: a stove or jar finishing under a popup still
        // counts once the popup closes.
        held_.Keep(item);
        return;
    }
    Apply(item);
}

void Phase_H::ApplyHeldReports() {
    held_.Replay([this](eng::ObjectId item) { Apply(item); });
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

#include "Phase_H.h"

#include <algorithm>

#include "ItemPhase.h"
#include "PhaseLevelManager_H.h"

void Phase_H::RegisterMethods(eng::MethodTable& m) { m.Add("IEDelayNextPhase", &Phase_H::IEDelayNextPhase); }

void Phase_H::DoneItemGamePhase(ItemPhase* itemGame) {
    held_.Report(itemGame ? itemGame->id() : eng::ObjectId{}, [this](eng::ObjectId item) { Apply(item); });
}

void Phase_H::ApplyHeldReports() {
    held_.ApplyHeld([this](eng::ObjectId item) { Apply(item); });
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

/*
 * Takes finished items off a screen's list and, when none are left, advances the shared index and
 * schedules the slide. Fresh and replayed reports both end in Apply.
 */
#include "Phase_H.h"

#include "ItemPhase.h"
#include "PhaseLevelManager_H.h"
#include "TrackList_H.h"

void Phase_H::RegisterMethods(eng::MethodTable& m) { m.Add("IEDelayNextPhase", &Phase_H::IEDelayNextPhase); }

void Phase_H::DoneItemGamePhase(ItemPhase* itemGame) {
    // Held, not lost: an item finishing under a popup still counts once it closes.
    held_.ApplyOrKeep(itemGame ? itemGame->id() : eng::ObjectId{}, [this](eng::ObjectId item) { Apply(item); });
}

void Phase_H::ApplyHeldReports() {
    held_.Replay([this](eng::ObjectId item) { Apply(item); });
}

void Phase_H::Apply(eng::ObjectId item) {
    TrackH::TakeOff(itemGames, item);
    if (!itemGames.empty()) return;
    // An index of 4 still rises to 5; at 5 only Events fires.
    if (phaseLevelManager_H && phaseLevelManager_H->phaseIndex <= kAdvanceCap) {
        ++phaseLevelManager_H->phaseIndex;
        Invoke("IEDelayNextPhase", timeTransitionPhases);
    }
    Events.Invoke();
}

void Phase_H::IEDelayNextPhase() {
    // The index is read when the delay ends, not when the call was scheduled.
    if (phaseLevelManager_H) phaseLevelManager_H->ActiveNextPhase(phaseLevelManager_H->phaseIndex);
}

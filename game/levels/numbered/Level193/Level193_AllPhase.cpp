/*
 * Keeps the laundry room's progress as lists that shrink: towels still out, clothes still to load,
 * clothes still to hang. Arriving towels call NextPhase, and the last one opens the washing stage;
 * the clothes then take their own touches out of the other two lists. The bottles, the button and
 * the window ask whether a list is empty before they act.
 */
#include "Level193_AllPhase.h"

#include <algorithm>
#include <string>

#include "Level193_Tools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

eng::Vector3 Level193_AllPhase::Next(const std::vector<eng::Vector3>& places, const std::vector<int>& layers,
                                     int& current, int& layerEnd) {
    // A full kind leaves current as it was, which is how the towel's drop learns that no place was
    // handed out.
    if (current >= static_cast<int>(places.size())) {
        layerEnd = 0;
        return {0, 0, 0};
    }
    layerEnd = current < static_cast<int>(layers.size()) ? layers[current] : 0;
    return places[current++];
}

bool Level193_AllPhase::HasTowelPlaces() const {
    int towels[2] = {0, 0};
    // A towel of neither kind adds 0. With two towels and two places per kind and both counters at
    // 0, each check is 2 <= 2 and passes.
    for (const auto& item : dragDropPhase1)
        if (item) towels[item->IsTowel1 ? 0 : 1] += item->IsTowel1 || item->IsTowel2;
    const int places[2] = {static_cast<int>(posEndTowel1.size()) - currentTowel1,
                           static_cast<int>(posEndTowel2.size()) - currentTowel2};
    bool enough = true;
    for (int k = 0; k < 2; ++k) {
        if (towels[k] <= places[k]) continue;
        eng::Log::Error("Level193: " + std::to_string(towels[k]) + " towels of kind " + std::to_string(k + 1) +
                        " but " + std::to_string(places[k]) + " places for them");
        enough = false;
    }
    return enough;
}

void Level193_AllPhase::NextPhase(Level193_DragDropPhase1* item) {
    if (!LevelScript::Finished(dragDropPhase1, item)) return;
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    for (const auto& door : trfDoorTables)
        if (door) door->CloseDoor();
    for (const auto* t : {&trfSoftenerPhase1, &trfPowderPhase1})
        if (*t) (*t)->gameObject()->SetActive(false);
    for (const auto* t : {&trfSoftenerPhase2, &trfPowderPhase2})
        if (*t) (*t)->gameObject()->SetActive(true);
    for (const auto& touch : touchAssets)
        if (touch) touch->ActiveTrue();
}

void Level193_AllPhase::AsssetToWashing(TouchSpriteRenderer* touch) {
    std::erase_if(touchAssets, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
}

void Level193_AllPhase::AssetToHook(TouchSpriteRenderer* touch) {
    std::erase_if(touchAsset2s, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
}

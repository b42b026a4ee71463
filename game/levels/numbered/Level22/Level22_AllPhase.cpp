#include "Level22_AllPhase.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/DragDropNormal.h"

namespace {

bool Hidden(const std::vector<eng::Ref<eng::GameObject>>& list, size_t i) {
    return i < list.size() && list[i] && !list[i]->activeSelf();
}

}  // namespace

void Level22_AllPhase::DisableWind() {
    if (!Hidden(trfWindown, 0) || !Hidden(trfWindown, 1)) return;
    TouchList::SetActive(trfWind, false);
}

void Level22_AllPhase::ActiveWardobe() {
    if (trfBangcanhan.size() < 2 || !TouchList::IsOff(trfBangcanhan[0]) || !TouchList::IsOff(trfBangcanhan[1]))
        return;
    TouchList::SetActive(trfActveWardobe, true);
    TouchList::SetActive(trfHideWardobe, false);
    // The cloth hung last reports before it finishes settling, which would
    // show it again over the shut wardrobe: it settles hidden.
    for (const auto& go : trfHideWardobe)
        if (auto* cloth = go ? go->GetComponent<DragDropNormal>() : nullptr) cloth->IsDeactive = true;
}

#include "Level22_AllPhase.h"

#include "engine/core/GameObject.h"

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
}

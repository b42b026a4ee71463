#pragma once
// Switching the scene objects of a list on or off, skipping unset entries:
// what most step-scene reactions do with their show and hide lists.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ObjectSwitch {

inline void SetAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (const auto& o : list)
        if (o) o->SetActive(on);
}

}  // namespace ObjectSwitch

/*
 * Two mirror-image components share one list test and, once it holds, call their listeners and
 * switch themselves off. The test runs per frame or when called by hand.
 */
#include "game/toolkit/components/CheckObjectActive.h"

namespace {
// True when every entry is set and active in the scene as `active` says.
bool AllAre(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (!o || o->activeInHierarchy() != active) return false;
    // An empty list also gets here, so with nothing listed both components fire on their first
    // check.
    return true;
}
}  // namespace

void CheckObjectActive::Update() {
    if (autoCheckEveryFrame) Check();
}

void CheckObjectActive::Check() {
    if (!AllAre(gameObjectsToCheck, true)) return;
    onAllActive.Invoke();
    // Follows the listeners, so a listener that enables this component is overruled.
    SetEnabled(false);
}

void CheckObjectActive::RegisterMethods(eng::MethodTable& m) {
    m.Add("Check", &CheckObjectActive::Check);
    m.Add("ManualCheck", &CheckObjectActive::ManualCheck);
}

void CheckObjectDeactive::Update() {
    if (autoCheckEveryFrame) Check();
}

void CheckObjectDeactive::Check() {
    if (!AllAre(gameObjectsToCheck, false)) return;
    onAllDeactive.Invoke();
    SetEnabled(false);
}

void CheckObjectDeactive::RegisterMethods(eng::MethodTable& m) {
    m.Add("Check", &CheckObjectDeactive::Check);
    m.Add("ManualCheck", &CheckObjectDeactive::ManualCheck);
}

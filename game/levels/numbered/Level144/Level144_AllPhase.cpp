/*
 * Plays the screens by using up a list from the front, and starts the finale once that list is
 * empty. The stepping is static and works on the list it is handed, so another controller can use
 * it too.
 */
#include "Level144_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

bool Level144_AllPhase::ShowNextScreen(std::vector<eng::Ref<eng::Transform>>& trfPhases) {
    if (!trfPhases.empty()) {
        Show(trfPhases.front(), false);
        trfPhases.erase(trfPhases.begin());
    }
    // With two screens, the first call leaves one and returns true; the second leaves none and
    // returns false.
    if (trfPhases.empty()) return false;
    Show(trfPhases.front(), true);
    return true;
}

void Level144_AllPhase::NextPhase() {
    if (ShowNextScreen(trfPhases)) return;
    Show(trfMother, true);
    Show(trfBase, false);
    Show(trfBaby, false);
    eng::Tween::LocalMoveY(*transform(), kFinalY, kFinalTime);
    Done();
}

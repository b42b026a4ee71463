/*
 * Shows one screen of a row and, every frame, lets each phase apply the reports it kept. A phase
 * raises phaseIndex first and later passes it to ActiveNextPhase, which hands the row to
 * ShowScreen.
 */
#include "PhaseLevelManager_H.h"

#include "Phase_H.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/toolkit/LevelScript.h"

void PhaseLevelManager_H::Update() {
    for (const eng::Ref<Phase_H>& phase : phases)
        if (phase) phase->ApplyHeldReports();
}

void PhaseLevelManager_H::ActiveNextPhase(int i) {
    PhaseH::ShowScreen(phases, i, currentPhase, nextPhase, "PhaseLevelManager_H");
}

namespace PhaseH {

void ShowScreen(const std::vector<eng::Component*>& screens, int i, eng::Ref<eng::GameObject>& outgoingScreen,
                eng::Ref<eng::GameObject>& incomingScreen, const char* owner) {
    const int count = static_cast<int>(screens.size());
    // In a row of three, the last screen emptying can ask for index 3, which ends here before any
    // screen is touched.
    if (i < 0 || i >= count) {
        eng::Log::Warning(std::string(owner) + ": no screen " + std::to_string(i) + " in a row of " +
                          std::to_string(count));
        return;
    }
    for (int k = 0; k < count; ++k) {
        eng::Component* screen = screens[k];
        if (!screen) continue;
        screen->transform()->SetLocalPosition({0, 0, 0});
        // For i = 2 only screen 1 keeps its active state, so it can be seen sliding out; the
        // incoming screen is switched off too.
        if (!(i > 0 && k == i - 1)) screen->gameObject()->SetActive(false);
    }
    eng::Component* incoming = screens[i];
    // Screen 0 has no predecessor to slide out, and the two recorded screens keep their values.
    if (i == 0) {
        if (incoming) incoming->gameObject()->SetActive(true);
        return;
    }
    eng::Component* outgoing = screens[i - 1];
    outgoingScreen = outgoing ? outgoing->gameObject() : nullptr;
    incomingScreen = incoming ? incoming->gameObject() : nullptr;
    LevelScript::Slide(outgoing ? outgoing->transform() : nullptr, incoming ? incoming->transform() : nullptr,
                       LevelScript::kSlideInFromLeft);
}

}  // namespace PhaseH

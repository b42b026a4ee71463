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
    const int count = static_cast<int>(phases.size());
    if (i < 0 || i >= count) {
        eng::Log::Warning("PhaseLevelManager_H: no screen " + std::to_string(i) + " in a row of " +
                          std::to_string(count));
        return;
    }
    for (int k = 0; k < count; ++k) {
        Phase_H* phase = phases[k].get();
        if (!phase) continue;
        phase->transform()->SetLocalPosition({0, 0, 0});
        if (!(i > 0 && k == i - 1)) phase->gameObject()->SetActive(false);
    }
    Phase_H* incoming = phases[i].get();
    if (i == 0) {
        if (incoming) incoming->gameObject()->SetActive(true);
        return;
    }
    Phase_H* outgoing = phases[i - 1].get();
    currentPhase = outgoing ? outgoing->gameObject() : nullptr;
    nextPhase = incoming ? incoming->gameObject() : nullptr;
    LevelScript::Slide(outgoing ? outgoing->transform() : nullptr, incoming ? incoming->transform() : nullptr,
                       LevelScript::kSlideInFromLeft);
}

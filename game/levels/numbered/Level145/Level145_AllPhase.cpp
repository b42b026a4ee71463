/*
 * Uses level 144's static stepping on its own list of screens, and once no screen is left starts
 * the sinking and the tinting together.
 */
#include "Level145_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level144/Level144_AllPhase.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void Level145_AllPhase::NextPhase() {
    if (Level144_AllPhase::ShowNextScreen(trfPhases)) return;
    eng::Tween::LocalMoveY(*transform(), kFinalY, kFinalTime);
    for (const auto& r : renders)
        if (r) eng::Tween::ColorTo(*r, eng::Color(1, 1, 1, 1), kFinalTime);
    Show(trfScratch, false);
    Show(trfMom, true);
    Show(trfCarpet, true);
    // Reported straight away, without waiting for the 0.5 s tweens to end.
    Done();
}

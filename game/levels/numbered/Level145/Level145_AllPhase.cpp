#include "Level145_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void Level145_AllPhase::NextPhase() {
    if (!trfPhases.empty()) {
        Show(trfPhases.front(), false);
        trfPhases.erase(trfPhases.begin());
    }
    if (!trfPhases.empty()) {
        Show(trfPhases.front(), true);
        return;
    }
    eng::Tween::LocalMoveY(*transform(), kFinalY, kFinalTime);
    for (const auto& r : renders) {
        if (!r) continue;
        eng::Ref<eng::SpriteRenderer> render = r;
        eng::Tween::To([render] { return render ? render->color : eng::Color::white(); },
                       [render](eng::Color c) {
                           if (render) render->color = c;
                       },
                       eng::Color(1, 1, 1, 1), kFinalTime)
            .SetLink(*render->gameObject());
    }
    Show(trfScratch, false);
    Show(trfMom, true);
    Show(trfCarpet, true);
    Done();
}

void Level145_AllPhase::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(trfPhases);
    remap.Remap(renders);
    remap.Remap(trfMom);
    remap.Remap(trfCarpet);
    remap.Remap(trfScratch);
}

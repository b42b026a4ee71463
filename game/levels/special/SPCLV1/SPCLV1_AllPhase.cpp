/*
 * Moves the sweetheart room from screen to screen as touches finish. The furniture reports to
 * EndPhase1, the spray calls ShowPhase2 and the wall pieces report to EndPhase2, which leads into
 * the outro; hearts take their slots from the lists kept here on the way.
 */
#include "game/levels/special/SPCLV1/SPCLV1_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SpineAnim.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr LevelScript::SlideMove kPaintIn{.to = 0, .space = LevelScript::Space::Local};
}  // namespace

void SPCLV1_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase1, touch)) LevelScript::SlideX(trfPaint.get(), kPaintIn);
}

void SPCLV1_AllPhase::ShowPhase2() {
    LevelScript::Slide(trfPaint.get(), trfPhase2.get(), LevelScript::kSlideRightLocal);
}

bool SPCLV1_AllPhase::TakeSlot(std::vector<eng::Vector3>& slots, eng::Vector3 at, eng::Vector3& slot) {
    const auto it = LevelScript::FirstWithin(slots, {at.x, at.y}, {.half = {kSlot, kSlot}});
    if (it == slots.end()) return false;
    slot = *it;
    // Erasing changes the free list itself, so a second heart released on this spot finds nothing.
    slots.erase(it);
    return true;
}

void SPCLV1_AllPhase::EndPhase2(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase2, touch)) Outro();
}

void SPCLV1_AllPhase::Outro() {
    Done();
    if (trfChair) trfChair->gameObject()->SetActive(false);
    SpineAnim* anim = animOutro.get();
    if (!anim) return;
    anim->gameObject()->SetActive(true);
    // The end callback runs after this method returns, so it keeps a Ref and tests it.
    eng::Ref<SpineAnim> outro(anim);
    anim->Play("Action", false, 1, [outro] {
        if (outro) outro->Play("Idle_sit", true, 1);
    });
}

void SPCLV1_AllPhase::DoneGate() {
    for (size_t i = 0; i < trfLights.size(); ++i)
        if (trfLights[i]) eng::Tween::ScaleTo(*trfLights[i], 1.0f, static_cast<float>(i + 1) * kLightStep);
}

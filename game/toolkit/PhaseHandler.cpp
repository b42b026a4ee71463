/*
 * Listens to the shared touch notices from Start until OnDestroy, which hands the stored tokens
 * back. A notice of a disabled sprite passes through the phase's own list, then the test of the
 * whole list, then the controller, and Events run last.
 */
#include "game/toolkit/PhaseHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelMultiPhasesController.h"

void PhaseHandler::Start() {
    disableToken_ = CheckTouchDisable.Subscribe(*this, &PhaseHandler::OnCheckDisableTouch);
    setTouchToken_ = SetCurrentTouch.Subscribe(*this, &PhaseHandler::OnSetTouch);
}

void PhaseHandler::OnDestroy() {
    CheckTouchDisable.Unsubscribe(disableToken_);
    SetCurrentTouch.Unsubscribe(setTouchToken_);
}

void PhaseHandler::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(levelMultiPhases);
    remap.Remap(touchSprites);
}

bool PhaseHandler::IsAllPhasesDone() const {
    // An unset entry counts as done, so it does not hold the phase open.
    return std::none_of(touchSprites.begin(), touchSprites.end(),
                        [](const eng::Ref<TouchSpriteRenderer>& t) { return t && t->enabled(); });
}

void PhaseHandler::OnCheckDisableTouch(TouchSpriteRenderer* touch) {
    if (!gameObject()->activeInHierarchy()) return;
    // Sprites of other phases arrive here too. Without this test, a phase that is already done or
    // has an empty list would finish on a sprite that is not its own.
    const bool listed = std::any_of(touchSprites.begin(), touchSprites.end(),
                                    [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    if (!listed || !IsAllPhasesDone()) return;
    LevelMultiPhasesController* controller = levelMultiPhases.get();
    if (!controller) return;
    // A finish beyond the last phase root has no task to report: the scene
    // holds more finishing phases than roots.
    if (!controller->FinishPhase(name())) return;
    Events.Invoke();
}

void PhaseHandler::OnSetTouch(TouchSpriteRenderer* touch) {
    if (!gameObject()->activeInHierarchy()) return;
    if (LevelMultiPhasesController* controller = levelMultiPhases.get()) controller->SetCurrentTouch(touch);
}

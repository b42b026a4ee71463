/*
 * Counts finished phases, slides the container along and reports each finished phase's task.
 * FinishPhase raises the count through PhaseCount, which passes to ActiveNextPhase; that one
 * reports the last root at once or starts Transition, which waits, slides and then reports. The
 * root to report is fixed before the wait, while the slide target is read from the count after it.
 */
#include "game/toolkit/LevelMultiPhasesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

void LevelMultiPhasesController::Start() { phaseCount = 0; }

void LevelMultiPhasesController::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(transPhaseContainer);
    remap.Remap(transPhases);
    remap.Remap(currentTouch);
}

void LevelMultiPhasesController::PhaseCount(int count) {
    if (count > PhaseRootCount()) {
        eng::Log::Warning("Phase count " + std::to_string(count) + " is beyond the " +
                          std::to_string(PhaseRootCount()) + " phase roots of " + name() + "; ignored");
        return;
    }
    // Stored before the call, since ActiveNextPhase takes the finished root from it: with three
    // roots, count 1 reports root 0 after the wait and count 3 reports root 2 at once.
    phaseCount = count;
    ActiveNextPhase(count == PhaseRootCount());
}

bool LevelMultiPhasesController::FinishPhase(const std::string& phase) {
    if (phaseCount >= PhaseRootCount()) {
        eng::Log::Warning("Phase " + phase + " finished after all " + std::to_string(PhaseRootCount()) +
                          " phase roots of " + name() + " were counted; ignored");
        return false;
    }
    PhaseCount(phaseCount + 1);
    return true;
}

void LevelMultiPhasesController::ActiveNextPhase(bool isLastPhase) {
    // The phase that has just finished, fixed now: a later phase finishing
    // during this one's wait moves the count on but must not take this
    // phase's report.
    const int finished = phaseCount - 1;
    if (isLastPhase) {
        ReportRoot(finished);
        return;
    }
    StartCoroutine(Transition(finished));
}

eng::Routine LevelMultiPhasesController::Transition(int finishedRoot) {
    co_await eng::WaitForSeconds(timeTransitionPhases);
    // The count is read after the wait, so a last phase counted meanwhile cancels the slide. At
    // spacing 20 and count 2 the container goes to x 40, which brings the child at -40 to 0.
    if (phaseCount < PhaseRootCount() && transPhaseContainer)
        eng::Tween::LocalMoveX(*transPhaseContainer, distanceBetweenPhases * static_cast<float>(phaseCount),
                               kSlideSeconds)
            .SetEase(eng::Ease::OutBack);
    ReportRoot(finishedRoot);
}

void LevelMultiPhasesController::ReportRoot(int root) {
    // A count of 0 arrives here as root -1 and reports nothing.
    if (root < 0 || root >= PhaseRootCount() || !transPhases[static_cast<size_t>(root)]) return;
    ItemGame* task = transPhases[static_cast<size_t>(root)]->GetComponent<ItemGame>();
    if (!task) {
        eng::Log::Warning("Phase root " + transPhases[static_cast<size_t>(root)]->name() +
                          " carries no task to report");
        return;
    }
    task->Done();
}

void LevelMultiPhasesController::SetupPhases() {
    if (!transPhaseContainer) return;
    for (int i = 0; i < transPhaseContainer->childCount(); ++i) {
        eng::Transform* child = transPhaseContainer->GetChild(i);
        child->SetLocalPosition({-distanceBetweenPhases * static_cast<float>(i), child->localPosition().y, 0});
    }
}

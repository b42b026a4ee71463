#pragma once
// The level side of a multi-phase level: a row of screens ("phases") side
// by side on one container. Each finished phase (see PhaseHandler) moves the
// count on; after timeTransitionPhases the container slides to the next
// phase and the finished phase's root reports its task done. The last phase
// reports at once, without a slide, which wins the level once every root
// has reported.
//
// Phases are counted, not identified: whichever handler finishes next moves
// the count on, and a slide goes to the position of the count when its wait
// ends. Each transition reports the root of the phase that started it, so
// two phases finishing within one wait still report two roots.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class TouchSpriteRenderer;

class LevelMultiPhasesController : public eng::Component {
public:
    static constexpr float kSlideSeconds = 0.4f;

    // ---- scene values ----
    eng::Ref<eng::Transform> transPhaseContainer;  // slides along its local x
    float distanceBetweenPhases = 0;               // spacing of the phase roots
    float timeTransitionPhases = 0;                // seconds from a phase's end to the slide
    std::vector<eng::Ref<eng::Transform>> transPhases;  // in play order; each carries its ItemGame

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    int PhaseCount() const { return phaseCount; }
    // Stores the count and runs the transition. A count beyond the number
    // of roots has no root to report: refused with a console line.
    void PhaseCount(int count);
    int PhaseRootCount() const { return static_cast<int>(transPhases.size()); }
    // A phase has finished: moves the count on, or, when every root has
    // been counted already, ignores it with a console line naming the
    // phase; true when counted.
    bool FinishPhase(const std::string& phase);

    TouchSpriteRenderer* CurrentTouch() const { return currentTouch.get(); }
    void SetCurrentTouch(TouchSpriteRenderer* touch) { currentTouch = touch; }

    void ActiveNextPhase(bool isLastPhase);
    // Authoring aid: child i of the container goes to local
    // (-distanceBetweenPhases * i, its y, 0), so with the container at
    // x = distanceBetweenPhases * k phase k sits where phase 0 sat.
    void SetupPhases();

private:
    eng::Routine Transition(int finishedRoot);
    // Reports the task of that root, when it has one.
    void ReportRoot(int root);

    eng::Ref<TouchSpriteRenderer> currentTouch;
    int phaseCount = 0;
};

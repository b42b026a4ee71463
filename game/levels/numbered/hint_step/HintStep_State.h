#pragma once
// The hint step level's shared step state and the rules every one of its
// tools follows.
//
// One StateManager holds the current step. Every tool serves one step (its
// requiredHint) and finishes its work only while that step is current;
// released at another step it shows the angry face, unless another switched-
// on component on the same object serves the current step: a brush may
// carry a wiping and a spreading component, and a use for either step draws
// no anger from the other. Every step component says which step it serves
// through RequiredHint, so the test needs no knowledge of the kinds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/RingSingleton.h"

namespace HintStep {

enum class StateHint {
    Hint1 = 0,
    Hint2,
    Hint3,
    Hint4,
    Hint5,
    Hint6,
    Hint7,
    Hint8,
    Hint9,
    Hint10,
    Hint11,
    Hint12,
    Hint13,
    Hint14,
    Completed,
    Stop,
};
const char* NameOf(StateHint hint);

// What every step component of the level is: the step it serves.
class IRequiredHint {
public:
    virtual ~IRequiredHint() = default;
    virtual StateHint RequiredHint() const = 0;
};

class StateManager : public RingSingleton<StateManager> {
public:
    StateHint currentHint = StateHint::Hint1;
    StateHint previousHint = StateHint::Hint1;  // carried, never written
    int totalItems = 0;                          // beads threaded so far
    eng::Event<> onAllMoved;                     // once every bead is threaded
    eng::Event<> OnNextHint;                     // at every step change
    eng::Event<> OnAllHintsCompleted, OnStop, OnResume;  // raised by nothing

    StateHint CurrentHint() const { return currentHint; }
    int TotalItems() const { return totalItems; }
    void SetTotalItems(int n) { totalItems = n; }
    bool IsStopped() const { return currentHint == StateHint::Stop; }

    // Enters the step (also the current one again: announced and praised
    // again). Once stopped, only Stop is taken.
    void SetHint(StateHint hint);
};

namespace HintHelper {
// Another switched-on component on the caller's object serves the current
// step (false without a StateManager).
bool HasOtherComponentHandlingCurrentHint(const eng::Component& caller);
// The angry face for a tool used at the wrong step, unless the caller is
// switched off or another component on its object serves the step.
void TryCallOnAngry(const eng::Component& caller);
}  // namespace HintHelper

// Enters its step a little after the event that calls it.
class OnDoneHint : public eng::Component {
public:
    static constexpr float kDelay = 0.55f;  // game time

    StateHint nextHint = StateHint::Hint1;
    eng::Event<> onMouseUpEvent;

    void OnComplete();
};

// A speed nothing reads.
struct DataManager {
    static inline float speed = 1;
};

}  // namespace HintStep

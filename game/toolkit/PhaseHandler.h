#pragma once
// A phase of a multi-phase level: the touch sprites that make up one screen
// of the level. When the last of them is switched off, the phase is
// finished: it moves the level's phase count on (which slides to the next
// screen and reports the finished phase's task) and runs its Events.
//
// Its static side is the pair of touch notices through which every touch
// sprite announces itself without knowing who listens: the sprite that was
// switched off, and the sprite currently held (or none once it is let go).
// The two events live for the whole program and are shared by every scene:
// a listener removes its callback when it is disabled or destroyed, so a
// listener of an unloaded scene is never called.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"

class TouchSpriteRenderer;
class LevelMultiPhasesController;

class PhaseHandler : public eng::Component {
public:
    // The touch sprite concerned, possibly none.
    using CheckTouchDelegate = std::function<void(TouchSpriteRenderer*)>;
    using CheckTouchEvent = eng::Event<TouchSpriteRenderer*>;

    // A touch sprite was disabled (also through ActiveFalse, and before its
    // object goes away). Not gated by the pending state or popups.
    static inline CheckTouchEvent CheckTouchDisable;
    // A touch sprite was pressed (itself) or released (none), after its own
    // listeners, and only when the input passed its gate.
    static inline CheckTouchEvent SetCurrentTouch;

    // ---- scene values ----
    eng::Ref<LevelMultiPhasesController> levelMultiPhases;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchSprites;
    eng::EventList Events;  // run when this phase ends

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    // No touch sprite of the list is still enabled (an empty list is done).
    // A sprite counts as finished only when switched off: one whose object
    // was merely deactivated is still enabled.
    bool IsAllPhasesDone() const;

    void OnCheckDisableTouch(TouchSpriteRenderer* touch);
    void OnSetTouch(TouchSpriteRenderer* touch);

private:
    eng::EventToken disableToken_ = 0;
    eng::EventToken setTouchToken_ = 0;

    static inline const int teardown_ = eng::AtTeardown([] {
        CheckTouchDisable.Clear();
        SetCurrentTouch.Clear();
    });
};

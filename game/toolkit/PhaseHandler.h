#pragma once
// A phase of a multi-phase level screen. Its static side is the pair of
// touch notices through which every touch sprite announces itself without
// knowing who listens: the sprite that was switched off, and the sprite
// currently held (or none once it is let go).
//
// The two events live for the whole program and are shared by every scene:
// a listener removes its callback when it is disabled or destroyed, so a
// listener of an unloaded scene is never called.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Teardown.h"

class TouchSpriteRenderer;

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

private:
    static inline const int teardown_ = eng::AtTeardown([] {
        CheckTouchDisable.Clear();
        SetCurrentTouch.Clear();
    });
};

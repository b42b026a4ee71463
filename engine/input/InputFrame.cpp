/*
 * Ties pointer input to the frame loop: one hook runs the input phase, another clears the feed,
 * the collider pointer state and the screen mapping on a reset.
 */
#include "engine/input/InputFrame.h"

#include "engine/core/FrameHooks.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerView.h"

namespace eng::detail {

void EnsureInputHooked() {
    // Nothing clears this flag, so repeated calls add no second pair of hooks.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    FrameHooks::Add(FramePhase::Input, HookOrder::PointerInput, [](float) { RunInputPhase(); });
    // A new runtime starts with no pointer down and no gesture.
    FrameHooks::Add(FramePhase::Reset, [](float) {
        InputFeed::Reset();
        ColliderPointer::Reset();
        PointerView::ResetDefault();
    });
}

void RunInputPhase() {
    InputFeed::BeginFrame();
    ColliderPointer::Deliver();
}

}  // namespace eng::detail

/*
 * Turns argument-free resets into Reset-phase frame hooks and runs that phase on demand, passing
 * 0.
 */
#include "engine/core/Teardown.h"

#include "engine/core/FrameHooks.h"

namespace eng {

int AtTeardown(std::function<void()> reset) {
    return FrameHooks::Add(FramePhase::Reset, [reset = std::move(reset)](float) { reset(); });
}

void RunTeardown() { FrameHooks::Run(FramePhase::Reset, 0); }

}  // namespace eng

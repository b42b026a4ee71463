#include "engine/input/InputFrame.h"

#include "engine/core/FrameHooks.h"
#include "engine/input/InputFeed.h"

namespace eng::detail {

void EnsureInputHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    FrameHooks::Add(FramePhase::Input, [](float) { RunInputPhase(); });
}

void RunInputPhase() {
    InputFeed::BeginFrame();
}

}  // namespace eng::detail

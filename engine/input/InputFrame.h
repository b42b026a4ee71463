#pragma once
// The input phase of the frame: apply the queued events, then deliver the
// collider pointer messages. Event routes that come after (the UI's) call
// EnsureInputHooked before adding their own input hook, so they run later.
// The phase registers itself with the frame loop the first time input is fed.
namespace eng::detail {

void EnsureInputHooked();
// Runs the whole input phase once (the frame loop's hook calls it).
void RunInputPhase();

}  // namespace eng::detail

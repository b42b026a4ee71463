#pragma once
// The input phase of the frame: apply the queued events, then deliver the
// collider pointer messages. Its hook has the declared place
// HookOrder::PointerInput, so event routes hooked without an order (the
// UI's) run after it whichever module was used first. The phase registers
// itself with the frame loop the first time input is fed.
namespace eng::detail {

void EnsureInputHooked();
// Runs the whole input phase once (the frame loop's hook calls it).
void RunInputPhase();

}  // namespace eng::detail

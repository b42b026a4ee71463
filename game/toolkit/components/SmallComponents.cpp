// The kit's two small event-list components.
#include "game/toolkit/components/DelayCallAction.h"
#include "game/toolkit/components/OnEnableCallback.h"

// The string has to match the name registered for InvokeEvent below.
void DelayCallAction::StartDelay() { Invoke("InvokeEvent", delay); }

void DelayCallAction::InvokeEvent() { onDelayComplete.Invoke(); }

void DelayCallAction::RegisterMethods(eng::MethodTable& m) {
    m.Add("StartDelay", &DelayCallAction::StartDelay);
    m.Add("InvokeEvent", &DelayCallAction::InvokeEvent);
}

void OnEnableCallback::OnEnable() {
    // A limit of 1 lets only the first enable through; zero or less never fires.
    if (callbackCount_ >= callbackLimit) return;
    onEnableEvent.Invoke();
    ++callbackCount_;
}

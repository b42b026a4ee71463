#pragma once
// Fires its event list each time it is enabled, up to a limit over its
// whole life.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class OnEnableCallback : public eng::Component {
public:
    int callbackLimit = 1;
    eng::EventList onEnableEvent;

    int callbackCount() const { return callbackCount_; }
    void OnEnable() override;

private:
    int callbackCount_ = 0;
};

#pragma once
// Fires its event list a set time (game time) after each StartDelay; every
// start schedules one more firing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class DelayCallAction : public eng::Component {
public:
    float delay = 3;
    eng::EventList onDelayComplete;

    void StartDelay();
    void InvokeEvent();
    static void RegisterMethods(eng::MethodTable& m);
};

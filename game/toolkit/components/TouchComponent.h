#pragma once
// Fires one event list when its object is pressed (unless the level asks
// the player to wait) and another, always, when that press is let go.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

class TouchComponent : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::EventList onPointerDownEvent;
    eng::EventList onPointerUpEvent;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
};

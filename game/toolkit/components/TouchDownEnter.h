#pragma once
// Fires ClickEventDown when its object is pressed and ClickEventUp when the
// pointer leaves it; it asks nobody whether the player may act.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

class TouchDownEnter : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerExitHandler {
public:
    eng::EventList ClickEventDown;
    eng::EventList ClickEventUp;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
};

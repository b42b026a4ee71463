#pragma once
// Fires its event list when its object is clicked (pressed and released
// over it), unless the level asks the player to wait.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

class ClickComponent : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::EventList clickEvent;

    void OnPointerClick(eng::PointerEventData& e) override;
};

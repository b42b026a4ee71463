#pragma once
// A button: a click on it (press and release over it without dragging)
// raises onClick while it takes input (Selectable.h).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Raises onClick as a click would (when the button takes input).
    void Press();
};

}  // namespace eng

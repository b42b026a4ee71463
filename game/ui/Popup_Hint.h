#pragma once
// The hint popup, which holds play while it is up.
#include "game/ui/PopupCycle.h"

class Popup_Hint : public PlayPopup {
public:
    Popup_Hint() : PlayPopup(&PopupRows::Hint) {}
    Popup_Hint(const Popup_Hint&) = default;
    // Ends its hold (unless something else holds the level), clears the
    // popup-ad flag and closes the popup.
    void AutoHide();
};

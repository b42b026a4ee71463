#pragma once
// The pause popup, which holds play while it is up.
#include "game/ui/PopupCycle.h"

class Popup_Pause : public PlayPopup {
public:
    Popup_Pause() : PlayPopup(&PopupRows::Pause) {}
    Popup_Pause(const Popup_Pause&) = default;
    // A task was reported or the level ended while it was open: ends its
    // hold (unless something else holds the level), clears the popup-ad
    // flag and closes the popup.
    void AutoHide();
};

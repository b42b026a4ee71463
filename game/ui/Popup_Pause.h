#pragma once
// The pause popup, which holds play while it is up.
#include "game/core/Dialog.h"

class Popup_Pause : public Dialog {
public:
    // Ends the hold, clears the popup-ad flag and closes the popup (a task
    // was reported or the level ended while it was open).
    void AutoHide();
};

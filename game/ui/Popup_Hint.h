#pragma once
// The hint popup, which holds play while it is up.
#include "game/core/Dialog.h"

class Popup_Hint : public Dialog {
public:
    // Ends the hold, clears the popup-ad flag and closes the popup.
    void AutoHide();
};

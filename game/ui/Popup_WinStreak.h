#pragma once
// The win-streak time bonus shown when a level is set up.
#include "game/core/Dialog.h"

class Popup_WinStreak : public Dialog {
public:
    // Shows the bonus popup.
    void CallStart();
};

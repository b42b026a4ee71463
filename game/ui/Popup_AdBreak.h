#pragma once
// The ad break that interrupts a level after its counted seconds. Play is
// held while it is up; closing it resumes play and lets the level re-check
// its tasks.
#include "game/core/Dialog.h"

class Popup_AdBreak : public Dialog {
public:
    // Holds play and shows the popup.
    void CallStart();
    // Closes the popup, ends the hold and reports to the level with no task.
    void Hide();
};

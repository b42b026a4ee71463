#pragma once
// The rate prompt. The win popup on "Level8" hands it the road the player
// chose (as its close action) until the player has rated; the prompt's own
// content and buttons come with the rate prompt's screen.
#include "game/core/Dialog.h"

class Popup_Rate : public Dialog {
public:
    void CallStart() {}
};

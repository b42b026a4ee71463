#pragma once
// The win popup. The level flow opens it after a win or a skip and hands
// over whether the level just won opened a new one (for its next-level
// button) and the stickers it grants.
#include "game/core/Dialog.h"

class Popup_Win : public Dialog {
public:
    // Kept for the next-level button: true follows the home list order,
    // false scans for the next level not yet won.
    bool LevelNew = false;
    int countSticker = 0;

    void CallStart(bool LevelNew, int countSticker);
};

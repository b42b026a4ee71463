#pragma once
// The time-out popup: revive by rewarded ad or by stickers through
// LevelControl::OnRevive, else the lose popup.
#include "game/core/Dialog.h"

class Popup_OutOfTime : public Dialog {
public:
    // Shows the popup over the ended level.
    void CallStart();
};

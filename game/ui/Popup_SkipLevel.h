#pragma once
// The skip popup, opened by the HUD's skip button; it holds play while it
// is up.
#include "game/ui/PopupCycle.h"

class Popup_SkipLevel : public PlayPopup {
public:
    Popup_SkipLevel() : PlayPopup(&PopupRows::SkipLevel) {}
    Popup_SkipLevel(const Popup_SkipLevel&) = default;
};

#include "game/ui/Popup_WinStreak.h"

// The popup is shown by its opening; its stages join with the menus.
void Popup_WinStreak::CallStart() {}

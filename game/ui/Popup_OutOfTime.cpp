#include "game/ui/Popup_OutOfTime.h"

// The popup is shown by its opening; its offers join with the menus.
void Popup_OutOfTime::CallStart() {}

#pragma once
// Whether the press now starting lands on a control of an open popup (a
// button, its close among them). The popup takes that press; a level
// object that reads presses straight from its collider (and so plays on
// while a popup is open) leaves it alone, so the tap that closes a popup
// never also lifts, hits or moves what lies under the button. A press on
// the popup's card or beside it is not the popup's and reaches the board.
bool PressOnPopup();

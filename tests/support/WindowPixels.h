#pragma once
// The mouse in the desktop window points at whole pixels: the window
// reports the pixel under it, and the program takes that pixel's centre as
// the point (DesktopHost). While this is on, every point an InputScript
// plays is moved there too, on a window that shows the screen pixel for
// pixel, so a level played by a test meets the same points as its replay
// with a real mouse (scripts/window_replay.sh); where a small difference
// grows (a billiard shot), the two would part otherwise.
#include "engine/math/Vector.h"

namespace eng::test::WindowPixels {

void SetOn(bool on);
bool On();
// The centre of the pixel holding `screen` (y up, the screen's size in
// pixels), a point past an edge taken to the nearest pixel inside.
Vector2 Centre(Vector2 screen);

}  // namespace eng::test::WindowPixels

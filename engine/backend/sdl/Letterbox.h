#pragma once
// The game's screen drawn inside a window of any size: scaled as large as
// it fits with its aspect kept, centred, the rest left black. Window points
// are measured from the window's top-left corner, screen points in the
// game's pixels from the screen's bottom-left corner (as Input reports them).
#include "engine/math/Vector.h"

namespace eng {

struct Letterbox {
    // The picture's rectangle in the window.
    int x = 0, y = 0, width = 0, height = 0;

    // The largest rectangle of the screen's aspect inside the window.
    static Letterbox Fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    // A window point (continuous: the centre of window pixel i is i + 0.5)
    // as a point of a screen of that size.
    Vector2 ToScreen(Vector2 window, int screenWidth, int screenHeight) const;
    // Whether a window point falls on the picture.
    bool Contains(Vector2 window) const;
};

// A screen point moved onto the screen: [0, width] x [0, height].
Vector2 ClampToScreen(Vector2 screen, int screenWidth, int screenHeight);

}  // namespace eng

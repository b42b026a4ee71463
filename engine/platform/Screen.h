#pragma once
// The screen as the game sees it: size in pixels, density, orientation, the
// safe area and whether it may dim. Settings the platform layer fills in; the
// headless default is a 540 x 960 portrait phone screen.
#include "engine/math/Rect.h"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Screen dimming: a timeout in seconds or one of these.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static ScreenOrientation Orientation();
    // The part of the screen clear of notches and rounded corners, in pixels
    // from the lower-left corner; the whole screen unless set.
    static Rect SafeArea();
    static int SleepTimeout();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
    // On the desktop NeverSleep also keeps the system's screen saver off.
    static void SetSleepTimeout(int timeout);

    static void Reset();
};

}  // namespace eng

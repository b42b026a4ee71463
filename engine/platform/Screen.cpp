/*
 * Stores screen size, density, orientation, safe area and sleep timeout in one process-wide
 * record; the getters report what the setters stored and do not query the device. Only
 * SetSleepTimeout acts outside the record, through SDL's screen saver switch.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <optional>

namespace eng {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 320;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::optional<Rect> safeArea;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& ScreenS() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::Width() { return ScreenS().width; }
int Screen::Height() { return ScreenS().height; }
float Screen::Dpi() { return ScreenS().dpi; }
ScreenOrientation Screen::Orientation() { return ScreenS().orientation; }
Rect Screen::SafeArea() {
    // Without a set area the whole screen counts, so the result follows SetSize; a set area stays
    // as given.
    return ScreenS().safeArea ? *ScreenS().safeArea : Rect(0, 0, static_cast<float>(ScreenS().width), static_cast<float>(ScreenS().height));
}
int Screen::SleepTimeout() { return ScreenS().sleepTimeout; }

void Screen::SetSize(int width, int height) {
    // Zero and negative sizes become 1, so dividing by a side never divides by zero.
    ScreenS().width = width > 0 ? width : 1;
    ScreenS().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { ScreenS().dpi = dpi; }
void Screen::SetOrientation(ScreenOrientation orientation) { ScreenS().orientation = orientation; }
void Screen::SetSafeArea(const Rect& area) { ScreenS().safeArea = area; }
void Screen::ClearSafeArea() { ScreenS().safeArea.reset(); }

void Screen::SetSleepTimeout(int timeout) {
    ScreenS().sleepTimeout = timeout;
    // Only with a window: headless runs leave the system alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // Any timeout other than NeverSleep turns the screen saver on; its value is merely stored.
        if (timeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

void Screen::Reset() { ScreenS() = ScreenState{}; }

}  // namespace eng

#include "engine/platform/Screen.h"

#include <SDL.h>

#include <optional>

namespace eng {
namespace {

struct State {
    int width = 540;
    int height = 960;
    float dpi = 320;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::optional<Rect> safeArea;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
ScreenOrientation Screen::Orientation() { return S().orientation; }
Rect Screen::SafeArea() {
    return S().safeArea ? *S().safeArea : Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
}
int Screen::SleepTimeout() { return S().sleepTimeout; }

void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::ClearSafeArea() { S().safeArea.reset(); }

void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    // Only with a window: headless runs leave the system alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (timeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

void Screen::Reset() { S() = State{}; }

}  // namespace eng

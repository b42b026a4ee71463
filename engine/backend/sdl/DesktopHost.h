#pragma once
// The desktop side of the engine: an SDL2 window showing the game's screen
// (letterboxed when the window's shape differs), the mouse as the primary
// pointer (and, pressed while no finger is down, as the touch of finger 0),
// fingers as touches, keys, focus, pause (minimised) and quit, sound
// through SDL2_mixer, and the render list drawn with SDL's renderer.
//
// Headless, the same drawing runs on SDL's offscreen video driver with the
// software renderer: no display is needed and nothing is shown, and
// Capture reads back what the window would show. Sound then goes to SDL's
// silent audio driver, or to the one SDL_AUDIODRIVER names ("disk" writes
// the samples to the file SDL_DISKAUDIOFILE names).
//
// The program's loop, with a runtime:
//
//   auto host = DesktopHost::Open(settings, error);
//   while (host->PumpEvents() && !Application::IsQuitRequested()) {
//       if (host->InBackground()) { host->WaitForEvents(); continue; }
//       runtime.Step(host->NextFrameTime());
//       host->Draw();
//       host->PaceFrame();
//   }
#include <memory>
#include <string>

#include "engine/content/ImageData.h"

namespace eng {

struct DesktopHostSettings {
    // The game's screen in pixels (Screen::Width / Height); the window
    // opens at this size (smaller when the display is smaller).
    int width = 540;
    int height = 960;
    bool headless = false;
    bool sound = true;
    std::string title = "Veltra";
};

class DesktopHost {
public:
    // Opens the window (or, headless, the offscreen one) and sets the
    // engine's screen size. Null when it cannot; `error` then says why.
    // Without a display, the error says that there is none.
    static std::unique_ptr<DesktopHost> Open(const DesktopHostSettings& settings, std::string& error);
    // Closing gives the engine back the screen size and touch support it
    // had before Open, and takes its sound backend away.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Handles the window's events: input goes to the engine's input queue,
    // focus and minimising to Application. False once the window has been
    // closed.
    bool PumpEvents();
    // True while the window is minimised (the application is paused).
    bool InBackground() const;
    // Sleeps until an event arrives (at most a tenth of a second).
    void WaitForEvents();

    // Real time since the previous frame, clamped after a stall; one
    // ordinary frame for the first frame and after a time in the background.
    float NextFrameTime();
    // Sleeps so frames keep to Application::TargetFrameRate (60 by default).
    void PaceFrame();

    // Starts the sounds asked for during the frame (Draw does it too): a
    // frame that is computed but not drawn still plays.
    void StartSounds();
    // Starts the frame's sounds, draws the cameras and canvases into the
    // screen and shows it.
    void Draw();
    // The next Draw draws the whole screen again, not only what changed
    // since the last one.
    void RedrawWhole();
    // How many frames Draw has drawn since Open.
    long framesDrawn() const;
    // How many left-button presses and releases of the mouse the window has
    // had since Open, on the picture or beside it.
    long mouseButtonEvents() const;
    // What the screen shows (the last Draw): RGBA rows from the top, the
    // screen's size.
    ImageData Capture() const;
    // Capture as a PNG file; false (with a console line) when it cannot be
    // written.
    bool SaveScreenshot(const std::string& path) const;

    // Window events made up as the window system would send them, for
    // tests: they are handled like real ones at the next PumpEvents.
    struct TestEvent {
        enum class Kind {
            MouseDown, MouseMove, MouseUp,  // the left button; x, y
            TouchDown, TouchMove, TouchUp,  // finger; x, y
            KeyDown, KeyUp,                 // key: a letter or digit, ' ', 27 for Escape
            FocusLost, FocusGained, Minimised, Restored, Close,
            Resize,                         // the window becomes x by y
        };
        Kind kind = Kind::MouseMove;
        float x = 0, y = 0;  // window pixels from the top-left corner
        long long finger = 0;
        int key = 0;
    };
    void PostForTest(const TestEvent& event);

    bool headless() const;
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    bool hasSound() const;
    // Whether fonts were found (text is drawn).
    bool hasFonts() const;
    // What the last Draw did: items drawn, of those through the CPU, texts,
    // and the screen pixels it drew again.
    int drawnItems() const;
    int cpuDrawnItems() const;
    int drawnTexts() const;
    long long redrawnPixels() const;

private:
    DesktopHost();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

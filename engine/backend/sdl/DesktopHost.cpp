/*
 * Runs the game in an SDL window, or without a visible one, and joins SDL to the engine's input,
 * screen, sound and drawing. Events drained from SDL's queue are turned into InputFeed and
 * Application calls, with window positions mapped through a letterbox into the game's own screen
 * size. Drawing goes the other way: a frame is drawn into a texture of the game's size, then
 * scaled into the window between black bars. Opening builds SDL, window, renderer, screen texture,
 * fonts, drawer and sound in that order, and the destructor of the shared state takes down
 * whatever was reached.
 */
#include "engine/backend/sdl/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlDraw.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {

// Letters and digits are mapped by their distance from the first one, so KeyCode must keep A to Z
// and Alpha0 to Alpha9 in unbroken runs. SDLK_c, for example, is 2 past SDLK_a and gives
// KeyCode::A + 2. A key without a match gives None, which Handle drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything. NextFrameTime and PaceFrame both read it, which keeps the frame clock on one time
// base.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

struct DesktopHost::Impl {
    DesktopHostSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;  // the game's screen, drawn at its own size
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<SdlDrawer> drawer;
    SdlAudioBackend* audio = nullptr;  // owned by Audio once installed
    FrameClock clock;
    // Set by a quit or close event and not cleared again, so PumpEvents keeps returning false from
    // then on.
    bool closed = false;
    // Changed only in SetBackground, which compares against it to ignore repeated events.
    bool minimised = false;
    bool imageStarted = false;
    long framesDrawn = 0;
    // Counts left-button presses and releases from a real mouse, including those that land on the
    // black bars and reach no input.
    long mouseButtonEvents = 0;

    // Pointers. Fingers get the touch slots (their finger ids) in the
    // order they go down. A left-button press made while no finger is down
    // also plays the touch in slot 0, so scripts written for the phone's
    // touches work with the mouse; fingers that go down meanwhile take the
    // other slots. The mouse stays the primary pointer (it is fed first),
    // and the UI follows touches whenever there are any, so one press is
    // still one press on every route.
    static constexpr int kMouseSlot = 0;
    // True only for a press that began inside the picture. A release without it is ignored.
    bool mouseHeld = false;
    bool mouseTouch = false;  // the held mouse plays a touch
    // In game screen coordinates, already clamped. It is kept so that a press cut short by a focus
    // loss can be released where the mouse last was.
    Vector2 lastMouse;
    // The index is the touch slot given to InputFeed. An id here counts only while the same entry
    // of fingerUsed is true, as old ids are left in place.
    std::array<SDL_FingerID, Input::kMaxTouches> fingers{};
    std::array<bool, Input::kMaxTouches> fingerUsed{};

    // What the engine said about the screen and touch before the window
    // took them over: a closed window hands them back, so a window opened
    // for a moment (a screenshot) leaves no device of its own behind.
    struct Device {
        int width = 0, height = 0;
        bool touch = true;
    };
    // Filled in by Open only after the steps that can fail, so a host that failed to open restores
    // nothing.
    std::optional<Device> before;

    ~Impl() {
        if (before) {
            Screen::SetSize(before->width, before->height);
            InputFeed::SetTouchSupported(before->touch);
        }
        // Audio owns the backend and another one may have been installed since, so the pointer is
        // only compared here, not followed. The backend is taken out while SDL is still running.
        if (audio && &Audio::Backend() == audio) Audio::SetBackend(nullptr);
        audio = nullptr;
        // The order matters: the drawer holds plain pointers to the fonts and the renderer, and
        // the screen texture belongs to the renderer, so each goes before what it depends on.
        drawer.reset();
        fonts.reset();
        if (screen) SDL_DestroyTexture(screen);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (imageStarted) IMG_Quit();
        SDL_Quit();
    }

    // Used by Open and again after a device reset, when the old texture is of no more use. The
    // size comes from the settings and not from the window, so resizing the window needs no new
    // texture.
    bool CreateScreen() {
        if (screen) SDL_DestroyTexture(screen);
        screen = SDL_CreateTexture(renderer, SdlDrawer::ScreenFormat(renderer), SDL_TEXTUREACCESS_TARGET, settings.width, settings.height);
        if (!screen) return false;
        SDL_SetTextureScaleMode(screen, SDL_ScaleModeLinear);
        return true;
    }

    // Measured in window units, the ones SDL reports mouse positions in. On a high-density display
    // these differ from the output pixels Draw uses, so the two boxes must not be swapped. It is
    // worked out afresh on each call, so a resize needs no handling of its own.
    Letterbox InputBox() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return Letterbox::Fit(w, h, settings.width, settings.height);
    }

    Vector2 ToScreen(Vector2 windowPoint) const {
        return InputBox().ToScreen(windowPoint, settings.width, settings.height);
    }
    Vector2 Clamped(Vector2 screenPoint) const { return ClampToScreen(screenPoint, settings.width, settings.height); }

    // Looks for the id among the slots in use first, so a finger that is already known keeps its
    // slot. Only with take set does an unknown finger get the lowest free slot. While the mouse
    // plays a touch, slot 0 is passed over and the first finger gets slot 1. Gives -1 for an
    // unknown finger without take, or when no slot is free.
    int FingerSlot(SDL_FingerID id, bool take) {
        for (int i = 0; i < Input::kMaxTouches; ++i)
            if (fingerUsed[static_cast<size_t>(i)] && fingers[static_cast<size_t>(i)] == id) return i;
        if (!take) return -1;
        for (int i = 0; i < Input::kMaxTouches; ++i)
            if (!fingerUsed[static_cast<size_t>(i)] && !(mouseTouch && i == kMouseSlot)) {
                fingerUsed[static_cast<size_t>(i)] = true;
                fingers[static_cast<size_t>(i)] = id;
                return i;
            }
        return -1;
    }

    // Decides whether a mouse press may also play the touch in slot 0, which a finger could
    // already hold.
    bool FingerDown() const {
        return std::any_of(fingerUsed.begin(), fingerUsed.end(), [](bool used) { return used; });
    }

    // Pointers still down when the window loses the focus never see their
    // release: end them now rather than leave a press stuck.
    void ReleasePointers() {
        if (mouseHeld) InputFeed::MouseUp(lastMouse);
        mouseHeld = false;
        if (mouseTouch) InputFeed::TouchCancel(kMouseSlot);
        mouseTouch = false;
        for (int i = 0; i < Input::kMaxTouches; ++i)
            if (fingerUsed[static_cast<size_t>(i)]) {
                InputFeed::TouchCancel(i);
                // With the slot freed, later motion and release events of this finger find no slot
                // and are dropped, so the game doesn't see a second end to the touch.
                fingerUsed[static_cast<size_t>(i)] = false;
            }
    }

    void SetBackground(bool away) {
        // One change can arrive as several events, such as both minimized and hidden. Only a real
        // change gets past this line, so the game is paused or resumed once.
        if (minimised == away) return;
        minimised = away;
        if (!away) clock.Resume();
        if (audio && &Audio::Backend() == audio) audio->SetPaused(away);
        Application::SetPaused(away);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: closed = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Presses end before the game hears that the focus is gone, so its focus
                        // handler already finds the pointers released.
                        ReleasePointers();
                        Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: SetBackground(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN: SetBackground(false); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: SetBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetBackground(false); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches and marks them with
                // SDL_TOUCH_MOUSEID. Fingers are handled by their own events below, so letting
                // these through would press twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ++mouseButtonEvents;
                {
                    // The half moves the point to the middle of the pixel: a mouse at x 10 covers
                    // 10 to 11 and counts as 10.5.
                    const Vector2 w{static_cast<float>(e.button.x) + 0.5f, static_cast<float>(e.button.y) + 0.5f};
                    // A press on the black bars beside the picture presses nothing.
                    if (!InputBox().Contains(w)) break;
                    lastMouse = Clamped(ToScreen(w));
                    mouseHeld = true;
                    // The mouse first: it takes the primary pointer, and
                    // its touch then never does.
                    InputFeed::MouseDown(lastMouse);
                    // Fixed at the press for the whole hold: a finger that goes down later doesn't
                    // end the mouse's touch, and one lifted later doesn't start it.
                    mouseTouch = !FingerDown();
                    if (mouseTouch) InputFeed::TouchDown(kMouseSlot, lastMouse);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // Moves are fed with no button held too, so hovering works. Clamping keeps a drag
                // that leaves the picture on the game's screen.
                lastMouse = Clamped(ToScreen({static_cast<float>(e.motion.x) + 0.5f, static_cast<float>(e.motion.y) + 0.5f}));
                InputFeed::MouseMove(lastMouse);
                if (mouseTouch) InputFeed::TouchMove(kMouseSlot, lastMouse);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ++mouseButtonEvents;
                // The press was on the black bars, or a focus loss has already released it.
                if (!mouseHeld) break;
                lastMouse = Clamped(ToScreen({static_cast<float>(e.button.x) + 0.5f, static_cast<float>(e.button.y) + 0.5f}));
                mouseHeld = false;
                InputFeed::MouseUp(lastMouse);
                if (mouseTouch) InputFeed::TouchUp(kMouseSlot, lastMouse);
                mouseTouch = false;
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its values the other way round, so they are turned back
                // to the usual direction.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                InputFeed::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                // SDL gives finger positions as fractions of the window: 0.25 in a window 400 wide
                // is 100. From here on they are treated like mouse positions.
                const Vector2 wp{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
                if (e.type == SDL_FINGERDOWN) {
                    if (!InputBox().Contains(wp)) break;
                    // Open judged touch support by the number of devices SDL knew then; a finger
                    // actually landing proves it.
                    InputFeed::SetTouchSupported(true);
                    const int slot = FingerSlot(e.tfinger.fingerId, true);
                    if (slot >= 0) InputFeed::TouchDown(slot, Clamped(ToScreen(wp)));
                } else {
                    const int slot = FingerSlot(e.tfinger.fingerId, false);
                    // The finger has no slot: it went down on the bars, found every slot taken, or
                    // was cancelled by a focus loss.
                    if (slot < 0) break;
                    if (e.type == SDL_FINGERMOTION) {
                        InputFeed::TouchMove(slot, Clamped(ToScreen(wp)));
                    } else {
                        InputFeed::TouchUp(slot, Clamped(ToScreen(wp)));
                        // Freed only after TouchUp was sent, so the slot can go to the next
                        // finger.
                        fingerUsed[static_cast<size_t>(slot)] = false;
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
                // Holding a key makes SDL send further key-down events; only the first is a press.
                if (!e.key.repeat)
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyDown(k);
                break;
            case SDL_KEYUP:
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyUp(k);
                break;
            case SDL_RENDER_TARGETS_RESET:
                // The screen's pixels are gone.
                drawer->Invalidate();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // Every texture is gone: upload again from the CPU images.
                drawer->DropTextures();
                // The screen is a texture like the others and has to be made again before the next
                // frame is drawn into it.
                CreateScreen();
                break;
            default:
                break;
        }
    }
};

DesktopHost::DesktopHost() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which only this source
// file has.
DesktopHost::~DesktopHost() = default;

// On failure it returns null with the reason in error, and the half-built host cleans up after
// itself. A missing sound device or missing fonts do not count as failure.
std::unique_ptr<DesktopHost> DesktopHost::Open(const DesktopHostSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "the screen size must be positive";
        return nullptr;
    }
    if (settings.headless) {
        // Overrides what the environment asks for: headless never opens a
        // visible window. It makes no sound either, unless an audio driver
        // is named in SDL_AUDIODRIVER: SDL's disk driver then records what
        // the game plays, for a check to listen to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const char* askedAudio = SDL_getenv("SDL_AUDIODRIVER");
        // An empty value counts as not set. Resetting the hint lets the driver named in the
        // environment take effect.
        if (askedAudio && *askedAudio)
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        else
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The software renderer draws straight into the offscreen window;
        // no GPU library is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        // Clears any override from an earlier headless host in the same process, so the
        // environment and SDL's own choice apply again.
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // The screen may dim unless the game asks otherwise (Screen.sleepTimeout).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Handle plays the mouse's touch in slot 0 itself; touches made up by SDL as well would double
    // it.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // From here on the host owns whatever gets opened, so each early return below runs the Impl
    // destructor, which checks every handle before freeing it.
    std::unique_ptr<DesktopHost> host(new DesktopHost());
    Impl& s = *host->impl_;
    s.settings = settings;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    // SDL can start successfully with a driver that shows no picture. Someone who asked for a
    // visible window should get an error and not an invisible game.
    if (!settings.headless && (driver == "offscreen" || driver == "dummy")) {
        error = "no display: the video driver \"" + driver + "\" shows nothing";
        return nullptr;
    }
    s.imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

    int winW = settings.width, winH = settings.height;
    SDL_Rect usable;
    if (!settings.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // A phone's screen is tall: shrink the window to fit the display,
        // keeping its shape.
        const double k = std::min({1.0, usable.w * 0.95 / winW, usable.h * 0.92 / winH});
        // For example, a 1080 x 1920 game on a usable area of 1920 x 1040: the width allows 1.69
        // and the height 956.8 / 1920 = 0.498, so the window becomes 538 x 956. The 1.0 in the
        // minimum means a small game is not enlarged.
        winW = std::max(1, static_cast<int>(winW * k));
        winH = std::max(1, static_cast<int>(winH * k));
    }
    // With high density allowed, the renderer's output can have more pixels than the window has
    // units, which is why input and drawing measure separately.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags);
    if (!s.window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(s.window, 90, 160);
    if (!settings.headless)
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Reached directly when headless, and otherwise as the fallback when no accelerated renderer
    // can be made.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!s.renderer) {
        error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!s.CreateScreen()) {
        error = std::string("cannot make the screen image (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Must be read before the next lines overwrite these values, as the destructor hands them
    // back.
    s.before = Impl::Device{Screen::Width(), Screen::Height(), Input::TouchSupported()};
    Screen::SetSize(settings.width, settings.height);
    Screen::SetSleepTimeout(Screen::SleepTimeout());
    InputFeed::SetTouchSupported(SDL_GetNumTouchDevices() > 0);

    s.fonts = std::make_unique<FontSet>();
    // The drawer keeps the plain font pointer, so the fonts are made first. It gets null when no
    // font is available.
    s.drawer = std::make_unique<SdlDrawer>(s.renderer, s.fonts->available() ? s.fonts.get() : nullptr);

    if (settings.sound) {
        std::string why;
        if (auto audio = SdlAudioBackend::Open(why)) {
            // Taken before the move below, which leaves the unique_ptr empty.
            s.audio = audio.get();
            Audio::SetBackend(std::move(audio));
        } else {
            Log::Warning("Audio: no sound device (" + why + "); the game plays silently");
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    Log::Info("Desktop: " + std::to_string(settings.width) + " x " + std::to_string(settings.height) + " on " + driver +
              " with the " + (info.name ? info.name : "?") + " renderer");
    return host;
}

// Empties the whole queue before answering, so events that follow a close request are still
// handled in the same call.
bool DesktopHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Handle(e);
    return !impl_->closed;
}

bool DesktopHost::InBackground() const { return impl_->minimised; }

// Passing null leaves the event in the queue for PumpEvents. The wait ends after 100 ms at the
// latest, so a loop idling in the background still comes round.
void DesktopHost::WaitForEvents() { SDL_WaitEventTimeout(nullptr, 100); }

float DesktopHost::NextFrameTime() { return impl_->clock.Tick(Seconds()); }

void DesktopHost::PaceFrame() {
    const double wait = impl_->clock.WaitBeforeNextFrame(Seconds(), Application::TargetFrameRate());
    // SDL_Delay takes whole milliseconds and the fraction is cut off: a wait of 0.0125 s sleeps 12
    // ms. Waits of a millisecond or less are skipped.
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

// Draw calls this itself; it can also be called alone for a frame that isn't drawn. If another
// backend has been installed in the meantime, nothing happens.
void DesktopHost::StartSounds() {
    Impl& s = *impl_;
    // The sounds asked for during the frame start together.
    if (s.audio && &Audio::Backend() == s.audio) s.audio->Update();
}

void DesktopHost::Draw() {
    Impl& s = *impl_;
    StartSounds();
    ++s.framesDrawn;
    SDL_SetRenderTarget(s.renderer, s.screen);
    s.drawer->DrawFrame(s.settings.width, s.settings.height);
    // Back to the window as target; otherwise the clear and copy below would go into the screen
    // texture.
    SDL_SetRenderTarget(s.renderer, nullptr);
    // The finished frame stays in the screen texture, where Capture reads it, so nothing has to be
    // shown.
    if (s.settings.headless) return;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
    // Output pixels here, not the window units of InputBox, since the copy below works in the
    // renderer's pixels.
    const Letterbox box = Letterbox::Fit(outW, outH, s.settings.width, s.settings.height);
    const SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(s.renderer, s.screen, nullptr, &dst);
    SDL_RenderPresent(s.renderer);
}

// Reads the screen texture and not the window, so the picture has the game's own size, without
// bars, and works headless too. It shows the last frame drawn.
ImageData DesktopHost::Capture() const {
    const Impl& s = *impl_;
    ImageData image;
    image.name = "screen";
    image.width = s.settings.width;
    image.height = s.settings.height;
    // Four bytes a pixel, filled with zeros: if the read fails, the error is logged and the image
    // comes back fully transparent.
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    SDL_SetRenderTarget(s.renderer, s.screen);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        Log::Error(std::string("Screenshot: cannot read the screen back: ") + SDL_GetError());
    SDL_SetRenderTarget(s.renderer, nullptr);
    return image;
}

bool DesktopHost::SaveScreenshot(const std::string& path) const {
    ImageData image = Capture();
    // The surface only borrows the pixels, so image has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    // Written beside the target and renamed into place, so a reader never
    // finds half a picture.
    const std::string temporary = path + ".part";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    // The rename is tried only after a complete write. If either step fails, the partial file is
    // removed and an existing picture at path is left as it was.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Screenshot: cannot write " + path + (written ? "" : std::string(": ") + IMG_GetError()));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Posts to SDL's own queue, so a test goes through the same Handle code as real input and sees the
// effect only after the next PumpEvents. Positions are in window units, not game screen ones. The
// event starts zeroed, so a mouse event isn't taken for one made from a touch and a key isn't
// taken for a repeat.
void DesktopHost::PostForTest(const TestEvent& t) {
    using K = TestEvent::Kind;
    Impl& s = *impl_;
    const Uint32 window = SDL_GetWindowID(s.window);
    SDL_Event e{};
    switch (t.kind) {
        case K::MouseDown:
        case K::MouseUp:
            e.type = t.kind == K::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(t.x);
            e.button.y = static_cast<Sint32>(t.y);
            break;
        case K::MouseMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = window;
            e.motion.x = static_cast<Sint32>(t.x);
            e.motion.y = static_cast<Sint32>(t.y);
            break;
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp: {
            e.type = t.kind == K::TouchDown ? SDL_FINGERDOWN : t.kind == K::TouchMove ? SDL_FINGERMOTION : SDL_FINGERUP;
            int w = 1, h = 1;
            SDL_GetWindowSize(s.window, &w, &h);
            e.tfinger.fingerId = t.finger;
            // Undoes the scaling in Handle: 100 in a window 400 wide is sent as 0.25 and comes
            // back as 100. The lower bound of 1 prevents a division by zero.
            e.tfinger.x = t.x / static_cast<float>(std::max(1, w));
            e.tfinger.y = t.y / static_cast<float>(std::max(1, h));
            break;
        }
        case K::KeyDown:
        case K::KeyUp:
            e.type = t.kind == K::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = window;
            e.key.keysym.sym = t.key;
            break;
        case K::Resize:
            // Changes the window directly instead of posting an event, so it has no wait for
            // PumpEvents.
            SDL_SetWindowSize(s.window, static_cast<int>(t.x), static_cast<int>(t.y));
            return;
        default: {
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = window;
            const Uint8 kinds[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                                   SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_CLOSE};
            // The table is indexed by the distance from FocusLost, so the window kinds in
            // TestEvent must stay in the same order as the table, with no other kind among them.
            e.window.event = kinds[static_cast<int>(t.kind) - static_cast<int>(K::FocusLost)];
        }
    }
    SDL_PushEvent(&e);
}

bool DesktopHost::headless() const { return impl_->settings.headless; }

std::string DesktopHost::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

bool DesktopHost::hasSound() const { return impl_->audio != nullptr; }
// The pointer is checked first because the fonts are made only near the end of Open.
bool DesktopHost::hasFonts() const { return impl_->fonts && impl_->fonts->available(); }
void DesktopHost::RedrawWhole() { impl_->drawer->Invalidate(); }
// Counts calls of Draw, headless ones included, whether or not anything changed on the screen.
long DesktopHost::framesDrawn() const { return impl_->framesDrawn; }
long DesktopHost::mouseButtonEvents() const { return impl_->mouseButtonEvents; }
int DesktopHost::drawnItems() const { return impl_->drawer->stats().items; }
int DesktopHost::cpuDrawnItems() const { return impl_->drawer->stats().baked; }
int DesktopHost::drawnTexts() const { return impl_->drawer->stats().texts; }
long long DesktopHost::redrawnPixels() const { return impl_->drawer->stats().redrawn; }

}  // namespace eng

/*
 * Each capture opens its own headless, silent host, draws the current screen into it once and
 * reads that drawing back. The host is owned by the calling function and destroyed on return, so
 * two captures share no host and each pays for opening one. A failed open is logged once, in the
 * shared helper, and the callers only pass the failure on.
 */
#include "support/Screenshot.h"

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/Log.h"

namespace eng::test {

std::unique_ptr<DesktopHost> OpenOffscreen(int width, int height) {
    DesktopHostSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    settings.sound = false;
    std::string error;
    std::unique_ptr<DesktopHost> host = DesktopHost::Open(settings, error);
    if (!host) Log::Error("The screen cannot be drawn offscreen: " + error);
    return host;
}

std::optional<ImageData> CaptureScreen(int width, int height) {
    std::unique_ptr<DesktopHost> host = OpenOffscreen(width, height);
    if (!host) return std::nullopt;
    host->Draw();
    return host->Capture();
}

bool WriteScreenshot(const std::string& path, int width, int height) {
    std::unique_ptr<DesktopHost> host = OpenOffscreen(width, height);
    if (!host) return false;
    host->Draw();
    return host->SaveScreenshot(path);
}

}  // namespace eng::test

#pragma once
// What a person would see now: the current scenes drawn with the desktop
// program's drawing code on SDL's offscreen driver (no display needed), as
// a picture for a test to inspect or a PNG file to look at.
#include <memory>
#include <optional>
#include <string>

#include "engine/content/ImageData.h"

namespace eng {
class DesktopHost;
}

namespace eng::test {

// The desktop program's screen, offscreen and silent, of that size; null
// (with a console line) when it cannot be opened.
std::unique_ptr<DesktopHost> OpenOffscreen(int width, int height);

// The screen's picture (RGBA rows from the top), or none (with a console
// line) when the offscreen drawing cannot start.
std::optional<ImageData> CaptureScreen(int width = 540, int height = 960);
// The same written as a PNG; false when it cannot be drawn or written.
bool WriteScreenshot(const std::string& path, int width = 540, int height = 960);

}  // namespace eng::test

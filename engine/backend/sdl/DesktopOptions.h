#pragma once
// The desktop program's command line:
//
//   --data-dir DIR          the persistent data folder (--data-folder is the
//                           same option)
//   --window WxH            the screen size in pixels (default 540x960); the
//                           window opens at that size and letterboxes it when
//                           resized
//   --scene NAME            start in that registered scene
//   --headless SECONDS      run that much simulated time with no visible
//                           window, then stop
//   --screenshot FILE.png   write what the screen shows at the end of the run
//   --quit-after SECONDS    close the window after that much real time
//   --seed N                every scene draws its random numbers from N
//                           (0 to 2^64 - 1), so the same seed and the same
//                           input play the same; without it the desktop
//                           program draws differently on every run
//   --replay-clock FILE     the game clock steps 1/60 s a frame and holds at
//                           the game times FILE names (see ReplayClock.h)
//   --help                  print the usage
//
// Every option takes its value as the next argument or after '='.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct DesktopOptions {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // Screen sizes outside this range are refused.
    static constexpr int kMinSide = 64;
    static constexpr int kMaxSide = 8192;
    // Longest headless run and longest --quit-after, in seconds.
    static constexpr double kMaxSeconds = 3600;

    std::string dataDir;  // empty: the platform's default folder
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool windowSizeGiven = false;
    std::string scene;  // empty: the boot scene
    bool headless = false;
    double headlessSeconds = 0;
    std::string screenshot;  // empty: none
    double quitAfter = 0;    // 0: run until the window is closed
    std::optional<uint64_t> seed;  // none: the game draws as it always has
    std::string replayClock;       // empty: the clock follows real time
    bool help = false;
};

struct DesktopOptionsResult {
    DesktopOptions options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// Reads argv[1..argc-1]. An unknown option, a missing or malformed value
// gives an error naming the argument.
DesktopOptionsResult ParseDesktopOptions(int argc, const char* const* argv);

// The usage text printed by --help and after a bad command line.
std::string DesktopUsage(std::string_view program);

}  // namespace eng

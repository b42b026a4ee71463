/*
 * Turns the desktop program's arguments into a DesktopOptions, or into one error sentence to show
 * the user. ParseDesktopOptions goes through the arguments once from the left, splits each into a
 * name and a value, and hands the value to a small parser for its kind. The first bad argument
 * ends the pass. Options read up to then, and sometimes the refused value itself, stay in the
 * result, so a caller has to check ok() before using them.
 */
#include "engine/backend/sdl/DesktopOptions.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// At most six digits, so the number always fits an int. The digit check comes first because
// from_chars would accept a leading minus. On failure `out` keeps its value.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads words such as "inf" and "nan" as doubles, hence the isfinite test. `out`
// may be written even when the answer is false: "3x" stores 3, then fails on the trailing x.
bool ParseSeconds(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A whole decimal number of at most 64 bits, digits only.
bool ParseSeed(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // The length is not limited, so this is where too large a number is caught:
    // 18446744073709551616 is one past the top and comes back as out of range.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Upper and lower case both pass, so "shot.PNG" is good.
bool EndsWithPng(std::string_view path) {
    if (path.size() < 5) return false;
    std::string_view ext = path.substr(path.size() - 4);
    const char* png = ".png";
    for (size_t i = 0; i < 4; ++i) {
        char c = ext[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != png[i]) return false;
    }
    // The extension needs a name before it: "shots/.png" is refused, "shots/a.png" is not.
    return path[path.size() - 5] != '/';
}

// Returns the error text, empty when the value is good, so the caller can assign it straight to
// result.error.
std::string Seconds(std::string_view option, std::string_view value, double& out) {
    if (!ParseSeconds(value, out) || !(out > 0) || out > DesktopOptions::kMaxSeconds)
        return std::string(option) + " wants a number of seconds above 0 and at most 3600, not \"" +
               std::string(value) + "\"";
    return {};
}

}  // namespace

DesktopOptionsResult ParseDesktopOptions(int argc, const char* const* argv) {
    DesktopOptionsResult result;
    DesktopOptions& o = result.options;
    std::vector<std::string_view> args;
    // A null entry becomes an empty argument, which is then reported as unknown.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");

    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        std::string_view arg = args[i];
        // Help does not end the pass: a bad argument after it still gives an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--data-dir=a=b" has the value "a=b".
        if (auto eq = arg.find('='); arg.substr(0, 2) == "--" && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        // Checked before a value is taken, so a misspelt last option is called unknown, not short
        // of a value. A name listed here also needs a branch below, or it would be accepted and do
        // nothing.
        const bool known = name == "--data-dir" || name == "--data-folder" || name == "--window" ||
                           name == "--scene" || name == "--headless" || name == "--screenshot" ||
                           name == "--quit-after" || name == "--seed" || name == "--replay-clock";
        if (!known) {
            result.error = "unknown argument \"" + std::string(arg) + "\"";
            break;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(name) + " needs a value";
                break;
            }
            // The next argument is the value whatever it looks like: "--scene --headless" asks for
            // a scene named "--headless".
            value = args[++i];
        }
        if (name == "--data-dir" || name == "--data-folder") {
            if (value.empty()) result.error = std::string(name) + " needs a folder";
            o.dataDir = std::string(value);
        } else if (name == "--window") {
            // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because
            // "2x3" is not all digits.
            auto x = value.find_first_of("xX");
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h) ||
                w < DesktopOptions::kMinSide || h < DesktopOptions::kMinSide || w > DesktopOptions::kMaxSide ||
                h > DesktopOptions::kMaxSide) {
                result.error = "--window wants WIDTHxHEIGHT in pixels, each from 64 to 8192 (e.g. 540x960), not \"" +
                               std::string(value) + "\"";
            } else {
                o.width = w;
                o.height = h;
                o.windowSizeGiven = true;
            }
        } else if (name == "--scene") {
            if (value.empty()) result.error = "--scene needs a scene name";
            o.scene = std::string(value);
        } else if (name == "--headless") {
            result.error = Seconds(name, value, o.headlessSeconds);
            o.headless = true;
        } else if (name == "--screenshot") {
            if (!EndsWithPng(value))
                result.error = "--screenshot wants a file name ending in .png, not \"" + std::string(value) + "\"";
            o.screenshot = std::string(value);
        } else if (name == "--quit-after") {
            result.error = Seconds(name, value, o.quitAfter);
        } else if (name == "--seed") {
            uint64_t seed = 0;
            // The seed is optional, so a given 0 differs from no seed.
            if (ParseSeed(value, seed)) o.seed = seed;
            else
                result.error = "--seed wants a whole number from 0 to 18446744073709551615, not \"" +
                               std::string(value) + "\"";
        } else if (name == "--replay-clock") {
            if (value.empty()) result.error = "--replay-clock needs a file";
            o.replayClock = std::string(value);
        }
    }
    return result;
}

std::string DesktopUsage(std::string_view program) {
    std::string p(program.empty() ? "veltra" : program);
    return "Usage: " + p + " [options]\n"
           "  --data-dir DIR         where the saved progress lives (default: ~/.local/share/Veltra;\n"
           "                         --data-folder is the same option)\n"
           "  --window WxH           screen size in pixels (default 540x960); the window can be\n"
           "                         resized and keeps the picture's aspect\n"
           "  --scene NAME           start in this registered scene instead of the boot scene\n"
           "  --headless SECONDS     run SECONDS of simulated time with no visible window (no\n"
           "                         display needed), then stop\n"
           "  --screenshot FILE.png  write what the screen shows at the end of the run\n"
           "  --quit-after SECONDS   close the window after SECONDS of real time\n"
           "  --seed N               draw every scene's random numbers from N (0 to 2^64-1): the\n"
           "                         same seed and the same input play the same\n"
           "  --replay-clock FILE    step the game clock 1/60 s a frame and hold it at the game\n"
           "                         times FILE names (scripts/window_replay.sh uses it)\n"
           "  --help                 show this text\n"
           "Example: " + p + " --headless 3 --screenshot shot.png\n";
}

}  // namespace eng

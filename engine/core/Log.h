#pragma once
// The console: plain info, warning and error lines. Tests capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines are echoed to stderr unless muted (tests mute and capture), with
    // their rich text tags as colours on a terminal and taken out
    // elsewhere; captured lines keep them.
    static void SetEcho(bool echo);
    // Capture keeps every line written until StopCapture.
    static void StartCapture();
    static std::vector<LogLine> StopCapture();
    static const std::vector<LogLine>& Captured();
    static bool Contains(std::string_view fragment);
};

}  // namespace eng

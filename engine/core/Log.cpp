/*
 * Sends console lines to stderr and, while a capture runs, into a shared list. The level helpers
 * go through Write, which holds one mutex over both outputs, so lines written from several threads
 * neither mix nor race on the list. Echo and capture are separate switches: a muted line is still
 * captured, with its tags.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include <unistd.h>

#include "engine/core/RichText.h"

namespace eng {
namespace {
std::mutex gMutex;
bool gEcho = true;

bool gCapturing = false;
std::vector<LogLine> gLines;

// A line's rich text tags are for the screen: a terminal shows their
// colours, anything else (a file, a pipe) gets the plain text.
std::string EchoText(std::string_view text) {
    return isatty(fileno(stderr)) != 0 ? RichTextForTerminal(text) : StripRichText(text);
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gMutex);
    if (gEcho) {
        const char* head = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        const std::string shown = EchoText(text);
        std::fprintf(stderr, "%s%s\n", head, shown.c_str());
    }
    if (gCapturing) gLines.push_back({level, std::string(text)});
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(gMutex);
    gEcho = echo;
}

void Log::StartCapture() {
    std::lock_guard lock(gMutex);
    gCapturing = true;
    // A capture begins empty, even when the one before it was not stopped.
    gLines.clear();
}

std::vector<LogLine> Log::StopCapture() {
    std::lock_guard lock(gMutex);
    gCapturing = false;
    // Moving hands the lines over without copying and leaves the list empty, so Contains finds
    // nothing until the next capture.
    return std::move(gLines);
}

const std::vector<LogLine>& Log::Captured() { return gLines; }

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(gMutex);
    for (const auto& line : gLines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng

#pragma once
// Keeps the console quiet and records its lines for as long as it lives.
#include <cstddef>

#include "engine/core/Log.h"

namespace eng::test {

class ConsoleCapture {
public:
    ConsoleCapture() {
        eng::Log::SetEcho(false);
        eng::Log::StartCapture();
    }
    ~ConsoleCapture() {
        eng::Log::StopCapture();
        eng::Log::SetEcho(true);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Forgets what was captured so far.
    void Restart() {
        eng::Log::StopCapture();
        eng::Log::StartCapture();
    }
    static size_t Count(eng::LogLevel level) {
        size_t n = 0;
        for (const auto& l : eng::Log::Captured())
            if (l.level == level) ++n;
        return n;
    }
};

}  // namespace eng::test

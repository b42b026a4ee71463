#include "fuzz/FuzzTarget.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace fuzz {
namespace {

// CPU time of this thread: a loaded machine does not make an input slow.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 400)) out += (c >= 32 && c < 127) ? c : '.';
    if (text.size() > 400) out += "...";
    return out;
}

}  // namespace

void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", Printable(detail).c_str());
    std::abort();
}

const std::string& Scratch() {
    // Never destroyed, so the removal at exit still finds the name.
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) Fail("cannot make a scratch folder");
        auto* kept = new std::string(pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return kept;
    }();
    return *folder;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // Parsers report bad input on the console; millions of lines would
        // be most of the run's time.
        eng::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const double start = fuzz::ThreadMilliseconds();
    fuzz::Run(input);
    const double spent = fuzz::ThreadMilliseconds() - start;
    if (spent > fuzz::kMaxInputMilliseconds)
        fuzz::Fail("an input took " + std::to_string(static_cast<int>(spent)) + " ms", input);
    return 0;
}

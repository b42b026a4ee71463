#pragma once
// Helpers for tests that touch real files: a fresh folder removed afterwards,
// a child process for crash tests, and a console kept quiet and captured.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "support/ConsoleCapture.h"

namespace eng::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        path_ = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Mutes the console and captures its lines for the life of the object.
using QuietLog = ConsoleCapture;

// Runs body in a forked child that ends with _exit(0) unless body ends it
// first (a crash, a kill, its own _exit). No exit handlers or destructors run
// in the child, as after a real crash. Returns the wait status.
inline int RunInChild(const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

}  // namespace eng::test

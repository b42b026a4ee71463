#pragma once
// The persistent data folder: where the key-value store, the player record
// and the services' logs live. Chosen by the command line or, by default, the
// platform's per-user data folder ($XDG_DATA_HOME/Veltra, else
// ~/.local/share/Veltra). It is created when missing.
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
public:
    // The folder in use, created on first use when missing.
    static const std::string& Get();
    // Uses this folder from now on (created when missing). An empty path
    // returns to the platform default.
    static void Set(std::string path);
    // The platform's per-user folder, without creating it.
    static std::string PlatformDefault();
    // Looks for "--data-folder <path>" or "--data-folder=<path>" and applies
    // it; true when the option was given. A missing value is reported.
    static bool ApplyCommandLine(int argc, const char* const* argv);
    // A path inside the folder.
    static std::string PathOf(std::string_view relative);
};

}  // namespace eng

/*
 * Holds the one data folder path of the process and creates the folder when it is first needed.
 * Get and PathOf prepare it lazily, while Set, which ApplyCommandLine also uses, prepares the new
 * folder at once. Applying the command line before the first Get avoids creating the default
 * folder as well.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace eng {
namespace {

struct FolderState {
    std::string path;
    bool ready = false;
};
FolderState& FolderS() {
    static FolderState s;
    return s;
}

void Ensure(FolderState& s) {
    if (s.ready) return;
    // An empty path stands for the platform default, so Set with an empty string returns to it.
    if (s.path.empty()) s.path = DataFolder::PlatformDefault();
    if (!File::CreateDirectory(s.path)) Log::Error("The data folder " + s.path + " cannot be created; saving will fail");
    // Set even after a failure, so the error is logged once and the path stays in use until the
    // next Set.
    s.ready = true;
}

}  // namespace

const std::string& DataFolder::Get() {
    auto& s = FolderS();
    Ensure(s);
    return s.path;
}

void DataFolder::Set(std::string path) {
    auto& s = FolderS();
    s.path = std::move(path);
    s.ready = false;
    Ensure(s);
}

std::string DataFolder::PlatformDefault() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg && xdg[0] == '/') return File::Combine(xdg, "Veltra");
    const char* home = std::getenv("HOME");
    if (home && home[0]) return File::Combine(File::Combine(home, ".local/share"), "Veltra");
    return "VeltraData";
}

bool DataFolder::ApplyCommandLine(int argc, const char* const* argv) {
    static constexpr std::string_view kOption = "--data-folder";
    // The first occurrence of the option decides; later ones are not looked at.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kOption) {
            if (i + 1 >= argc || !argv[i + 1] || !argv[i + 1][0]) {
                Log::Error("--data-folder needs a folder");
                return false;
            }
            Set(argv[i + 1]);
            return true;
        }
        // Requiring '=' right after the name keeps longer options with the same beginning from
        // matching.
        if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
            std::string_view value = arg.substr(kOption.size() + 1);
            if (value.empty()) {
                Log::Error("--data-folder needs a folder");
                return false;
            }
            Set(std::string(value));
            return true;
        }
    }
    return false;
}

std::string DataFolder::PathOf(std::string_view relative) { return File::Combine(Get(), relative); }

}  // namespace eng

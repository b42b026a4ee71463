#pragma once
// A fresh data folder for the life of the object: made in the system's
// temporary folder, put in use at once (and again by Use), removed at the
// end, when the platform default comes back into use.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"

namespace eng::test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-data-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        path_ = made ? made : "";
        Use();
    }
    ~TempDataFolder() {
        DataFolder::Set("");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    void Use() const { DataFolder::Set(path_); }
    const std::string& path() const { return path_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace eng::test

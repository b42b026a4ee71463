#pragma once
// A fresh data folder for the life of the object: made in the system's
// temporary folder, put in use at once (and again by Use), removed at the
// end, when the platform default comes back into use.
#include <string>

#include "engine/storage/DataFolder.h"
#include "support/TestFiles.h"

namespace eng::test {

class TempDataFolder {
public:
    TempDataFolder() { Use(); }
    ~TempDataFolder() { DataFolder::Set(""); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    void Use() const { DataFolder::Set(folder_.path()); }
    const std::string& path() const { return folder_.path(); }
    std::string PathOf(const std::string& name) const { return folder_ / name; }

private:
    TempFolder folder_;
};

}  // namespace eng::test

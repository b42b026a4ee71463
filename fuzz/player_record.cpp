// The player record as a file: whatever the file holds, loading never
// crashes, and a record that was loaded and saved is read back the same by
// the next load.
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "fuzz/FuzzTarget.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"

void fuzz::Run(std::string_view input) {
    static const bool folder = [] {
        eng::DataFolder::Set(fuzz::Scratch());
        return true;
    }();
    (void)folder;
    const std::string path = CustomFile<DataConfig>::GetFilePath("Data", "player");
    eng::File::CreateDirectory(eng::File::DirectoryOf(path));
    fuzz::Check(eng::File::WriteAllText(path, input), "cannot write the record file");

    auto loaded = CustomFile<DataConfig>::Load("Data", "player");
    if (!loaded) return;
    CustomFile<DataConfig>::Save(*loaded, "Data", "player");
    auto again = CustomFile<DataConfig>::Load("Data", "player");
    fuzz::Check(again.has_value(), "a saved record is not read by the next load", eng::ToJson(*loaded));
    // Saving stores 7-bit ASCII; what was saved is what reads back.
    const std::string saved = eng::ToJson(*again);
    CustomFile<DataConfig>::Save(*again, "Data", "player");
    auto third = CustomFile<DataConfig>::Load("Data", "player");
    fuzz::Check(third && eng::ToJson(*third) == saved, "a saved record reads back changed", saved);
}

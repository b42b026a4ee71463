// The key-value store's file: any bytes open (a damaged file is moved aside
// and a new store starts) without a crash, and values saved after the open
// are read back by the next open.
#include <filesystem>
#include <string>

#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzTarget.h"

void fuzz::Run(std::string_view input) {
    using eng::PlayerPrefs;
    static const std::string folder = fuzz::Scratch() + "/prefs";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);  // the damaged copies of earlier inputs
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder + "/prefs.sqlite";
    fuzz::Check(eng::File::WriteAllText(path, input), "cannot write the store file");

    if (!PlayerPrefs::Open(path) || !PlayerPrefs::IsPersistent()) {
        PlayerPrefs::OpenInMemory();
        return;
    }
    // Keys the seeds hold, so mutated stores have them too, and new ones.
    const int sticker = PlayerPrefs::GetInt("Sticker") + 1;
    const std::string name = PlayerPrefs::GetString("Name") + "!";
    const bool hadCoin = PlayerPrefs::HasKey("Coin");
    PlayerPrefs::SetInt("Sticker", sticker);
    PlayerPrefs::SetString("Name", name);
    PlayerPrefs::SetFloat("fuzz_ratio", 0.25f);
    PlayerPrefs::DeleteKey("Coin");
    const bool saved = PlayerPrefs::Save();
    PlayerPrefs::Close();
    if (saved) {
        fuzz::Check(PlayerPrefs::Open(path), "the store that saved does not open again");
        fuzz::Check(PlayerPrefs::GetInt("Sticker") == sticker, "a saved int reads back changed");
        fuzz::Check(PlayerPrefs::GetString("Name") == name, "a saved text reads back changed", name);
        fuzz::Check(PlayerPrefs::GetFloat("fuzz_ratio") == 0.25f, "a saved float reads back changed");
        fuzz::Check(!PlayerPrefs::HasKey("Coin"), hadCoin ? "a deleted key is back" : "a key appeared");
    }
    PlayerPrefs::OpenInMemory();
}

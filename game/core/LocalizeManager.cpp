/*
 * Answers text look-ups from a table filled over several frames, using the current language as the
 * column number. Start settles the language before the loading routine begins, and the routine
 * ends through SetLocalizeType so that listeners fetch their texts again from the full table.
 */
#include "game/core/LocalizeManager.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/ContentRecord.h"
#include "game/core/LocalizeModel.h"

namespace {
constexpr const char* kKey = "Localize";

LocalizeType FromNumber(int n) {
    return n >= 0 && n <= 3 ? static_cast<LocalizeType>(n) : LocalizeType::EN;
}
}  // namespace

LocalizeType LocalizeManager::FromSystemLanguage(eng::SystemLanguage language) {
    switch (language) {
        case eng::SystemLanguage::Vietnamese: return LocalizeType::VN;
        case eng::SystemLanguage::Korean: return LocalizeType::KR;
        case eng::SystemLanguage::Japanese: return LocalizeType::JP;
        default: return LocalizeType::EN;
    }
}

std::string LocalizeManager::GetTextByKey(std::string_view Key, std::string& fontOut) const {
    fontOut = GetFontByType();
    return GetTextByKey(Key);
}

std::string LocalizeManager::GetTextByKey(std::string_view Key) const {
    if (!Localize) return std::string(Key);
    auto it = Localize->find(Key);
    if (it == Localize->end()) return std::string(Key);
    const size_t column = static_cast<size_t>(TypeLocalize);
    // Japanese is 2 and so reads the third entry; a row too short for the column falls back to the
    // key.
    return column < it->second.size() ? it->second[column] : std::string(Key);
}

void LocalizeManager::SetLocalizeType(LocalizeType Type) {
    // Set before the event, because listeners that look up their text read it.
    TypeLocalize = Type;
    Event_Localize.Invoke();
    eng::PlayerPrefs::SetInt(kKey, static_cast<int>(Type));
}

void LocalizeManager::Start() {
    // A stored value outside the four languages (a hand-edited store) reads
    // as English rather than as a column that does not exist.
    TypeLocalize = eng::PlayerPrefs::HasKey(kKey) ? FromNumber(eng::PlayerPrefs::GetInt(kKey))
                                                  : FromSystemLanguage(eng::Platform::GetSystemLanguage());
    StartCoroutine(LoadTable());
}

eng::Routine LocalizeManager::LoadTable() {
    LocalizeModel model;
    if (auto record = LoadContentRecord<LocalizeModel>(kKey))
        model = std::move(*record);
    else
        eng::Log::Warning("Localize: no translation table; texts stay in English");
    // Created even when no record was found. Look-ups made between batches see a partly filled
    // table, and a key not yet added returns itself.
    Localize.emplace();
    int inFrame = 0;
    for (LocalizeData& row : model.Localize) {
        // For a repeated English text the first row wins. The column order must match the
        // LocalizeType numbers.
        if (!Localize->contains(row.English))
            Localize->emplace(row.English, std::vector<std::string>{row.English, std::move(row.KR),
                                                                    std::move(row.JP), std::move(row.VN)});
        if (++inFrame == kRowsPerFrame) {
            inFrame = 0;
            co_await eng::NextFrame();
        }
    }
    // Uses the language current at this moment, so a choice made during loading is kept.
    SetLocalizeType(TypeLocalize);
}

#include "game/core/GameManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/CustomFile.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/ui/BandManager.h"

namespace {

constexpr const char* kConfigFolder = "Config";
constexpr const char* kConfigFile = "DataConfig";
constexpr const char* kDefaultName = "PLAYER";

// One daily pair: a stored day that is today keeps its count; any other
// (or none) starts the day now with the reset value.
template <class V>
void CarryDaily(const std::string& storedDay, const V& storedValue, const V& resetValue, const std::string& now,
                std::string& day, V& value) {
    if (!storedDay.empty() && !Module::CheckNewDay(storedDay)) {
        day = storedDay;
        value = storedValue;
        return;
    }
    day = now;
    value = resetValue;
}

}  // namespace

void GameManager::InitAwake() {
    eng::DontDestroyOnLoad(gameObject());
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveData();
}

void GameManager::OnApplicationQuit() { SaveData(); }

eng::SpritePtr GameManager::LoadThumbByIndex(int Index, bool IsSPC, bool IsDecor) {
    const std::string number = std::to_string(Index + 1);
    if (IsDecor) return eng::Sprite::Load("Decor/Thumbs/thumb_lv" + number);
    if (IsSPC) return eng::Sprite::Load("SPC/Thumbs/thumb_lv" + number);
    if (Index < 0 || Index >= static_cast<int>(sprThumbs.size())) {
        eng::Log::Warning("LoadThumbByIndex: index " + std::to_string(Index) + " is outside the thumbnail list (" +
                          std::to_string(sprThumbs.size()) + " entries)");
        return nullptr;
    }
    sprThumbs[Index] = eng::Sprite::Load("Thumbs/thumb_lv" + number);
    return sprThumbs[Index];
}

void GameManager::DelayAction(std::function<void()> done) {
    eng::Tween::DelayedCall(1.0f, [done = std::move(done)] {
        if (done) done();
    });
}

void GameManager::LoadingDataConfig() {
    const std::optional<DataConfig> stored = CustomFile<DataConfig>::Load(kConfigFolder, kConfigFile);
    GameConfig::Data = DataConfig{};
    DataConfig& d = GameConfig::Data;
    const std::string now = Module::NowUtcText();

    if (!stored) {
        d.Name = kDefaultName;
        d.VolumeNotification = d.VolumeMusic = d.VolumeSound = d.VolumeVibration = true;
        d.StartGame = d.TimeLastSpineDay = d.TimeUnlockAllLevelInDay = d.TimeBuyStickerInShopByRewardInDay = now;
        d.CanBuyStickerInShopByRewardInDay = true;
        d.CountSpineInDay = d.CountUnlockAllLevelInDay = 0;
    } else {
        const DataConfig& s = *stored;
        d.Coin = s.Coin;
        d.CurrentLevel = s.CurrentLevel;
        d.TimeLoading = s.TimeLoading;
        d.VolumeNotification = s.VolumeNotification;
        d.VolumeMusic = s.VolumeMusic;
        d.VolumeSound = s.VolumeSound;
        d.VolumeVibration = s.VolumeVibration;
        d.URLAvatar = s.URLAvatar;
        d.CountWinStreak = s.CountWinStreak;
        d.StartGame = s.StartGame.empty() ? now : s.StartGame;
        d.Name = s.Name.empty() ? kDefaultName : s.Name;
        CarryDaily(s.TimeLastSpineDay, s.CountSpineInDay, 0, now, d.TimeLastSpineDay, d.CountSpineInDay);
        CarryDaily(s.TimeUnlockAllLevelInDay, s.CountUnlockAllLevelInDay, 0, now, d.TimeUnlockAllLevelInDay,
                   d.CountUnlockAllLevelInDay);
        CarryDaily(s.TimeBuyStickerInShopByRewardInDay, s.CanBuyStickerInShopByRewardInDay, true, now,
                   d.TimeBuyStickerInShopByRewardInDay, d.CanBuyStickerInShopByRewardInDay);
    }
    GameConfig::Loaded = true;
}

void GameManager::SaveData() {
    // Before the boot has loaded the record, saving would replace the
    // stored one with defaults.
    if (GameConfig::Loaded) CustomFile<DataConfig>::Save(GameConfig::Data, kConfigFolder, kConfigFile);
    if (BandManager::Instance) BandManager::Instance->SaveBand();
}

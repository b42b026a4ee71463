/*
 * Boots the game and keeps its player record and level thumbnails. Start leads to CallStart, which
 * loads the record, begins loading a level scene without letting it in, shows the splash and
 * starts coroutines for pictures and remote tuning; SplashEnd then admits the scene and either
 * plays the level or goes home. The record has to be loaded before GameConfig::Data is read or
 * saved, and the preload begun before the splash can end. Thumbnails live in sprThumbs, a cache
 * trimmed by least recent use, which the boot coroutine and ThumbAt both fill.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/core/ContentRecord.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/BandManager.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/remoteconfig/RemoteIntAtLeast.h"

namespace {

constexpr const char* kConfigFolder = "Config";
constexpr const char* kConfigFile = "DataConfig";
constexpr const char* kDefaultName = "PLAYER";

// One daily pair: a stored day that is today keeps its count; any other
// (or none) starts the day now with the reset value.
template <class V>
void CarryDaily(const std::string& storedDay, const V& storedValue, const V& resetValue, const std::string& now,
                std::string& day, V& value) {
    // The empty text is ruled out first, so CheckNewDay is asked about a real day. A count of 3
    // stored today stays 3 with its stored time; the same count from yesterday becomes the reset
    // value, stamped with now.
    if (!storedDay.empty() && !Module::CheckNewDay(storedDay)) {
        day = storedDay;
        value = storedValue;
        return;
    }
    day = now;
    value = resetValue;
}

constexpr const char* kFallbackScene = "Level1";
constexpr float kSplashFirstLaunch = 3.0f;
constexpr float kSplashReturning = 6.0f;
constexpr float kEnterLevelDelay = 0.5f;  // real time after the splash end
constexpr float kTickPeriod = 1.0f;
// A stored choice below this names a normal level; a special level is
// stored as LevelManager::kSpecialChoiceBase + its index.
constexpr int kSpecialChoiceFrom = 5000;
constexpr int kSpecialChoiceBase = LevelManager::kSpecialChoiceBase;

// A remainder that is never negative, so a stored choice outside the usual
// range still names an entry of the list.
int Wrap(int value, int count) {
    // The remainder takes the sign of `value` in C++: with a count of 10, 23 gives 3, while -1
    // gives -1 and is lifted to 9. `count` must not be 0.
    const int r = value % count;
    return r < 0 ? r + count : r;
}

// Null stands for a picture that was not found; callers test for it instead of treating it as an
// error.
eng::SpritePtr LoadedSprite(const eng::ResourceRequestPtr<eng::ImageData>& request) {
    return request && request->asset ? eng::Sprite::FromImage(request->asset) : nullptr;
}

// Indices count from 0 and the picture files from 1: index 0 is "Thumbs/thumb_lv1".
std::string ThumbPath(int index) { return "Thumbs/thumb_lv" + std::to_string(index + 1); }

void RefreshHomeList() {
    if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateScroll();
}

// Loads each numbered picture of `prefix` in turn and appends those found.
eng::Routine LoadFoundPictures(std::string prefix, int count, std::vector<eng::SpritePtr>* into) {
    // `prefix` is taken by value because the coroutine runs on after the caller's string is gone;
    // `into` must outlive the coroutine.
    for (int i = 0; i < count; ++i) {
        auto request = eng::Resources::LoadAsync<eng::ImageData>(prefix + std::to_string(i + 1));
        co_await std::static_pointer_cast<eng::AsyncOperation>(request);
        // A missing picture leaves no gap, so a position in the list need not match the file
        // number: if picture 2 of 3 is missing, picture 3 lands at index 1.
        if (eng::SpritePtr sprite = LoadedSprite(request)) into->push_back(std::move(sprite));
    }
}

eng::Routine LoadHintModel(const char* path, HintModel* into) {
    auto request = eng::Resources::LoadAsync<eng::Json>(path);
    co_await std::static_pointer_cast<eng::AsyncOperation>(request);
    // A record that cannot be read leaves `into` as it was.
    if (auto record = ReadContentRecord<HintModel>(request->asset)) *into = std::move(*record);
}

}  // namespace

void GameManager::Start() {
    if (!bootOnStart) return;
    // Initialization may call back after this object has been destroyed, so the callback holds a
    // Ref and checks it rather than using `this`.
    eng::Ref<GameManager> self(this);
    Veltra::VeltraSdkManager::Initialize([self] {
        if (GameManager* gm = self.get()) gm->CallStart();
    });
}

void GameManager::CallStart() {
    IsShowMREC = false;
    // Comes before the other steps because SplashEnd decides by the record's StartGame, and
    // SaveData skips the record until it is loaded.
    LoadingDataConfig();
    VeltraCorvaneAdsManager::TimeGapInter = Module::NowUtcText();
    // Has to precede ShowSplash: SplashEnd releases preload_, and its coroutine gives up when
    // there is none.
    PreloadLevel();
    if (eng::PlayerPrefs::GetInt("Level0", 0) == 0) eng::PlayerPrefs::SetInt("Level0", 1);

    LevelManager* lm = LevelManager::Instance.get();
    const int countMax = lm ? lm->CountMaxLevel : 0;
    const int countSpc = lm ? lm->CountMaxLevelSPC : 0;
    const int countDecor = lm ? lm->CountMaxLevelDecor : 0;

    // The thumbnails, outward from the level the player last chose.
    auto thumbnails = [](GameManager* self, int count) -> eng::Routine {
        // The coroutine gets the manager as a parameter, not a capture: parameters are copied into
        // its frame, while the lambda object itself is gone once CallStart returns.
        co_await LoadHintModel("HintModel", &self->Hint);
        co_await LoadHintModel("HintSPCModel", &self->HintSPC);
        co_await LoadHintModel("HintDecorModel", &self->HintDecor);
        // Sized up front with empty entries, so an index is a level from here on. Until this line
        // has run, ThumbAt finds the list empty and returns null.
        self->sprThumbs.assign(static_cast<size_t>(count), nullptr);
        co_await eng::NextFrame();
        if (count <= 0) co_return;
        int choice = eng::PlayerPrefs::GetInt(LevelManager::kChooseLevel, 0);
        if (choice > kSpecialChoiceFrom) choice -= kSpecialChoiceBase;
        const int start = Wrap(choice, count);
        auto load = [](GameManager* gm, int index) -> eng::Routine {
            // The entry may have been filled by ThumbAt while earlier pictures were loading, and
            // is then not loaded again.
            if (index < 0 || index >= static_cast<int>(gm->sprThumbs.size()) || gm->sprThumbs[index]) co_return;
            const std::string path = ThumbPath(index);
            auto request = eng::Resources::LoadAsync<eng::ImageData>(path);
            co_await std::static_pointer_cast<eng::AsyncOperation>(request);
            const eng::SpritePtr sprite = LoadedSprite(request);
            // The request gives up its image here, so that it does not keep it alive when PutThumb
            // unloads the path.
            request->asset.reset();
            // Checked again because the list may have changed size while the load was awaited.
            if (index < static_cast<int>(gm->sprThumbs.size())) gm->PutThumb(index, sprite, path);
        };
        // Only the cells around the chosen level: the home list decodes the
        // others as their cells are bound.
        for (int down = start, up = start, asked = 0; (down >= 0 || up < count) && asked < kThumbsAtBoot;
             --down, ++up) {
            if (down >= 0) {
                // Counted before the load, so an entry already filled or a missing picture also
                // uses up one of the kThumbsAtBoot tries. From start 5 of 10 the order is 5, 4, 6,
                // 3, 7; from start 0 it is 0, 1, 2.
                ++asked;
                co_await load(self, down);
            }
            // In the first round both ends stand on the start, which must not be asked for twice.
            if (up != down && up < count && asked < kThumbsAtBoot) {
                ++asked;
                co_await load(self, up);
            }
            RefreshHomeList();
        }
    };

    const bool returning = eng::PlayerPrefs::GetInt("TheFirstOpenApp", 0) != 0;
    if (returning) {
        ShowSplash(kSplashReturning, false);
        StartCoroutine(thumbnails(this, countMax));
        CountStar();
    } else {
        eng::PlayerPrefs::SetInt("TheFirstOpenApp", 1);
        ShowSplash(kSplashFirstLaunch, true);
        StartCoroutine(thumbnails(this, countMax));
    }

    StartCoroutine([](GameManager* self, int count) -> eng::Routine {
        // Cleared first because LoadFoundPictures appends; a second boot would otherwise list the
        // pictures twice.
        self->sprThumbLongSPCs.clear();
        co_await LoadFoundPictures("SPC/ThumbLongs/thumbspc_lv", count, &self->sprThumbLongSPCs);
        co_await eng::NextFrame();
        RefreshHomeList();
        self->sprThumbSPCs.clear();
        co_await LoadFoundPictures("SPC/Thumbs/thumb_lv", count, &self->sprThumbSPCs);
        // The special rows show these while no wide pictures are found.
        RefreshHomeList();
    }(this, countSpc));
    StartCoroutine([](GameManager* self, int count) -> eng::Routine {
        self->sprThumbDecors.clear();
        co_await LoadFoundPictures("Decor/Thumbs/thumb_lv", count, &self->sprThumbDecors);
    }(this, countDecor));

    InvokeRepeating([this] { eventCountDownTime.Invoke(); }, eng::Time::deltaTime(), kTickPeriod);
    NewLevel = true;

    // The remote tuning, once remote configuration has arrived; each value
    // on its own, so one unreadable value leaves only itself unchanged.
    StartCoroutine([](GameManager* self) -> eng::Routine {
        while (!Veltra::VeltraFirebase::FirebaseRemoteReady) co_await self->wait;
        const auto& remote = Veltra::VeltraFirebase::remote;
        self->level_start_inter = remote.GetRemoteBool("level_start_inter", false);
        MergeRemoteJson(remote.GetRemoteString("time_game_play", ""), self->TimeGamePlay);
        self->remote_unlock_level = remote.GetRemoteInt("remote_unlock_level", 0);
        self->win_reward_sticker = remote.GetRemoteInt("win_reward_sticker", 30);
        self->level_unlock_winstreak = Veltra::GetRemoteIntAtLeast(remote, "level_unlock_winstreak", 0, 5);
        CorVeltraTracking::SetDAYPLAYED();
        CorVeltraTracking::SetRRDay();
        MergeRemoteJson(remote.GetRemoteString("level_time_play_show_ad_break", ""), self->AdBreak);
    }(this));
}

void GameManager::PreloadLevel() {
    std::string name;
    // A scene asked for by name goes before the player's stored choice.
    if (!startScene.empty()) {
        name = startScene;
    } else if (LevelManager* lm = LevelManager::Instance.get()) {
        const int choice = eng::PlayerPrefs::GetInt(LevelManager::kChooseLevel, 0);
        if (choice < kSpecialChoiceFrom) {
            // The remainder keeps a choice past the last level usable: choice 12 with 10 levels
            // gives "Level3".
            if (lm->CountMaxLevel > 0) name = "Level" + std::to_string(choice % lm->CountMaxLevel + 1);
        } else if (lm->CountMaxLevelSPC > 0) {
            // Same wrapping for special levels, counted from the base: base + 7 with 5 special
            // levels gives "SPCLV3".
            name = "SPCLV" + std::to_string((choice - kSpecialChoiceBase) % lm->CountMaxLevelSPC + 1);
        }
    }
    // Also covers an absent LevelManager and a level count of 0, which both leave the name empty.
    if (name.empty() || !eng::SceneManager::IsRegistered(name)) name = kFallbackScene;
    preloadName_ = name;
    preload_ = eng::SceneManager::LoadSceneAsync(name);
    // The scene loads behind the splash but is not entered until SplashEnd allows it.
    if (preload_) preload_->allowSceneActivation = false;
}

void GameManager::ShowSplash(float seconds, bool firstLaunch) {
    eng::Ref<GameManager> self(this);
    // Whichever way the wait is done, by the splash or by a plain timer, the boot goes on through
    // this one callback. It checks its Ref, as the manager may be gone by then.
    auto end = [self, firstLaunch] {
        if (GameManager* gm = self.get()) gm->SplashEnd(firstLaunch);
    };
    // A scene asked for by name is entered without the splash.
    if (!startScene.empty()) seconds = 0;
    if (Popup_Splash* splash = Popup_Splash::Instance.get()) {
        if (firstLaunch) splash->CallStart2(seconds, end);
        else splash->CallStart(seconds, end);
    } else {
        eng::Tween::DelayedCall(seconds, end);
    }
}

void GameManager::SplashEnd(bool firstLaunch) {
    IsInit = true;
    if (UIMainMenu* home = UIMainMenu::Instance.get()) {
        home->OnHide();
        home->OnUnlockLevel();
    }
    if (UIControl::Instance) UIControl::Instance->CallStart();
    // Lets in the scene PreloadLevel has been holding. The coroutine below waits for it to finish.
    if (preload_) preload_->allowSceneActivation = true;
    if (SoundManager::Instance) SoundManager::Instance->CallStart();
    if (firstLaunch && UIMainMenu::Instance) UIMainMenu::Instance->IsShowSpin = true;

    StartCoroutine([](GameManager* self, bool first) -> eng::Routine {
        co_await eng::WaitForSecondsRealtime(kEnterLevelDelay);
        // A preloaded scene that is late is waited for: acting before its
        // level controller has started would play or hide no level.
        if (!self->preload_) co_return;
        co_await eng::WaitUntil([self] {
            // A finished load is not enough: currentLevel must be set too, since it is used
            // without a check right after.
            return self->preload_->isDone() && LevelManager::Instance && LevelManager::Instance->currentLevel;
        });
        LevelControl* level = LevelManager::Instance->currentLevel.get();
        // A first launch, a scene asked for by name, or a StartGame that is still today goes
        // straight into the level. A player whose StartGame lies on an earlier day lands at home
        // instead.
        const bool playNow = first || !startScene.empty() || !Module::CheckNewDay(GameConfig::Data.StartGame);
        if (playNow) {
            // The level starts now, and its first popup (the win streak)
            // with it: the splash makes way instead of covering them for
            // its last half second, where a tap meant for the popup would
            // land on the splash and yet start the level's countdown.
            if (Popup_Splash* splash = Popup_Splash::Instance.get()) splash->gameObject()->SetActive(false);
            level->CallStart();
            co_return;
        }
        // Cleared here because GoToHome leaves the play flag to its callers.
        if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
        LevelManager::Instance->PendingGame = true;
        if (GameControl::Instance) GameControl::Instance->GoToHome();
    }(this, firstLaunch));
}

void GameManager::CountStar() {
    StartCoroutine([](GameManager*) -> eng::Routine {
        LevelManager* lm = LevelManager::Instance.get();
        const int countMax = lm ? lm->CountMaxLevel : 0;
        const int countSpc = lm ? lm->CountMaxLevelSPC : 0;
        int total = 0;
        for (int i = 0; i < countMax; ++i) {
            // A normal level adds its stars when its stored state is not 0; special levels below
            // are added without such a test.
            if (eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(i), 0) != 0)
                total += eng::PlayerPrefs::GetInt(LevelManager::KeyStarLevel(i), 0);
            // Gives up the frame at every tenth level so that a long list does not stall the
            // splash: 25 levels pause at 0, 10 and 20.
            if (i % 10 == 0) co_await eng::NextFrame();
        }
        for (int i = 0; i < countSpc; ++i) {
            total += eng::PlayerPrefs::GetInt(LevelManager::KeyStarSPC(i), 0);
            if (i % 10 == 0) co_await eng::NextFrame();
        }
        if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateStar(total);
    }(this));
}

void GameManager::InitAwake() {
    // The manager has to survive the change to the level scene, as its boot coroutines and the
    // thumbnail cache carry on across it.
    eng::DontDestroyOnLoad(gameObject());
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Mobile systems may end an app in the background without a quit call, so losing focus is
    // treated as a possible last chance to save.
    if (!hasFocus) SaveData();
}

void GameManager::OnApplicationQuit() { SaveData(); }

eng::SpritePtr GameManager::LoadThumbByIndex(int Index, bool IsSPC, bool IsDecor) {
    const std::string number = std::to_string(Index + 1);
    // Decor and special pictures are loaded directly and bypass the range check and the cache
    // below.
    if (IsDecor) return eng::Sprite::Load("Decor/Thumbs/thumb_lv" + number);
    if (IsSPC) return eng::Sprite::Load("SPC/Thumbs/thumb_lv" + number);
    if (Index < 0 || Index >= static_cast<int>(sprThumbs.size())) {
        eng::Log::Warning("LoadThumbByIndex: index " + std::to_string(Index) + " is outside the thumbnail list (" +
                          std::to_string(sprThumbs.size()) + " entries)");
        return nullptr;
    }
    const std::string path = ThumbPath(Index);
    const eng::SpritePtr sprite = eng::Sprite::Load(path);
    // A picture that was not found is stored as null, so the entry still counts as empty and the
    // next ThumbAt tries the load again.
    PutThumb(Index, sprite, path);
    return sprite;
}

eng::SpritePtr GameManager::ThumbAt(int Index) {
    // No warning here, unlike in LoadThumbByIndex: asking before the list has been sized is an
    // ordinary case during boot.
    if (Index < 0 || Index >= static_cast<int>(sprThumbs.size())) return nullptr;
    if (!sprThumbs[static_cast<size_t>(Index)]) return LoadThumbByIndex(Index, false, false);
    // A hit renews the entry's stamp; without it, pictures in regular use would be dropped in the
    // order they were loaded.
    TouchThumb(Index);
    return sprThumbs[static_cast<size_t>(Index)];
}

int GameManager::DecodedThumbCount() const {
    return static_cast<int>(std::count_if(sprThumbs.begin(), sprThumbs.end(), [](const auto& s) { return s != nullptr; }));
}

void GameManager::TouchThumb(int Index) {
    // Keeps the stamps in step with the list. New stamps are 0, older than any use, since the
    // clock is raised before it is stored.
    if (thumbUsed_.size() != sprThumbs.size()) thumbUsed_.resize(sprThumbs.size(), 0);
    thumbUsed_[static_cast<size_t>(Index)] = ++thumbClock_;
}

void GameManager::PutThumb(int Index, const eng::SpritePtr& sprite, const std::string& path) {
    // Drops the resource cache's hold on the source image, so the thumbnail's lifetime is decided
    // by the sprite's holders.
    eng::Resources::Unload<eng::ImageData>(path);
    sprThumbs[static_cast<size_t>(Index)] = sprite;
    TouchThumb(Index);
    // Runs after TouchThumb, which makes the stamps match the list that the sweep indexes. Callers
    // still hold `sprite`, so its use count is above one and the entry just stored is not swept
    // away.
    GiveBackOldThumbs(kThumbsKept);
}

void GameManager::GiveBackOldThumbs(int keep) {
    int decoded = DecodedThumbCount();
    // `keep` is a goal, not a hard limit. With keep 2 and four pictures stamped 7, 3, 9 and 5,
    // where 3 is still shown, 5 goes first, then 7; 3 and 9 stay.
    while (decoded > keep) {
        // The least recently used entry that only the list holds: one a
        // cell, a popup or the win picture still shows stays.
        size_t oldest = sprThumbs.size();
        for (size_t i = 0; i < sprThumbs.size(); ++i)
            if (sprThumbs[i] && sprThumbs[i].use_count() == 1 &&
                (oldest == sprThumbs.size() || thumbUsed_[i] < thumbUsed_[oldest]))
                oldest = i;
        // Everything left is in use elsewhere, and dropping it from the list would free no memory.
        if (oldest == sprThumbs.size()) return;
        sprThumbs[oldest] = nullptr;
        --decoded;
    }
}

void GameManager::DelayAction(std::function<void()> done) {
    // The call is not tied to this object or any other, so `done` must cope with whatever it uses
    // having gone within that second.
    eng::Tween::DelayedCall(1.0f, [done = std::move(done)] {
        if (done) done();
    });
}

void GameManager::LoadingDataConfig() {
    const std::optional<DataConfig> stored = CustomFile<DataConfig>::Load(kConfigFolder, kConfigFile);
    // The record starts from defaults and is then filled field by field. A field added to
    // DataConfig must be copied in the branch below as well, or it falls back to its default at
    // each start.
    GameConfig::Data = DataConfig{};
    DataConfig& d = GameConfig::Data;
    const std::string now = Module::NowUtcText();

    if (!stored) {
        d.Name = kDefaultName;
        d.VolumeNotification = d.VolumeMusic = d.VolumeSound = d.VolumeVibration = true;
        // All daily stamps share one `now`, so a new record has its daily counts starting on the
        // same day.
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
        // An empty text in an older or partial record is replaced, so later code finds a real time
        // and name.
        d.StartGame = s.StartGame.empty() ? now : s.StartGame;
        d.Name = s.Name.empty() ? kDefaultName : s.Name;
        CarryDaily(s.TimeLastSpineDay, s.CountSpineInDay, 0, now, d.TimeLastSpineDay, d.CountSpineInDay);
        CarryDaily(s.TimeUnlockAllLevelInDay, s.CountUnlockAllLevelInDay, 0, now, d.TimeUnlockAllLevelInDay,
                   d.CountUnlockAllLevelInDay);
        CarryDaily(s.TimeBuyStickerInShopByRewardInDay, s.CanBuyStickerInShopByRewardInDay, true, now,
                   d.TimeBuyStickerInShopByRewardInDay, d.CanBuyStickerInShopByRewardInDay);
    }
    // Set last, once the record is complete: from here on SaveData may write it over the stored
    // one.
    GameConfig::Loaded = true;
}

bool GameManager::CanSaveData(std::string& problem) {
    const std::string path = CustomFile<DataConfig>::GetFilePath(kConfigFolder, kConfigFile);
    if (customfile::CanSave(path)) return true;
    // `problem` is written on failure alone; on success the caller's text stays untouched.
    problem = "the player record cannot be saved to " + path + " (" + eng::File::LastError() + ")";
    return false;
}

void GameManager::SaveData() {
    // Before the boot has loaded the record, saving would replace the
    // stored one with defaults.
    if (GameConfig::Loaded) CustomFile<DataConfig>::Save(GameConfig::Data, kConfigFolder, kConfigFile);
    // Not held back by Loaded, which guards the player record alone.
    if (BandManager::Instance) BandManager::Instance->SaveBand();
}

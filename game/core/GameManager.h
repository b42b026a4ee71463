#pragma once
// The long-lived object of the boot scene: the remote tuning values, the
// hint models, the level thumbnails and a few flags that the level
// controller, the level flow, the ads facade and the menus read. It loads
// the player record when the game boots and saves it when the app quits or
// loses focus.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/Teardown.h"
#include "engine/render/Sprite.h"
#include "game/core/AdBreakModel.h"
#include "game/core/HintModel.h"
#include "game/core/SceneInstance.h"
#include "game/core/TimeModel.h"

class GameManager : public SceneInstance<GameManager> {
public:
    bool IsInit = false;  // the boot has handed over to the game
    eng::WaitForSeconds wait{0.25f};  // poll interval of the remote tuning loader
    TimeModel TimeGamePlay;  // per-level full times
    AdBreakModel AdBreak;    // seconds of counted play before the ad break, per level
    int win_reward_sticker = 30;
    bool level_start_inter = false;
    int level_unlock_winstreak = 0;
    bool usingMREC = false;  // the popup ad is a native ad rather than a collapsible banner
    bool NewLevel = false;   // the next level start counts as a new entry
    bool IsShowMREC = false; // a popup ad is showing
    HintModel Hint, HintSPC, HintDecor;  // by level number - 1
    std::vector<eng::SpritePtr> sprThumbs;  // normal levels by index; empty until loaded
    std::vector<eng::SpritePtr> sprThumbSPCs;
    std::vector<eng::SpritePtr> sprThumbDecors;
    std::vector<eng::SpritePtr> sprThumbLongSPCs;
    int remote_unlock_level = 0;
    eng::Event<> eventCountDownTime;  // the one-second tick

    // The boot scene sets it: the first frame starts the SDK, which calls
    // CallStart back. A bare GameManager (and the level tests' booted game)
    // only holds the state.
    bool bootOnStart = false;
    // A scene to enter instead of the one the player last chose (the
    // program's --scene): it is preloaded in its place, the splash is
    // skipped and the scene plays whatever the day.
    static inline std::string startScene;
    static inline const int startSceneTeardown = eng::ResetAtTeardown(startScene);

    // Publishes the instance; the object survives scene loads.
    void InitAwake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // The boot, once the SDK is ready: loads the player record, starts the
    // interstitial gap clock, preloads the level scene with its activation
    // held, shows the splash, starts the thumbnail loaders, the star count
    // (returning players), the one-second tick and the remote tuning loader.
    void CallStart();
    // Counts the stars of every unlocked normal level and of every special
    // level, a frame's pause every tenth level, and gives the total to the
    // home screen.
    void CountStar();

    // The preloaded level scene; none before the boot or when no level
    // scene could be loaded.
    const eng::AsyncOperationPtr& PreloadedLevel() const { return preload_; }
    // The scene the boot preloaded ("Level1" when the choice gave none).
    const std::string& PreloadedSceneName() const { return preloadName_; }

    // Loads one thumbnail now: with IsDecor "Decor/Thumbs/thumb_lv" + (Index
    // + 1), else with IsSPC "SPC/Thumbs/thumb_lv" + (Index + 1); otherwise
    // "Thumbs/thumb_lv" + (Index + 1) into sprThumbs[Index]. An index outside
    // sprThumbs is a console line and gives none.
    eng::SpritePtr LoadThumbByIndex(int Index, bool IsSPC, bool IsDecor);

    // Numbered thumbnails stay decoded only while something shows them or
    // they were among the last kThumbsKept used: a cell asks for its
    // picture when it is bound, and the least recently used entries that
    // nobody else holds are given back (emptied) as others load.
    static constexpr int kThumbsKept = 24;
    // The boot decodes this many, outward from the level last chosen.
    static constexpr int kThumbsAtBoot = 12;
    // Entry Index of sprThumbs, decoded now when it is empty; none outside
    // the list or when there is no picture.
    eng::SpritePtr ThumbAt(int Index);
    // Entries of sprThumbs holding a picture.
    int DecodedThumbCount() const;
    // Runs `done` after 1 s of real time.
    void DelayAction(std::function<void()> done);

    // Loads the stored player record into GameConfig::Data (a fresh one
    // when there is none), resetting each daily counter whose day is over.
    void LoadingDataConfig();
    // Saves the player record (once it has been loaded) and the music-mix
    // slots.
    void SaveData();
    // Whether the player record can be saved in the data folder (its folder
    // is made when missing): a run that cannot save it would lose the coins
    // and the current level at its end. When not, `problem` says why.
    static bool CanSaveData(std::string& problem);

private:
    void PreloadLevel();
    // The splash bar is full: the HUD shows, the preloaded scene activates,
    // and 0.5 s later the level plays (or a returning player on a later day
    // goes home).
    void SplashEnd(bool firstLaunch);
    void ShowSplash(float seconds, bool firstLaunch);

    // Entry Index takes `sprite` (decoded from `path`, which the content
    // store need not keep: the sprite holds its own copy) and the oldest
    // entries beyond kThumbsKept go. The caller holds `sprite` meanwhile,
    // so it is never the one given back.
    void PutThumb(int Index, const eng::SpritePtr& sprite, const std::string& path);
    void TouchThumb(int Index);
    void GiveBackOldThumbs(int keep);

    eng::AsyncOperationPtr preload_;
    std::string preloadName_;
    std::vector<uint64_t> thumbUsed_;  // by index: when last asked for
    uint64_t thumbClock_ = 0;
};

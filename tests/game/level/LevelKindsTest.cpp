// Wins and skips across the three level kinds, the set-up after the scene
// transition, the add-time pulse, the next level after a skip when nothing
// is locked, and the bridge of component-built levels.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DialogManager.h"
#include "game/kit/LevelKit.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelCtrl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"

using eng::PlayerPrefs;

namespace level901 {
namespace {

// Test-only scenes of each kind, number 902 (index 901): a camera and a
// controller with one task "Task".
constexpr const char* kNumbered = "Level902";
// The three scenes share the number 902 and one builder, so what differs between their tests comes
// from the kind in the scene's name.
constexpr const char* kSpecial = "SPCLV902";
constexpr const char* kDecor = "Decor902";
constexpr int kNumber = 902;
constexpr float kFullTime = 60;

// The task gets no touch component, so tests report it by calling Done or end the level through
// OnWin.
void BuildOneTaskLevel(eng::Scene&) {
    using namespace ::kit;
    LevelControl* level = LevelRoot({.TimePlay = kFullTime}, GameCamera());
    level->itemGames.emplace_back(Make("Task", level).Add<ItemGame>());
}

template <class T>
T* KindsShownPopup() {
    if (!DialogManager::Instance) return nullptr;
    T* popup = DialogManager::Instance->GetDialog<T>();
    return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
}

class LevelKinds : public LevelFixture {
protected:
    // Registers the scenes in the constructor, ahead of any Play call that loads one of them by
    // name.
    LevelKinds() {
        for (const char* name : {kNumbered, kSpecial, kDecor}) eng::SceneManager::Register(name, BuildOneTaskLevel);
    }
    // Called by the tests themselves and not from SetUp, since some have to write saved progress
    // before the boot.
    void Play(const std::string& scene) {
        Boot();
        ASSERT_TRUE(rt.LoadScene(scene));
        rt.StepFrame();  // the level's first frame
        ASSERT_NE(level(), nullptr);
    }
};

using Keys = std::vector<std::pair<std::string, int>>;

// ---- wins and skips by kind ----

struct KindCase {
    const char* name;
    const char* scene;
    Keys before;
    int star;   // the level's stars when it ends
    bool skip;  // ended by the skip instead of its last task
    Keys after;
    std::vector<std::string> untouched;  // keys the kind never writes
    float popupDelay;
    std::optional<int> sticker;  // none: the win reward in force
    bool levelNew;
};
inline void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class WinsByKind : public LevelKinds, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WinsByKind, WriteTheirProgressAndOpenTheWinPopupWithTheirReward) {
    const KindCase& c = GetParam();
    // Written before Play, so the boot and the level start with this progress already saved.
    for (const auto& [key, value] : c.before) PlayerPrefs::SetInt(key, value);
    Play(c.scene);
    // Set after loading, because a level starts with 3 stars and would overwrite an earlier value.
    level()->Star = c.star;
    // The skip calls OnWin with the task still on the list; the other path wins through the report
    // of that one task.
    if (c.skip)
        level()->OnWin();
    else
        level()->itemGames.front()->Done();
    ASSERT_TRUE(level()->IsWon());

    // The default of -1 tells a missing key from a stored value. The untouched keys are tested
    // with HasKey, since reading them would not tell a missing key from one stored with the
    // default value.
    for (const auto& [key, value] : c.after) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
    for (const auto& key : c.untouched) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    // Looks 0.05 s before and after the expected moment: for a skip's 0.5 that means no popup at
    // 0.45 and an open one at 0.55.
    rt.StepSeconds(c.popupDelay - 0.05f);
    EXPECT_EQ(KindsShownPopup<Popup_Win>(), nullptr);
    rt.StepSeconds(0.1f);
    auto* win = KindsShownPopup<Popup_Win>();
    ASSERT_NE(win, nullptr);
    // An empty optional stands for the manager's current reward, while 0 is a real expectation: a
    // popup without stickers.
    EXPECT_EQ(win->countSticker, c.sticker.value_or(GameManager::Instance->win_reward_sticker));
    EXPECT_EQ(win->LevelNew, c.levelNew);
}

// Keys use the 0-based index, so number 902 writes "Level901" and unlocks "Level902". In these
// rows the numbered kind alone unlocks a level and reports a new one. A replay with 2 stars after
// 3 keeps the 3, and a skipped special level pays 10 where the other skips pay 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WinsByKind,
    ::testing::Values(
        KindCase{"NumberedWin", kNumbered, {}, 3, false,
                 {{"Level901", 2}, {"Level902", 1}, {"StarLevel901", 3}, {"ChooseLevel", 902}, {"NewLevel", 902}},
                 {"StarSPC901", "FirstWinSPC901", "StarDecor901"}, 1.0f, std::nullopt, true},
        KindCase{"NumberedSkip", kNumbered, {}, 1, true,
                 {{"Level901", 2}, {"Level902", 1}, {"StarLevel901", 1}},
                 {"StarSPC901", "FirstWinSPC901", "StarDecor901"}, 0.5f, 0, true},
        KindCase{"SpecialFirstWin", kSpecial, {}, 3, false, {{"FirstWinSPC901", 1}, {"StarSPC901", 3}},
                 {"Level901", "Level902", "StarLevel901", "ChooseLevel", "NewLevel", "StarDecor901"}, 1.0f,
                 std::nullopt, false},
        KindCase{"SpecialTwoStarsAfterThreeKeepsThree", kSpecial, {{"FirstWinSPC901", 1}, {"StarSPC901", 3}}, 2,
                 false, {{"FirstWinSPC901", 1}, {"StarSPC901", 3}},
                 {"Level901", "StarLevel901", "ChooseLevel", "NewLevel"}, 1.0f, std::nullopt, false},
        KindCase{"SpecialSkipRewardsTen", kSpecial, {}, 1, true, {{"FirstWinSPC901", 1}, {"StarSPC901", 1}},
                 {"Level901", "StarLevel901", "ChooseLevel", "StarDecor901"}, 0.5f, 10, false},
        KindCase{"DecorWin", kDecor, {}, 3, false, {{"StarDecor901", 3}},
                 {"Level901", "StarLevel901", "ChooseLevel", "NewLevel", "StarSPC901", "FirstWinSPC901"}, 1.0f,
                 std::nullopt, false},
        KindCase{"DecorReplayWithFewerStarsKeepsTheBest", kDecor, {{"StarDecor901", 3}}, 2, false,
                 {{"StarDecor901", 3}}, {"FirstWinSPC901", "StarSPC901"}, 1.0f, std::nullopt, false},
        KindCase{"DecorSkip", kDecor, {}, 1, true, {{"StarDecor901", 1}}, {"FirstWinSPC901", "Level901"}, 0.5f, 0,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- set-up after the transition ----

struct SetUpCase {
    const char* name;
    const char* scene;
    int unlockWinStreak;
    int winStreak;
    bool popup;
};
inline void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }

class LevelSetUp : public LevelKinds, public ::testing::WithParamInterface<SetUpCase> {
protected:
    // The streak sits in static data that outlives the test, so it is set back to 0 for whatever
    // runs next.
    void TearDown() override { GameConfig::Data.CountWinStreak = 0; }
};

TEST_P(LevelSetUp, ComesAfterATenthOfARealSecondClearsTheTapAndOffersTheStreak) {
    const SetUpCase& c = GetParam();
    Play(c.scene);
    // Can be set only after Play, as the boot is what creates the manager.
    GameManager::Instance->level_unlock_winstreak = c.unlockWinStreak;
    GameConfig::Data.CountWinStreak = c.winStreak;
    // Turns the countdown on first, so that the set-up has something to clear and the later check
    // can show it.
    TapGround();
    ASSERT_TRUE(level()->IsCountTime);

    level()->CallStart();
    rt.SetTimeScale(0);  // the wait is in real time
    // Steps of 0.08 and 0.04 straddle the wait of 0.1 s: nothing has changed at 0.08, and the
    // set-up is done by 0.12.
    rt.StepSeconds(0.08f);
    EXPECT_TRUE(level()->IsCountTime) << "not before 0.1 s";
    EXPECT_EQ(KindsShownPopup<Popup_WinStreak>(), nullptr);
    rt.StepSeconds(0.04f);
    EXPECT_FALSE(level()->IsCountTime);
    EXPECT_EQ(KindsShownPopup<Popup_WinStreak>() != nullptr, c.popup);
}

// The popup needs a streak above 0 and a level number that has reached the unlock level. Number
// 902 passes against 5 and 902 and fails against 903, and the special and decor rows follow the
// same comparison.
INSTANTIATE_TEST_SUITE_P(
    Streaks, LevelSetUp,
    ::testing::Values(SetUpCase{"StreakFromTheUnlockLevel", kNumbered, 5, 2, true},
                      SetUpCase{"StreakAtTheUnlockLevel", kNumbered, kNumber, 1, true},
                      SetUpCase{"StreakBelowTheUnlockLevel", kNumbered, kNumber + 1, 2, false},
                      SetUpCase{"NoStreak", kNumbered, 5, 0, false},
                      SetUpCase{"SpecialLevelsCountByTheirNumber", kSpecial, kNumber, 4, true},
                      SetUpCase{"DecorLevelsToo", kDecor, kNumber + 1, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- added time and the pulse at 30 s ----

TEST_F(LevelKinds, AddedTimeShowsAtOnceAndThirtySecondsLeftPulsesTheButtonOncePerPass) {
    Play(kNumbered);
    UIControl* hud = UIControl::Instance.get();
    ASSERT_NE(hud, nullptr);
    level()->_TimePlay = 32;
    TapGround();  // the first tick one frame later: 31
    rt.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 30);
    EXPECT_EQ(hud->addTimePulses, 1);
    rt.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 29);
    EXPECT_EQ(hud->addTimePulses, 1) << "only at 30 exactly";

    // 29 + 5 gives 34, shown on the HUD without waiting for a tick. Four ticks later the time
    // lands on 30 a second time, and the pulse is not limited to one per level.
    level()->AddTime(5);  // a reward
    EXPECT_FLOAT_EQ(level()->_TimePlay, 34);
    EXPECT_FLOAT_EQ(hud->shownTime, 34);
    rt.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 30);
    EXPECT_EQ(hud->addTimePulses, 2) << "passing 30 again pulses again";

    // 30 - 0.5 gives 29.5, and the ticks go on to 28.5, 27.5 and 26.5. The pulse needs exactly 30,
    // so its count stays at 2.
    level()->AddTime(-0.5f);  // a fraction never lands on 30
    rt.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 26.5f);
    EXPECT_FLOAT_EQ(hud->shownTime, 26.5f);
    EXPECT_EQ(hud->addTimePulses, 2);
}

// ---- the next level after a skip when no level after the current is locked ----

struct NextCase {
    const char* name;
    Keys states;              // "Level" + i entries; the rest are absent (locked)
    std::optional<int> load;  // none: a random level
};
inline void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class NextLevelWhenNothingIsLocked : public LevelKinds, public ::testing::WithParamInterface<NextCase> {};

// From level 902 of 910 levels: indices 902 to 909 are searched.
constexpr int kCountMaxLevel = 910;
// Marks indices 902 to 909 as won with the value 2, then overwrites the entries named in the
// changes. A key outside that range is ignored and not added, which is why the row with earlier
// levels appends its entries by hand.
Keys AllWonFromTheCurrent(std::vector<std::pair<std::string, int>> changes = {}) {
    Keys keys;
    for (int i = kNumber; i < kCountMaxLevel; ++i) keys.emplace_back("Level" + std::to_string(i), 2);
    for (const auto& [key, value] : changes)
        for (auto& entry : keys)
            if (entry.first == key) entry.second = value;
    return keys;
}

TEST_P(NextLevelWhenNothingIsLocked, LoadsTheFirstUnlockedThenARandomOne) {
    const NextCase& c = GetParam();
    Play(kNumbered);
    LevelManager::Instance->CountMaxLevel = kCountMaxLevel;
    // Created after the level scene is loaded, so that the load does not take it away again. It
    // records the level asked for, which is what the test reads.
    auto* loader = eng::GameObject::Create("Popup_LoadScene")->AddComponent<Popup_LoadScene>();
    for (const auto& [key, value] : c.states) PlayerPrefs::SetInt(key, value);
    constexpr uint64_t kSeed = 1234;
    // Fixes the game's random source so that the pick can be predicted. A second source with the
    // same seed makes the same draw below, which holds as long as NextLevel's pick is the first
    // draw after seeding.
    Module::SeedRandom(kSeed);
    GameControl::Instance->NextLevel();

    eng::RandomSource same(kSeed);
    EXPECT_EQ(loader->requestedLevel, c.load.value_or(same.Next(0, LevelManager::Instance->CountMaxLevel)));
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    // The search may read the states but must leave them as they were: an unlocked level stays 1
    // and a won one stays 2.
    for (const auto& [key, value] : c.states) EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key << " is not rewritten";
    EXPECT_FALSE(GameControl::IsGamePlay());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NextLevelWhenNothingIsLocked,
    ::testing::Values(NextCase{"TheOnlyUnlockedOne", AllWonFromTheCurrent({{"Level906", 1}}), 906},
                      NextCase{"TheFirstOfTwoUnlocked", AllWonFromTheCurrent({{"Level903", 1}, {"Level908", 1}}), 903},
                      NextCase{"TheNextLevelItself", AllWonFromTheCurrent({{"Level902", 1}}), 902},
                      NextCase{"RandomWhenAllAreWon", AllWonFromTheCurrent(), std::nullopt},
                      // The search starts at n: unlocked levels before it do not count.
                      NextCase{"UnlockedLevelsBeforeTheCurrentAreNotSearched",
                               [] {
                                   Keys keys = AllWonFromTheCurrent();
                                   keys.emplace_back("Level900", 1);
                                   keys.emplace_back("Level901", 1);
                                   return keys;
                               }(),
                               std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the bridge of component-built levels ----

struct BridgeCase {
    const char* name;
    bool tasksLeft;
    bool pending;      // an ad or a popup holds the level
    bool pausePopup;   // the pause popup is open (without holding the level here)
    bool pendingAction;
    bool wonAtOnce;
    bool wonOnRelease;  // once the hold ends
};
inline void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

class LevelBridge : public LevelKinds, public ::testing::WithParamInterface<BridgeCase> {};

TEST_P(LevelBridge, CompletedLevelWinsOnlyWithoutTasksAndPendingActionGatesOnHoldsAndPopups) {
    const BridgeCase& c = GetParam();
    Play(kNumbered);
    auto* bridge = eng::GameObject::Create("LevelCtrl")->AddComponent<LevelCtrl>();
    ASSERT_EQ(LevelCtrl::Instance.get(), bridge);
    // Empties the controller's list only; the task object stays in the scene but no longer counts.
    if (!c.tasksLeft) level()->itemGames.clear();
    if (c.pausePopup) ASSERT_NE(DialogManager::Instance->OpenDialog<Popup_Pause>(), nullptr);
    // Written after the popup is opened, so the case's own value is in force whatever opening the
    // popup did to the flag.
    LevelManager::Instance->PendingGame = c.pending;

    EXPECT_EQ(bridge->PendingAction(), c.pendingAction);
    bridge->CompletedLevel();
    EXPECT_EQ(level()->IsWon(), c.wonAtOnce);
    // For the cases without a hold this changes nothing, and the frame then checks that the first
    // result stands. A held report is applied in that frame and wins if no task is left.
    LevelManager::Instance->PendingGame = false;
    rt.StepFrame();
    EXPECT_EQ(level()->IsWon(), c.wonOnRelease);
}

// The hold alone delays a report; a task still on the list blocks the win before and after the
// release. An open pause popup counts as pending for PendingAction, yet it does not delay the win.
INSTANTIATE_TEST_SUITE_P(
    States, LevelBridge,
    ::testing::Values(BridgeCase{"PlayingWithATaskLeft", true, false, false, false, false, false},
                      BridgeCase{"PlayingWithNoTaskLeft", false, false, false, false, true, true},
                      BridgeCase{"HeldWithNoTaskLeft", false, true, false, true, false, true},
                      BridgeCase{"HeldWithATaskLeft", true, true, false, true, false, false},
                      // The report closes the pause popup first, then counts.
                      BridgeCase{"UnderThePausePopup", false, false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelKinds, WithoutTheBootObjectsNothingIsPendingAndCompletingDoesNothing) {
    // Skips Play, so none of the boot services exist and the bridge has to cope with missing
    // instances. The error count at the end shows that nothing was logged as a failure on the way.
    rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("LevelCtrl")->AddComponent<LevelCtrl>(); });
    ASSERT_NE(LevelCtrl::Instance.get(), nullptr);
    EXPECT_FALSE(LevelCtrl::Instance->PendingAction());
    LevelCtrl::Instance->CompletedLevel();  // no current level: nothing to report to
    rt.StepFrame();
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

}  // namespace
}  // namespace level901

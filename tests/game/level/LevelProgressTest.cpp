// Progress of a win on saved state, the next level after a skip, the hint
// pictures, and the analytics glue's counters and gates.
#include "LevelFixture.h"

#include "engine/content/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using eng::PlayerPrefs;

namespace level901 {
namespace {

// Finishes the level without touch input by calling Done() on its tasks. The loop walks a copy of
// the list, so it stays valid even if a task leaves itemGames while finishing.
void WinNow(LevelControl* level) {
    for (auto& task : std::vector<eng::Ref<ItemGame>>(level->itemGames)) task->Done();
}

// The win popup opens some time after the last task is done, so 1.1 seconds are stepped before
// looking it up. Callers check the result for null before reading it.
Popup_Win* WinPopupAfterItsDelay(eng::test::TestRuntime& rt) {
    rt.StepSeconds(1.1f);
    return DialogManager::Instance->GetDialog<Popup_Win>();
}

class Progress : public LevelFixture {};

// Saved keys count from zero: the scene Level901 keeps its own state under index 900, and index
// 901 belongs to the next level. A stored 2 means won, 1 means open, and 0 or no entry means
// locked.
TEST_F(Progress, ReplayAfterTheNextLevelOpenedUnlocksNothingAndOnlyRaisesStars) {
    PlayerPrefs::SetInt("Level900", 2);
    PlayerPrefs::SetInt("Level901", 1);
    PlayerPrefs::SetInt("StarLevel900", 3);
    // A marker value: finding 7 again after the win shows that a replay leaves the chosen level
    // alone.
    PlayerPrefs::SetInt("ChooseLevel", 7);
    StartLevel();
    // Set before the win, which compares it with the saved 3. The lower result must not replace
    // the better one.
    level()->Star = 2;
    WinNow(level());
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel900"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), 7);
    auto* win = WinPopupAfterItsDelay(rt);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->LevelNew);
}

TEST_F(Progress, AJumpMarkKeepsTheNextLevelLocked) {
    PlayerPrefs::SetInt("LevelJump900", 1);
    StartLevel();
    WinNow(level());
    EXPECT_EQ(PlayerPrefs::GetInt("Level901"), 0);
    // HasKey is asked because GetInt would give 0 both for a missing key and for a stored 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("ChooseLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level900"), 2);
    auto* win = WinPopupAfterItsDelay(rt);
    ASSERT_NE(win, nullptr);
    // LevelNew is true although the next level stayed locked, so it must not be read as proof that
    // an unlock took place.
    EXPECT_TRUE(win->LevelNew);
}

TEST_F(Progress, NextLevelLoadsTheFirstLockedLevelAndLeavesItLockedWhenTheOneAfterIsWon) {
    StartLevel();
    // The loader is placed by hand before NextLevel() runs, because its active flag is what the
    // test reads.
    auto* loader = eng::GameObject::Create("Popup_LoadScene");
    loader->AddComponent<Popup_LoadScene>();
    PlayerPrefs::SetInt("Level902", 2);  // index n + 1 already won
    GameControl::Instance->NextLevel();
    EXPECT_FALSE(GameControl::IsGamePlay());
    EXPECT_TRUE(loader->activeSelf()) << "a level load started";
    EXPECT_EQ(PlayerPrefs::GetInt("Level901"), 0) << "index n loads with its entry left at 0";
    EXPECT_TRUE(GameManager::Instance->NewLevel);
}

TEST_F(Progress, NextLevelUnlocksTheFirstLockedLevel) {
    StartLevel();
    eng::GameObject::Create("Popup_LoadScene")->AddComponent<Popup_LoadScene>();
    // With 901 won, the search moves on to 902. Neither 902 nor 903 has an entry, so 902 is opened
    // with a 1, unlike the case above where the following level was already won.
    PlayerPrefs::SetInt("Level901", 2);
    GameControl::Instance->NextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("Level902"), 1);
}

TEST_F(Progress, GoingHomeShowsHomeAndDeactivatesTheLevel) {
    StartLevel();
    TapGround();
    GameControl::Instance->GoToHomeShowDecor();
    EXPECT_FALSE(level()->gameObject()->activeSelf());
    EXPECT_TRUE(UIMainMenu::Instance->gameObject()->activeSelf());
    EXPECT_TRUE(UIMainMenu::Instance->decorView);
    // Sampled once the level is inactive; an equal value three seconds later shows that nothing
    // updates it any more.
    const float left = level()->_TimePlay;
    rt.StepSeconds(3);
    EXPECT_FLOAT_EQ(level()->_TimePlay, left) << "the countdown stopped with the level";
}

// ---- hint pictures ----

class Hints : public LevelFixture {};

TEST_F(Hints, AMissingRecordLoadsNoPicturesAndSaysSoOnce) {
    StartLevel();
    // A full second of frames runs so that a message repeated per frame would push the count above
    // one.
    rt.StepSeconds(1);
    EXPECT_TRUE(level()->SprHints.empty());
    EXPECT_FALSE(level()->Hint);
    size_t lines = 0;
    for (const auto& line : rt.LogLines())
        if (line.text.find("No hint record for level Level901") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    // With no pictures to step through, the phase has to stay at 0 instead of moving to an index
    // that does not exist.
    level()->UpdatePhase();
    EXPECT_EQ(level()->Phase, 0);
}

TEST_F(Hints, ThreeHintsLoadThreePicturesAndThePhaseStopsAtTheLast) {
    // Boot comes first because the hint records live in GameManager, and they must be filled in
    // before LoadLevel() reads them.
    Boot();
    // 901 entries make index 900, the zero-based slot of Level901, the last valid one.
    GameManager::Instance->Hint.Hints.resize(901);
    GameManager::Instance->Hint.Hints[900].hints.resize(3);
    LoadLevel();
    rt.StepSeconds(1);
    ASSERT_EQ(level()->SprHints.size(), 3u);
    EXPECT_TRUE(level()->Hint);
    // Three pictures have indices 0 to 2, so the phase goes from 0 to 1, then 2, and a third call
    // leaves it at 2.
    for (int expected : {1, 2, 2}) {
        level()->UpdatePhase();
        EXPECT_EQ(level()->Phase, expected);
    }
}

// ---- analytics glue ----

class Glue : public LevelFixture {
protected:
    // Builds an empty scene, since the tracking calls tested here take the level number and mode
    // from the scene's name.
    void InScene(const std::string& name) {
        rt.BuildScene(name, [](eng::Scene&) {});
    }
};

TEST_F(Glue, CompletedLevelIsSentOnlyForTheListedLevels) {
    const std::vector<std::pair<int, bool>> cases = {{1, true},   {30, true},  {31, false}, {40, true},
                                                     {45, false}, {100, true}, {110, false}};
    for (auto [n, sent] : cases) {
        // Cleared per case so that the count below covers this level's call alone.
        svc::Analytics::ClearRecords();
        InScene("Level" + std::to_string(n));
        CorVeltraTracking::LogEventCompleteLevel();
        char name[32];
        // The number is padded to three digits: 1 gives complete_level_001 and 100 gives
        // complete_level_100.
        std::snprintf(name, sizeof name, "complete_level_%03d", n);
        EXPECT_EQ(Events(name).size(), sent ? 1u : 0u) << n;
    }
}

TEST_F(Glue, CompleteRewardStopsAfterTheFifteenthButTheCounterGrows) {
    InScene("Level3");
    CorVeltraTracking::complete_rwd = 1;
    // Starting from 1, the 17 calls use the numbers 1 to 17. Those up to 15 are sent, and the
    // counter ends at 18.
    for (int i = 0; i < 17; ++i) CorVeltraTracking::LogEventCompleteReward();
    EXPECT_EQ(Events("complete_rwd_01").size(), 1u);
    EXPECT_EQ(Events("complete_rwd_15").size(), 1u);
    EXPECT_EQ(Events("complete_rwd_16").size(), 0u);
    EXPECT_EQ(CorVeltraTracking::complete_rwd, 18);
    // The counter is static and outlives the test, so it is put back for whichever test runs next.
    CorVeltraTracking::complete_rwd = 1;
}

TEST_F(Glue, StartCountsAcrossKindsWithTheSameNumber) {
    Boot();
    GameManager::Instance->NewLevel = true;
    InScene("Level3");
    CorVeltraTracking::LogEventLevelStart("None", 0);
    CorVeltraTracking::LogEventLevelEnd("None", 0, 5, 2, true, "");
    // Another kind of level with the same number 3: its start continues the count begun by Level3
    // and is reported as the second, not as a first play.
    InScene("SPCLV3");
    CorVeltraTracking::LogEventLevelStart("None", 0);
    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(Value(starts[0], "is_first_play"), "true");
    EXPECT_EQ(Value(starts[1], "is_first_play"), "false");
    EXPECT_EQ(Value(starts[1], "start_count"), "2");
    EXPECT_EQ(Value(starts[1], "mode"), "special");
    auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    // The end was logged between the two starts, so it carries the count of the first.
    EXPECT_EQ(Value(ends[0], "start_count"), "1");
    EXPECT_EQ(Value(ends[0], "is_first_play"), "true");
}

TEST_F(Glue, AdLogsAreBuiltWithTheScenesLevelAndModeButNotPosted) {
    InScene("Decor2");
    // The call returns the record it built, which lets the fields be checked even though nothing
    // reaches analytics. Decor2 yields level 2 and the mode decor_life.
    auto inter = CorVeltraTracking::LogEventShowInterstitial(CorvanexVeltra::LocationTracking::ingame,
                                                             CorvanexVeltra::ScreenTracking::win, "next_level");
    EXPECT_EQ(inter.level, 2);
    EXPECT_EQ(inter.mode, "decor_life");
    EXPECT_EQ(inter.screen, "win");
    auto video = CorVeltraTracking::LogEventVideoRewarded(CorvanexVeltra::LocationTracking::outgame,
                                                          CorvanexVeltra::ScreenTracking::outoftime, "revive",
                                                          "revive", "");
    EXPECT_EQ(video.location, "outgame");
    EXPECT_EQ(video.screen, "outoftime");
    EXPECT_TRUE(svc::Analytics::Events().empty());
}

TEST_F(Glue, DayPlayedCountsALocalDayOnceAndRRDayStartsAtZero) {
    InScene("Level3");
    CorVeltraTracking::SetRRDay();
    CorVeltraTracking::SetDAYPLAYED();
    // The repeat falls on the same day, so day_played stays at 1 instead of reaching 2.
    CorVeltraTracking::SetDAYPLAYED();
    EXPECT_EQ(svc::Analytics::UserProperty("rr_day"), "0");
    EXPECT_EQ(svc::Analytics::UserProperty("day_played"), "1");
}

}  // namespace
}  // namespace level901

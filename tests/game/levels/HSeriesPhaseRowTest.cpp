// The H-series row of screens on a small fixture: six screens of one item
// each (the last one two), every screen counting its Events. The cases: the
// slide waits for timeTransitionPhases; a report to a screen already empty
// advances again; the sixth screen emptying only fires its Events; a start
// index of 2 opens with screen 2 sliding in over screen 1; a report made
// under the pause popup is applied when the popup closes; an index outside
// the row is a console line and changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "game/core/DialogManager.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/levels/h_series/framework/PhaseLevelManager_H.h"
#include "game/levels/h_series/framework/Phase_H.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

constexpr const char* kRowFromStart = "Level961";
constexpr const char* kRowFromTwo = "Level962";
constexpr float kWait = 0.5f;  // each screen's timeTransitionPhases
constexpr int kScreens = 6;

std::vector<int> gEvents;  // Events fired, per screen

void BuildRow(int startIndex) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120}, cam);
    auto* manager = Make("PhaseLevelManager_H", level).Add<PhaseLevelManager_H>();
    manager->phaseIndex = startIndex;
    gEvents.assign(kScreens, 0);
    for (int k = 0; k < kScreens; ++k) {
        auto root = Make("Screen" + std::to_string(k), level);
        auto* phase = root.Add<Phase_H>();
        phase->phaseLevelManager_H = manager;
        phase->timeTransitionPhases = kWait;
        phase->Events.AddListener([k] { ++gEvents[static_cast<size_t>(k)]; });
        for (int i = 0; i < (k == kScreens - 1 ? 2 : 1); ++i) {
            auto* item = Make("Item" + std::to_string(k) + "_" + std::to_string(i), root).Add<ItemPhase>();
            item->phase_H = phase;
            phase->itemGames.emplace_back(item);
        }
        manager->phases.emplace_back(phase);
    }
    // The level is won by its own task, never by the row.
    level->itemGames.emplace_back(Make("Task", level).Add<ItemGame>());
}

class HSeriesPhaseRow : public levels_test::LevelPlay {
protected:
    static void SetUpTestSuite() {
        SceneRegistry::Register(kRowFromStart, SceneKind::TestFixture, [](eng::Scene&) { BuildRow(0); });
        SceneRegistry::Register(kRowFromTwo, SceneKind::TestFixture, [](eng::Scene&) { BuildRow(2); });
    }
    PhaseLevelManager_H* Manager() const { return rt.Get<PhaseLevelManager_H>("PhaseLevelManager_H"); }
    int Index() const { return Manager()->phaseIndex; }
    eng::GameObject* ScreenObject(int k) const { return Manager()->phases[static_cast<size_t>(k)]->gameObject(); }
    bool ScreenShown(int k) const { return ScreenObject(k)->activeSelf(); }
    float ScreenX(int k) const { return ScreenObject(k)->transform()->localPosition().x; }
    // An item's report, as a finished object of the screen makes it.
    void Report(int screen, int item = 0) {
        eng::GameObject* go = rt.Find("Item" + std::to_string(screen) + "_" + std::to_string(item));
        ASSERT_NE(go, nullptr);
        go->GetComponent<ItemPhase>()->Done();
    }
    // Empties screen k (shown) and lets its slide end.
    void Finish(int k) {
        Report(k);
        rt.StepSeconds(kWait + PhaseLevelManager_H::kSlideSeconds + 0.1f);
    }
};

TEST_F(HSeriesPhaseRow, TheSlideWaitsForTheScreensTransitionTime) {
    StartLevel(kRowFromStart);
    EXPECT_TRUE(ScreenShown(0));
    for (int k = 1; k < kScreens; ++k) EXPECT_FALSE(ScreenShown(k));
    Report(0);
    EXPECT_EQ(Index(), 1) << "the index moves on at once";
    EXPECT_EQ(gEvents[0], 1);
    rt.StepSeconds(kWait - 0.05f);
    EXPECT_FALSE(ScreenShown(1)) << "screen 0 still shows during the wait";
    EXPECT_TRUE(ScreenShown(0));
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(ScreenShown(1));
    EXPECT_LT(ScreenX(1), 0.0f) << "coming in from the left";
    rt.StepSeconds(PhaseLevelManager_H::kSlideSeconds);
    EXPECT_NEAR(ScreenX(1), 0.0f, 1e-4f);
    EXPECT_NEAR(ScreenX(0), PhaseLevelManager_H::kOutToX, 1e-4f);
    EXPECT_FALSE(ScreenShown(0));
}

TEST_F(HSeriesPhaseRow, ASecondReportToAnEmptyScreenAdvancesAgain) {
    StartLevel(kRowFromStart);
    Report(0);
    Report(0);
    EXPECT_EQ(Index(), 2) << "the same item again finds the screen empty";
    EXPECT_EQ(gEvents[0], 2);
    rt.StepSeconds(kWait + PhaseLevelManager_H::kSlideSeconds + 0.1f);
    EXPECT_TRUE(ScreenShown(2)) << "both waits slide to the index of their end";
    EXPECT_FALSE(ScreenShown(1));
}

TEST_F(HSeriesPhaseRow, TheSixthScreenEmptyingOnlyFiresItsEvents) {
    StartLevel(kRowFromStart);
    for (int k = 0; k < kScreens - 1; ++k) Finish(k);
    ASSERT_TRUE(ScreenShown(5));
    EXPECT_EQ(Index(), 5);
    Report(5, 0);
    EXPECT_EQ(gEvents[5], 0) << "one item is still open";
    Report(5, 1);
    EXPECT_EQ(gEvents[5], 1);
    EXPECT_EQ(Index(), 5) << "past the cap the index stays";
    rt.StepSeconds(2);
    EXPECT_TRUE(ScreenShown(5));
    EXPECT_NEAR(ScreenX(5), 0.0f, 1e-4f) << "no slide follows";
}

TEST_F(HSeriesPhaseRow, AStartIndexOfTwoOpensWithScreenTwoSlidingIn) {
    StartLevel(kRowFromTwo);
    EXPECT_TRUE(ScreenShown(2));
    EXPECT_TRUE(ScreenShown(1)) << "screen 1 slides out";
    EXPECT_FALSE(ScreenShown(0));
    EXPECT_LT(ScreenX(2), -10.0f);
    rt.StepSeconds(PhaseLevelManager_H::kSlideSeconds + 0.05f);
    EXPECT_NEAR(ScreenX(2), 0.0f, 1e-4f);
    EXPECT_FALSE(ScreenShown(1));
    EXPECT_EQ(Index(), 2);
}

// A report under the pause popup used to be dropped: the screen then
// waited for an item that had already finished, and the row stalled.
TEST_F(HSeriesPhaseRow, AReportUnderThePausePopupIsAppliedWhenItCloses) {
    StartLevel(kRowFromStart);
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    ASSERT_TRUE(PendingGame());

    Report(0);
    EXPECT_EQ(Index(), 0) << "held while the popup is up";
    EXPECT_EQ(gEvents[0], 0);
    rt.StepSeconds(1);
    EXPECT_EQ(Index(), 0);

    pause->AutoHide();
    ASSERT_TRUE(rt.StepUntil([&] { return !PendingGame(); }, 120));
    rt.StepFrames(2);
    EXPECT_EQ(Index(), 1) << "applied once play resumes";
    EXPECT_EQ(gEvents[0], 1);
    rt.StepSeconds(kWait + PhaseLevelManager_H::kSlideSeconds + 0.1f);
    EXPECT_TRUE(ScreenShown(1));
}

TEST_F(HSeriesPhaseRow, AReportAfterTheWinChangesNothing) {
    StartLevel(kRowFromStart);
    rt.Get<ItemGame>("Task")->Done();
    ASSERT_TRUE(PlayUntilWon(1));
    Report(0);
    rt.StepSeconds(2);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(gEvents[0], 0);
    EXPECT_EQ(Manager()->phases[0]->HeldReportCount(), 0) << "nothing is kept for a level that is over";
}

TEST_F(HSeriesPhaseRow, AnIndexOutsideTheRowIsAConsoleLineAndChangesNothing) {
    StartLevel(kRowFromStart);
    for (int bad : {-1, kScreens}) {
        Manager()->ActiveNextPhase(bad);
        EXPECT_TRUE(rt.LogContains("no screen " + std::to_string(bad))) << bad;
        EXPECT_TRUE(ScreenShown(0));
        EXPECT_NEAR(ScreenX(0), 0.0f, 1e-4f);
        for (int k = 1; k < kScreens; ++k) EXPECT_FALSE(ScreenShown(k));
    }
}

}  // namespace

// Reports held while play is held, when the reporting task's object is
// destroyed before they are applied, and reports that come after the level
// was left.
#include <functional>
#include <ostream>
#include <string>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"

namespace level901 {
namespace {

class HeldReports : public LevelFixture {
protected:
    void SetUp() override { StartLevel(); }
    void Hold(bool held) { LevelManager::Instance->PendingGame = held; }  // as an ad or a popup does
    // Reads the count before the loop, because a report that applies at once shortens the list.
    // Tested against the live count with three tasks, the loop would stop after two: the count is
    // 1 when the index reaches 2.
    void ReportAll() {
        const int count = level()->GetCountItem();
        for (int i = 0; i < count; ++i) taskItem(i)->Done();
    }
};

TEST_F(HeldReports, AHeldReportStillRemovesItsTaskWhenTheTaskIsDestroyedBeforeItIsApplied) {
    const int count = level()->GetCountItem();
    ASSERT_GE(count, 2);
    Hold(true);
    ReportAll();
    ASSERT_EQ(level()->HeldReportCount(), count);
    // The task finished its work and removed itself, as many do.
    eng::Destroy(task(0));
    // Destroy takes effect when the frame ends. The hold is still on, so the reports have to
    // outlast the object that made one of them.
    rt.StepFrame();
    ASSERT_EQ(task(0), nullptr) << "destroyed at the end of the frame";

    Hold(false);
    // Clearing the flag applies nothing by itself; the level takes up the held reports in its next
    // frame.
    rt.StepFrame();
    EXPECT_EQ(level()->GetCountItem(), 0);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_FALSE(IsGamePlay());
}

TEST_F(HeldReports, ADestroyedTaskThatNeverReportedIsNotCountedAsDone) {
    const int count = level()->GetCountItem();
    ASSERT_GE(count, 2);
    // The last task is the one destroyed so that the loop below can address the rest by index;
    // taskItem dereferences what it finds and needs an existing object.
    eng::Destroy(task(count - 1));
    rt.StepFrame();
    for (int i = 0; i < count - 1; ++i) taskItem(i)->Done();
    EXPECT_EQ(level()->GetCountItem(), 1);
    EXPECT_FALSE(level()->IsWon());

    // Nor under a hold.
    Hold(true);
    // A report without a task must not be matched with the entry whose object is gone, so the
    // count has to stay at 1.
    level()->DoneItemGame(nullptr);
    Hold(false);
    rt.StepFrame();
    EXPECT_EQ(level()->GetCountItem(), 1);
    EXPECT_FALSE(level()->IsWon());
}

struct LeaveCase {
    const char* name;
    std::function<void(LevelControl&)> leave;
    std::function<void(LevelControl&)> comeBack;  // what could bring old reports back to life
};

inline void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class ReportsAfterLeaving : public HeldReports, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ReportsAfterLeaving, AreNotHeld) {
    const int count = level()->GetCountItem();
    Hold(true);
    // The level is left first and the reports come second, which is the order under test. The
    // count was taken beforehand to compare with at the end.
    GetParam().leave(*level());
    ReportAll();
    EXPECT_EQ(level()->HeldReportCount(), 0);

    GetParam().comeBack(*level());
    Hold(false);
    // A whole second instead of one frame also catches reports that would be applied late.
    rt.StepSeconds(1);
    EXPECT_FALSE(level()->IsWon());
    EXPECT_EQ(level()->GetCountItem(), count);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReportsAfterLeaving,
    ::testing::Values(
        LeaveCase{"Home",
                  [](LevelControl&) {
                      GameControl::Instance->GoToHome();
                      GameControl::Instance->isGamePlay = false;  // the callers' part
                  },
                  [](LevelControl& level) {
                      level.gameObject()->SetActive(true);
                      GameControl::Instance->isGamePlay = true;
                  }},
        LeaveCase{"ControllerDisabled", [](LevelControl& level) { level.SetEnabled(false); },
                  [](LevelControl& level) { level.SetEnabled(true); }},
        LeaveCase{"Despawned", [](LevelControl&) { LevelManager::Instance->DespawnLevel(); },
                  [](LevelControl&) {
                      LevelManager::Instance->IsGenerateLevel = true;
                      GameControl::Instance->isGamePlay = true;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level901

// Reports held while play is held, when the reporting task's object is
// destroyed before they are applied, and reports that come after the level
// was left.
#include <functional>
#include <ostream>
#include <string>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"

namespace level3 {
namespace {

class HeldReports : public LevelFixture {
protected:
    void SetUp() override { StartLevel(); }
    void Hold(bool held) { LevelManager::Instance->PendingGame = held; }  // as an ad or a popup does
};

TEST_F(HeldReports, AHeldReportStillRemovesItsTaskWhenTheTaskIsDestroyedBeforeItIsApplied) {
    Hold(true);
    for (int i = 0; i < 3; ++i) taskItem(i)->Done();
    ASSERT_EQ(level()->HeldReportCount(), 3);
    // The task finished its work and removed itself, as many do.
    eng::Destroy(task(1));
    rt.StepFrame();
    ASSERT_EQ(task(1), nullptr) << "destroyed at the end of the frame";

    Hold(false);
    rt.StepFrame();
    EXPECT_EQ(level()->GetCountItem(), 0);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level2"), 2);
}

TEST_F(HeldReports, ADestroyedTaskThatNeverReportedIsNotCountedAsDone) {
    eng::Destroy(task(2));
    rt.StepFrame();
    taskItem(0)->Done();
    taskItem(1)->Done();
    EXPECT_EQ(level()->GetCountItem(), 1);
    EXPECT_FALSE(level()->IsWon());

    // Nor under a hold.
    Hold(true);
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
    Hold(true);
    GetParam().leave(*level());
    for (int i = 0; i < 3; ++i) taskItem(i)->Done();
    EXPECT_EQ(level()->HeldReportCount(), 0);

    GetParam().comeBack(*level());
    Hold(false);
    rt.StepSeconds(1);
    EXPECT_FALSE(level()->IsWon());
    EXPECT_EQ(level()->GetCountItem(), 3);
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
}  // namespace level3

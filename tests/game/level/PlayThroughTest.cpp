// The level fixture on its own terms: boot, load a level by name, win it
// with the play-through helpers, read what holds a level that is not won,
// look at it as a person would, and start every test from a clean state.
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/Popup_Pause.h"
#include "support/LevelFixture.h"
#include "support/Screenshot.h"
#include "support/TestFiles.h"
#include "support/TestScenes.h"

using eng::test::kTestLevel;
using ::testing::HasSubstr;

namespace {

class PlayThrough : public eng::test::LevelFixture {};

TEST_F(PlayThrough, WinsALevelByTappingItsTasksAndSaysWhatIsOpenUntilThen) {
    StartLevel(kTestLevel);
    ASSERT_NE(level(), nullptr);
    ::testing::AssertionResult notYet = PlayUntilWon(0.5f);
    EXPECT_FALSE(notYet);
    EXPECT_THAT(notYet.message(), HasSubstr("tasks not done: Task1, Task2, Task3"));

    // Each helper ends in a release that the pressed task takes as its tap.
    Hold("Task1", 0.5f);
    EXPECT_THAT(OpenItems(), HasSubstr("tasks not done: Task2, Task3"));
    DragAlong("Task2", {{-1, 1}, {0, 0}});
    EXPECT_THAT(OpenItems(), HasSubstr("tasks not done: Task3"));
    DragOnto("Task3", "Task1");
    EXPECT_TRUE(PlayUntilWon(1));
    auto* task = rt.Get<eng::test::Level901_TapTask>("Task3");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->releases, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level901"), 1) << "the next level opened";
}

TEST_F(PlayThrough, ASecondTestStartsFromACleanState) {
    // The test before won the level and saved progress and analytics.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Level901"));
    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_FALSE(LevelControl::Instance);
    EXPECT_FALSE(DialogManager::Instance);
    EXPECT_FALSE(LevelManager::Instance);
    StartLevel(kTestLevel);
    EXPECT_EQ(level()->GetCountItem(), eng::test::kTestLevelTasks);
    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(Value(starts[0], "is_first_play"), "true");
}

TEST_F(PlayThrough, APopupHoldingTheLevelIsNamed) {
    StartLevel(kTestLevel);
    DialogManager::Instance->OpenDialog<Popup_Pause>();
    for (const char* task : {"Task1", "Task2", "Task3"}) Tap(task);
    ::testing::AssertionResult held = PlayUntilWon(0.5f);
    EXPECT_FALSE(held);
    EXPECT_THAT(held.message(), HasSubstr("popup Popup_Pause"));
}

TEST_F(PlayThrough, AHeadlessScreenshotShowsTheLevel) {
    StartLevel(kTestLevel);
    std::optional<eng::ImageData> shot = eng::test::CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    auto pixelAt = [&](eng::Vector2 world) {
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return shot->At(static_cast<int>(s.x), shot->height - 1 - static_cast<int>(s.y));
    };
    auto near = [](eng::Color32 a, eng::Color expected) {
        const eng::Color32 e = eng::ToColor32(expected);
        return std::abs(a.r - e.r) <= 8 && std::abs(a.g - e.g) <= 8 && std::abs(a.b - e.b) <= 8;
    };
    // Below the label, which is drawn whole across the middle.
    const eng::Vector2 task = eng::test::TestTaskPosition(0) + eng::Vector2{0, -0.17f};
    EXPECT_TRUE(near(pixelAt(task), eng::Placeholder::ColorFor("Task1"))) << "the task's placeholder";
    EXPECT_TRUE(near(pixelAt({0, 6}), eng::Camera::main()->backgroundColor)) << "the ground";

    eng::test::TempFolder folder;
    const std::string file = folder / "level.png";
    ASSERT_TRUE(eng::test::WriteScreenshot(file));
    EXPECT_TRUE(std::filesystem::file_size(file) > 0);
}

}  // namespace

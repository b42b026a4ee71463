#pragma once
// A booted game for level tests: the production boot scene "Boot" with
// progress in an in-memory store and the analytics stand-in recording in
// memory (ready, no log file), then any registered level loaded by name and
// played through with simulated input.
//
//   class LevelNNPlay : public eng::test::LevelFixture {};
//   TEST_F(LevelNNPlay, Wins) {
//       StartLevel("LevelNN");
//       DragOnto("Key", "Door");
//       Tap("Door");
//       EXPECT_TRUE(PlayUntilWon(30));
//   }
//
// Each test starts from a clean state: the game's statics are reset by
// ResetGameState before the test and after it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/LevelControl.h"
#include "services/analytics/Analytics.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"

namespace eng::test {

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // Loads "Boot" (the game's scenes and the test scenes are registered).
    void Boot();
    // Loads the level and runs its first frame.
    void LoadLevel(std::string_view scene);
    void StartLevel(std::string_view scene) {
        Boot();
        LoadLevel(scene);
    }

    LevelControl* level() const;
    bool IsGamePlay() const;
    bool PendingGame() const;

    // ---- play-through (each plays its input at once) ----
    void PlayInput() { rt.StepFrames(input.PendingFrames()); }
    void Tap(std::string_view object);
    // Presses the object, moves it onto `target` in `frames` frames, releases.
    void DragOnto(std::string_view object, std::string_view target, int frames = 10);
    // Presses the object, then moves through the world points, `framesPerLeg` each.
    void DragAlong(std::string_view object, const std::vector<eng::Vector2>& path, int framesPerLeg = 5);
    void Hold(std::string_view object, float seconds);
    // Steps until the level reports its win, at most `seconds` of game time.
    // A failure names what is still open: the tasks not done, the popup
    // holding the level.
    ::testing::AssertionResult PlayUntilWon(float seconds);
    // What holds the level from being won now, readable ("tasks not done:
    // Task2, Task3; popup Popup_Pause holds the level").
    std::string OpenItems() const;

    // ---- analytics records ----
    // Every event of that name reaching the analytics service.
    static std::vector<svc::AnalyticsRecord> Events(std::string_view name) { return svc::Analytics::Events(name); }
    // Each value of the parameter, as text (numbers as decimal text), in order.
    static std::vector<std::string> Values(const svc::AnalyticsRecord& record, std::string_view parameter);
    static std::optional<std::string> Value(const svc::AnalyticsRecord& record, std::string_view parameter);
    // The place of the first event of that name with that parameter value
    // among all records; -1 when none.
    static int IndexOf(std::string_view event, std::string_view parameter, std::string_view value);

    // The game-wide state that outlives a runtime, put back to a fresh
    // program's: the one list of hand-made resets.
    static void ResetGameState();

    TestRuntime rt;
    // Every press on an object goes through CheckPress: one that lands on a
    // HUD control or the banner's band instead of the object fails the test.
    InputScript input;
    void CheckPress(Vector2 screen, const GameObject& meant) const;
    bool checkTestScenePresses = false;  // the game's levels are checked; test scenes when asked

private:
    GameObject* Named(std::string_view object) const;
};

}  // namespace eng::test

#pragma once
// A booted game for level tests: the production boot scene "Boot" with
// progress in an in-memory store and the analytics stand-in recording in
// memory (ready, no log file), then any registered level loaded by name and
// played through with simulated input. The fixture is a Player
// (Player.h): its moves and readings are the ones player scripts use.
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/LevelControl.h"
#include "services/analytics/Analytics.h"
#include "support/InputScript.h"
#include "support/Player.h"
#include "support/PlayerScripts.h"
#include "support/TestRuntime.h"

namespace eng::test {

namespace detail {
// The runtime and the input a fixture plays on, made before the Player that
// holds them; none are made while a player script borrows the fixture's
// moves for a runtime that runs already (LevelFixture::Lend).
struct OwnedRig {
    OwnedRig();
    std::unique_ptr<TestRuntime> ownedRuntime_;
    std::unique_ptr<InputScript> ownedInput_;
    TestRuntime* rig_;
    InputScript* rigInput_;
};
}  // namespace detail

class LevelFixture : public ::testing::Test, private detail::OwnedRig, public Player {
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

    // Plays the scene's player script (PlayerScripts.h) on the running
    // level; a scene without one fails the test with its name.
    void PlayWinningInput(std::string_view scene) { PlayerScripts::Play(scene, rt, input); }

public:
    // The game-wide state that outlives a runtime, put back to a fresh
    // program's: the one list of hand-made resets.
    static void ResetGameState();

    // While one lives, the fixtures made play on that runtime and input and
    // leave the game's state alone: a player script written as a fixture's
    // member runs on whatever game is being played.
    class Lend {
    public:
        Lend(TestRuntime& rt, InputScript& input);
        ~Lend();
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;
    };

protected:

    // ---- analytics records ----
    // Every event of that name reaching the analytics service.
    static std::vector<svc::AnalyticsRecord> Events(std::string_view name) { return svc::Analytics::Events(name); }
    // Each value of the parameter, as text (numbers as decimal text), in order.
    static std::vector<std::string> Values(const svc::AnalyticsRecord& record, std::string_view parameter);
    static std::optional<std::string> Value(const svc::AnalyticsRecord& record, std::string_view parameter);
    // The place of the first event of that name with that parameter value
    // among all records; -1 when none.
    static int IndexOf(std::string_view event, std::string_view parameter, std::string_view value);

    // Every press on an object goes through CheckPress: one that lands on a
    // HUD control or the banner's band instead of the object fails the test.
    void CheckPress(Vector2 screen, const GameObject& meant) const;
    // And every drag of an object ends through CheckDrop: one that lets the
    // object go on the HUD or the band fails the test.
    void CheckDrop(Vector2 screen, const std::string& carried) const;
    // Where a press or a drop lands when it lands on the HUD or the band
    // of a level playing: the world point and the zone; none elsewhere.
    struct InputZone {
        std::string at, zone;
    };
    std::optional<InputZone> ZoneOfInput(Vector2 screen) const;
    bool checkTestScenePresses = false;  // the game's levels are checked; test scenes when asked

private:
    bool borrowed_;
};

}  // namespace eng::test

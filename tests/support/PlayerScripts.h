#pragma once
// Player scripts: the winning input of each level (its presses, drags and
// waits, with the checks on the way), looked up by scene name. A level's own
// play-through test plays it, so does the road through the whole game
// (tests/game/levels/RoadTest.cpp), and so does the gallery.
//
// A level's script is one member function of its test's fixture, written
// with the fixture's moves and readings (a LevelFixture is a Player), and
// named once beside it:
//
//   class Level42Play : public levels_test::LevelPlay {
//   protected:
//       void SetUp() override { StartLevel("Level42"); }
//       void WinningInput() {           // starts on the level's first frame
//           DragOnto("Key", "Door");    // objects by name, never fixed points
//           Tap("Door");
//           EXPECT_TRUE(PlayUntilWon(3));   // ends once the level is won
//       }
//   };
//   PLAYER_SCRIPT(Level42, Level42Play, WinningInput);
//
//   TEST_F(Level42Play, Wins) {
//       PlayWinningInput("Level42");
//       EXPECT_TRUE(WinPopupOpens(3));
//   }
//
// Played elsewhere, the script runs on a fixture made for the moment that
// borrows the running game (LevelFixture::Lend): its SetUp does not run and
// it must not read a test parameter.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Player.h"
#include "support/TestRuntime.h"

namespace eng::test::PlayerScripts {

using Script = std::function<void(TestRuntime&, InputScript&)>;

// False when the scene has a script already (the first one stays).
bool Add(std::string scene, Script script);
// The script of the scene, or null.
const Script* Find(std::string_view scene);
// The scenes that have a script, sorted.
std::vector<std::string> Scenes();
// Plays the scene's script on the running level; a scene without one fails
// the test with its name. False when no script was found. With
// VELTRA_WIN_SHOT_DIR set, the window at the win goes there as <scene>.png;
// with VELTRA_TRACE_DIR set, the script's pointer events go to
// <scene>.trace there (scripts/window_replay.sh replays them).
bool Play(std::string_view scene, TestRuntime& rt, InputScript& input);

}  // namespace eng::test::PlayerScripts

#define PLAYER_SCRIPT(scene, Fixture, member)                                                     \
    namespace {                                                                                      \
    [[maybe_unused]] const bool kPlayerScript_##scene = ::eng::test::PlayerScripts::Add(            \
        #scene, [](::eng::test::TestRuntime& rt, ::eng::test::InputScript& input) {                 \
            struct Script final : Fixture {                                                          \
                void TestBody() override {}                                                          \
                void Run() { this->member(); }                                                       \
            };                                                                                       \
            ::eng::test::LevelFixture::Lend lend(rt, input);                                         \
            Script().Run();                                                                          \
        });                                                                                          \
    }                                                                                                \
    static_assert(true, "a script is named once")

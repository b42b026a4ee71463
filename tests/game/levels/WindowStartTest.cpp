// Every level entered as the desktop program enters it with --scene NAME
// --seed N on a fresh data folder: the game's own boot, then that level in
// place of the one a player would resume, won by its player script with
// nothing else on the way (no popup to close first), every press inside
// the screen and every point at a pixel's centre, as a mouse in the window
// gives them. A level that only wins
// after what some earlier level left behind fails here.
//
// With VELTRA_TRACE_DIR set, each level's input is written down there
// (PlayerScripts.h): scripts/window_replay.sh starts the program the same
// way and replays it with a mouse in the window, so the level meets the
// recorded input at the same scene times and draws from the same seed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Road.h"
#include "engine/platform/Clock.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SceneSeed.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boot/BootScene.h"
#include "game/core/GameManager.h"
#include "game/levels/RegisterAllScenes.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "services/analytics/Analytics.h"
#include "support/LevelFixture.h"
#include "support/PlayerScripts.h"
#include "support/TempDataFolder.h"
#include "support/WindowPixels.h"

namespace {

// The seed the window replay starts every level with.
constexpr uint64_t kWindowStartSeed = 424242;
const eng::DateTime kWindowStartDay = *eng::DateTime::FromParts(2026, 6, 1, 9, 0, 0);

std::vector<std::string> WindowStartScenes() {
    RegisterAllScenes();
    std::vector<std::string> scenes;
    for (int n : levels_test::RoadNumbers()) scenes.push_back(levels_test::LevelScene(n));
    for (int n : levels_test::SpecialNumbers()) scenes.push_back(levels_test::SpecialScene(n));
    return scenes;
}

class WindowStart : public ::testing::TestWithParam<std::string> {
protected:
    WindowStart() {
        eng::Clock::Pin(kWindowStartDay);
        eng::test::LevelFixture::ResetGameState();
        RegisterAllScenes();
        folder.Use();
        EXPECT_TRUE(eng::PlayerPrefs::OpenDefault());
        svc::Analytics::SetFileLogging(false);
        Veltra::VeltraAnalyticTracker::FirebaseReady = true;
        Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = true;
        rt = std::make_unique<eng::test::TestRuntime>();
        eng::SceneSeed::Set(kWindowStartSeed);
        input = std::make_unique<eng::test::InputScript>();
        // The mouse cannot press outside the window: a press there (on an
        // object still sliding in, say) wins a test and no replay.
        input->SetPressCheck([](eng::Vector2 screen, const eng::GameObject& meant) {
            const float w = static_cast<float>(eng::Screen::Width()), h = static_cast<float>(eng::Screen::Height());
            if (screen.x < 0 || screen.y < 0 || screen.x >= w || screen.y >= h)
                ADD_FAILURE() << "a press meant for " << meant.name << " at (" << screen.x << ", " << screen.y
                              << ") lies outside the " << w << " x " << h << " screen";
        });
        road = std::make_unique<levels_test::Road>(*rt, *input);
        eng::test::WindowPixels::SetOn(true);
    }
    ~WindowStart() override {
        eng::test::WindowPixels::SetOn(false);
        road.reset();
        input.reset();
        rt.reset();
        eng::PlayerPrefs::Close();
        eng::test::LevelFixture::ResetGameState();
        eng::PlayerPrefs::OpenInMemory();
        eng::Clock::Release();
    }

    eng::test::TempDataFolder folder;
    std::unique_ptr<eng::test::TestRuntime> rt;
    std::unique_ptr<eng::test::InputScript> input;
    std::unique_ptr<levels_test::Road> road;
};

TEST_P(WindowStart, TheLevelAskedForAtLaunchIsWonByItsScript) {
    const std::string& scene = GetParam();
    GameManager::startScene = scene;
    ASSERT_TRUE(rt->LoadScene(kBootSceneName));
    ASSERT_TRUE(road->ArriveAt(scene, 20)) << "the launch";
    // Input the road gives on the way in is not written down with the
    // level's: the replay would start without it.
    ASSERT_EQ(road->popupsClosed, 0) << scene << ": a popup came up before the level could be played";
    eng::test::PlayerScripts::Play(scene, *rt, *input);
    input->Clear();
    road->PlayInput();
    ASSERT_TRUE(road->level() && road->level()->IsWon()) << scene << " is not won by its script: " << road->OpenItems();
}

INSTANTIATE_TEST_SUITE_P(Levels, WindowStart, ::testing::ValuesIn(WindowStartScenes()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// A test's point moved to a pixel's centre is where the program puts a
// click on the pixel holding the point (the window showing the screen
// pixel for pixel); past an edge, the nearest pixel inside.
struct WindowPixelCase {
    eng::Vector2 point;
    int column, row;  // the window pixel, rows from the top
};

class WindowPixelCentre : public ::testing::TestWithParam<WindowPixelCase> {};

TEST_P(WindowPixelCentre, IsWhereTheProgramTakesAClickOnThePixelHoldingThePoint) {
    const WindowPixelCase& c = GetParam();
    eng::Screen::SetSize(540, 960);
    const eng::Letterbox window{0, 0, 540, 960};
    const eng::Vector2 click = window.ToScreen({c.column + 0.5f, c.row + 0.5f}, 540, 960);
    const eng::Vector2 centre = eng::test::WindowPixels::Centre(c.point);
    EXPECT_FLOAT_EQ(centre.x, click.x);
    EXPECT_FLOAT_EQ(centre.y, click.y);
    // And a centre stays where it is.
    const eng::Vector2 again = eng::test::WindowPixels::Centre(centre);
    EXPECT_FLOAT_EQ(again.x, centre.x);
    EXPECT_FLOAT_EQ(again.y, centre.y);
}

INSTANTIATE_TEST_SUITE_P(Points, WindowPixelCentre,
                         ::testing::Values(WindowPixelCase{{216.215f, 139.974f}, 216, 820},
                                           WindowPixelCase{{217.5f, 139.5f}, 217, 820},
                                           WindowPixelCase{{0, 0}, 0, 959}, WindowPixelCase{{540, 960}, 539, 0},
                                           WindowPixelCase{{-30, 400}, 0, 560},
                                           WindowPixelCase{{612.4f, -8}, 539, 959},
                                           WindowPixelCase{{12.99f, 1000}, 12, 0}));

}  // namespace

// The whole road from a fresh install: the game's own start on an empty data
// folder, then every registered numbered level in the order the game leads
// to it, each won by its player script and left by the win popup's Next.
// The road runs in shards side by side: the first starts from the empty
// folder, each later one from the record the road before it leaves
// (written by WriteRoadRecord, which the restart table checks against a
// played record). Arriving at its last level the engine holds, beside that
// level's scene and the kept popup copies, as many objects, tweens and
// routines as it held on arriving at the level after the first.
//
// Then the restart table: the runtime torn down right after a win, during
// the transition, with the win popup open; a new runtime on the same folder
// resumes at the level the record names on the same day, or shows home on a
// later day, whose cell of the waiting level goes on.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "Road.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boot/BootScene.h"
#include "game/core/DialogManager.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Win.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "services/analytics/Analytics.h"
#include "support/LevelFixture.h"
#include "support/PlayerScripts.h"
#include "support/TempDataFolder.h"

namespace {

using eng::PlayerPrefs;
using levels_test::LevelScene;
using levels_test::Road;
using levels_test::RoadNumbers;

const eng::DateTime kFirstDay = *eng::DateTime::FromParts(2026, 6, 1, 9, 0, 0);
constexpr int kShards = 5;

std::vector<int> Numbers() {
    RegisterAllScenes();
    return RoadNumbers();
}

// The numbers of shard s: an even share of the road, in order.
std::vector<int> ShardNumbers(int s) {
    const std::vector<int> all = Numbers();
    const size_t from = all.size() * s / kShards, to = all.size() * (s + 1) / kShards;
    return {all.begin() + from, all.begin() + to};
}

// A game on a data folder of its own, which a restart tears down and starts
// again on the same folder.
class RoadTrip : public ::testing::Test {
protected:
    RoadTrip() {
        eng::Clock::Pin(kFirstDay);
        eng::test::LevelFixture::ResetGameState();
        RegisterAllScenes();
        StartRuntime();
    }
    ~RoadTrip() override {
        StopRuntime();
        eng::test::LevelFixture::ResetGameState();
        PlayerPrefs::OpenInMemory();
        eng::Clock::Release();
    }
    void StartRuntime() {
        folder.Use();
        ASSERT_TRUE(PlayerPrefs::OpenDefault());
        svc::Analytics::SetFileLogging(false);
        Veltra::VeltraAnalyticTracker::FirebaseReady = true;
        Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = true;
        rt = std::make_unique<eng::test::TestRuntime>();
        input = std::make_unique<eng::test::InputScript>();
        road = std::make_unique<Road>(*rt, *input);
    }
    // The app leaves the screen (saving as it does) and is gone.
    void StopRuntime() {
        if (!rt) return;
        rt->runtime().NotifyFocus(false);
        road.reset();
        input.reset();
        rt.reset();
        PlayerPrefs::Close();
        eng::test::LevelFixture::ResetGameState();
    }
    void Restart() {
        StopRuntime();
        StartRuntime();
    }
    void Launch() { ASSERT_TRUE(rt->LoadScene(kBootSceneName)); }

    // Plays level `number` (reached already) to its win and leaves it by
    // Next; checks that the game goes where the rules say and returns the
    // scene reached (empty for home).
    std::string PlayAndGoOn(int number) {
        road->WinLevel(number);
        const std::optional<std::string> expected = road->ExpectedAfter(number);
        road->LeaveByNext();
        if (!expected) {
            EXPECT_TRUE(road->ArriveHome()) << "after " << LevelScene(number);
            return {};
        }
        EXPECT_TRUE(road->ArriveAt(*expected)) << "after " << LevelScene(number);
        return *expected;
    }

    eng::test::TempDataFolder folder;
    std::unique_ptr<eng::test::TestRuntime> rt;
    std::unique_ptr<eng::test::InputScript> input;
    std::unique_ptr<Road> road;
};

class RoadShard : public RoadTrip, public ::testing::WithParamInterface<int> {};

TEST_P(RoadShard, EveryLevelWonByItsScriptLeadsToTheNextAndNothingIsLeftBehind) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::vector<int> all = Numbers();
    const std::vector<int> mine = ShardNumbers(GetParam());
    ASSERT_FALSE(mine.empty());
    for (int n : all)
        ASSERT_NE(eng::test::PlayerScripts::Find(LevelScene(n)), nullptr)
            << LevelScene(n) << " has no player script: the road cannot pass it";

    if (GetParam() > 0)
        levels_test::WriteRoadRecord({all.begin(), std::find(all.begin(), all.end(), mine.front())}, mine.front(),
                                     Module::NowUtcText());
    Launch();
    ASSERT_TRUE(road->ArriveAt(LevelScene(mine.front()), 20)) << "the launch";

    levels_test::EngineCounts afterFirst, lastArrived;
    const float clockStart = eng::Time::time();
    for (size_t i = 0; i < mine.size(); ++i) {
        const int n = mine[i];
        if (i + 1 == mine.size()) lastArrived = levels_test::CountsNow();
        if (i == 0 || i + 1 == mine.size()) {
            road->WinLevel(n);
            ASSERT_TRUE(rt->StepUntil([&] { return road->WinPopup() != nullptr; }, 600)) << LevelScene(n);
            rt->StepSeconds(2);  // the reward's fly-in
            if (i + 1 == mine.size()) break;
            const std::optional<std::string> next = road->ExpectedAfter(n);
            road->TapUi(road->WinPopup()->btnNextLevel.get());
            ASSERT_TRUE(next ? road->ArriveAt(*next) : road->ArriveHome()) << "after " << LevelScene(n);
            if (!next) {
                road->TapHomeCell(mine[i + 1]);
                ASSERT_TRUE(road->ArriveAt(LevelScene(mine[i + 1])));
            } else {
                ASSERT_EQ(*next, LevelScene(mine[i + 1])) << "the road skipped or repeated a level";
            }
            continue;
        }
        if (i == 1) afterFirst = levels_test::CountsNow();
        const std::string reached = PlayAndGoOn(n);
        if (HasFatalFailure()) return;
        if (reached.empty()) {
            // Home: the waiting level's cell goes on.
            road->TapHomeCell(mine[i + 1]);
            ASSERT_TRUE(road->ArriveAt(LevelScene(mine[i + 1])));
        } else {
            ASSERT_EQ(reached, LevelScene(mine[i + 1])) << "the road skipped or repeated a level";
        }
    }
    if (HasFatalFailure()) return;
    const float roadMinutes = (eng::Time::time() - clockStart) / 60;

    // Every level of the shard played once, every win so far kept.
    std::vector<std::string> expected;
    for (int n : mine) expected.push_back(LevelScene(n));
    EXPECT_EQ(road->played, expected);
    for (int n : all)
        if (n <= mine.back()) EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(n - 1)), 2) << LevelScene(n);
    std::printf("road shard %d: %zu levels, %.1f simulated minutes, %.1f wall seconds; on arriving at the second "
                "level %zu objects, %zu tweens, %zu routines\n",
                GetParam(), mine.size(), roadMinutes,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
                afterFirst.objects, afterFirst.tweens, afterFirst.routines);

    const levels_test::EngineCounts again = lastArrived;
    std::printf("road shard %d: on arriving at the last level %zu objects, %zu tweens, %zu routines, %zu popup "
                "copies\n",
                GetParam(), again.objects, again.tweens, again.routines, again.popupCopies);
    EXPECT_EQ(again.objects, afterFirst.objects) << "live objects";
    // The boot's loaders may still run after the first level of a first
    // launch: what ends on the way is no leak.
    EXPECT_LE(again.tweens, afterFirst.tweens) << "running tweens";
    EXPECT_LE(again.popupCopies, DialogManager::Instance->dialogs.size()) << "popups are reused, not copied again";
    EXPECT_LE(again.routines, afterFirst.routines) << "running routines";
}

INSTANTIATE_TEST_SUITE_P(Road, RoadShard, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& i) { return "Shard" + std::to_string(i.param); });

// ---- the restart table ----

enum class TearDown { RightAfterTheWin, DuringTheTransition, WithTheWinPopupOpen };
struct RestartCase {
    const char* name;
    TearDown when;
    bool laterDay;
};

class RoadRestart : public RoadTrip, public ::testing::WithParamInterface<RestartCase> {
protected:
    // The saved progress of the road's first numbers, key by key.
    static std::map<std::string, int> Progress(const std::vector<int>& numbers) {
        std::map<std::string, int> out;
        for (int n : numbers) {
            out[LevelManager::KeyLevel(n - 1)] = PlayerPrefs::GetInt(LevelManager::KeyLevel(n - 1));
            out[LevelManager::KeyStarLevel(n - 1)] = PlayerPrefs::GetInt(LevelManager::KeyStarLevel(n - 1));
        }
        out[LevelManager::kChooseLevel] = PlayerPrefs::GetInt(LevelManager::kChooseLevel);
        out[LevelManager::kNewLevel] = PlayerPrefs::GetInt(LevelManager::kNewLevel);
        out["TheFirstOpenApp"] = PlayerPrefs::GetInt("TheFirstOpenApp");
        return out;
    }
};

TEST_P(RoadRestart, ANewRuntimeOnTheSameFolderGoesOnWhereTheRecordSaysAndKeepsEveryWin) {
    const RestartCase& c = GetParam();
    const std::vector<int> all = Numbers();
    ASSERT_GE(all.size(), 3u);
    const std::vector<int> won{all[0], all[1]};
    const int waiting = all[2];

    Launch();
    ASSERT_TRUE(road->ArriveAt(LevelScene(won[0])));
    ASSERT_EQ(PlayAndGoOn(won[0]), LevelScene(won[1]));
    road->WinLevel(won[1]);
    if (c.when != TearDown::RightAfterTheWin) {
        ASSERT_TRUE(rt->StepUntil([&] { return road->WinPopup() != nullptr; }, 600));
        rt->StepSeconds(2);
    }
    if (c.when == TearDown::DuringTheTransition) {
        road->TapUi(road->WinPopup()->btnNextLevel.get());
        ASSERT_TRUE(rt->StepUntil([] { return Popup_LoadScene::Instance->gameObject()->activeSelf(); }, 120));
        rt->StepSeconds(0.5f);  // the wipe is closing
    }
    const std::map<std::string, int> played = Progress(all);

    Restart();
    if (c.laterDay) eng::Clock::Advance(eng::TimeSpan::FromDays(1));
    Launch();
    if (c.laterDay) {
        ASSERT_TRUE(road->ArriveHome(20)) << "a later day starts at home";
        road->TapHomeCell(waiting);
    }
    ASSERT_TRUE(road->ArriveAt(LevelScene(waiting), 20)) << "the record names the level after the wins";
    for (int n : won) {
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(n - 1)), 2) << LevelScene(n) << " stays won";
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyStarLevel(n - 1)), 3) << LevelScene(n);
    }
    EXPECT_EQ(Progress(all), played) << "the restart changed the saved progress";

    // The record a later road shard starts from says the same.
    PlayerPrefs::OpenInMemory();
    levels_test::WriteRoadRecord(won, waiting, Module::NowUtcText());
    EXPECT_EQ(Progress(all), played) << "the written record differs from the played one";
}

INSTANTIATE_TEST_SUITE_P(
    Restart, RoadRestart,
    ::testing::Values(RestartCase{"RightAfterTheWinSameDay", TearDown::RightAfterTheWin, false},
                      RestartCase{"RightAfterTheWinLaterDay", TearDown::RightAfterTheWin, true},
                      RestartCase{"DuringTheTransitionSameDay", TearDown::DuringTheTransition, false},
                      RestartCase{"DuringTheTransitionLaterDay", TearDown::DuringTheTransition, true},
                      RestartCase{"WithTheWinPopupOpenSameDay", TearDown::WithTheWinPopupOpen, false},
                      RestartCase{"WithTheWinPopupOpenLaterDay", TearDown::WithTheWinPopupOpen, true}),
    [](const ::testing::TestParamInfo<RestartCase>& i) { return std::string(i.param.name); });

}  // namespace

// The whole road from a fresh install: the game's own start on an empty data
// folder, then every level on the "Level" numbers in the order the game
// leads to it, with the special levels its Next enters on the way, each won
// by its player script and left by the win popup's Next. At the end of the
// road the special levels the home list offers and the way did not enter
// are taken by their home cells and won by their scripts.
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
#include "engine/platform/SceneSeed.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/BootScene.h"
#include "game/core/DialogManager.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/UIMainMenu.h"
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
using levels_test::Stop;

const eng::DateTime kFirstDay = *eng::DateTime::FromParts(2026, 6, 1, 9, 0, 0);
// The build sets it with the ctest entries (tests/CMakeLists.txt).
constexpr int kShards = VELTRA_ROAD_SHARDS;
// The seed every scene of the road draws from.
constexpr uint64_t kRoadSeed = 424242;

std::vector<int> Numbers() {
    RegisterAllScenes();
    return RoadNumbers();
}
std::vector<Stop> Stops() {
    RegisterAllScenes();
    return levels_test::RoadStops();
}

// Where shard s starts: an even share of the road, moved on to a numbered
// level (a special one is reached only through the level before it).
size_t ShardStart(const std::vector<Stop>& all, int s) {
    size_t from = all.size() * s / kShards;
    while (from < all.size() && all[from].special) ++from;
    return from;
}
std::vector<Stop> ShardStops(int s) {
    const std::vector<Stop> all = Stops();

    return {all.begin() + ShardStart(all, s), all.begin() + ShardStart(all, s + 1)};
}

// Every level the road may enter has a script, or the road names it.
void EveryLevelHasAScript() {
    for (int n : Numbers())
        ASSERT_NE(eng::test::PlayerScripts::Find(LevelScene(n)), nullptr)
            << LevelScene(n) << " has no player script: the road cannot pass it";
    for (int n : levels_test::SpecialNumbers())
        ASSERT_NE(eng::test::PlayerScripts::Find(levels_test::SpecialScene(n)), nullptr)
            << levels_test::SpecialScene(n) << " has no player script: the road cannot pass it";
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
        // Every level the road enters draws from the same seed, whatever
        // came before it, as the desktop program started with --seed
        // kRoadSeed draws: the window replay plays the same level.
        eng::SceneSeed::Set(kRoadSeed);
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
    const std::vector<Stop> all = Stops();
    const std::vector<Stop> mine = ShardStops(GetParam());
    ASSERT_FALSE(mine.empty());
    EveryLevelHasAScript();
    if (HasFatalFailure()) return;

    const auto begin = std::find(all.begin(), all.end(), mine.front());
    if (GetParam() > 0)
        levels_test::WriteRoadRecord(std::vector<Stop>(all.begin(), begin), mine.front().number, Module::NowUtcText());
    Launch();
    ASSERT_TRUE(road->ArriveAt(mine.front().Scene(), 20)) << "the launch";

    levels_test::EngineCounts afterFirst, lastArrived;
    const float clockStart = eng::Time::time();
    for (size_t i = 0; i < mine.size(); ++i) {
        const Stop& stop = mine[i];
        if (i == 1) afterFirst = levels_test::CountsNow();
        if (i + 1 == mine.size()) lastArrived = levels_test::CountsNow();
        road->Win(stop);
        if (HasFatalFailure()) return;
        if (i + 1 == mine.size()) {
            ASSERT_TRUE(rt->StepUntil([&] { return road->WinPopup() != nullptr; }, 600)) << stop.Scene();
            rt->StepSeconds(2);  // the reward's fly-in
            break;
        }
        // A special level's Next goes home.
        const std::optional<std::string> next = stop.special ? std::nullopt : road->ExpectedAfter(stop.number);
        road->LeaveByNext();
        if (HasFatalFailure()) return;
        if (next) {
            ASSERT_TRUE(road->ArriveAt(*next)) << "after " << stop.Scene();
            ASSERT_EQ(*next, mine[i + 1].Scene()) << "the road skipped or repeated a level";
            continue;
        }
        ASSERT_TRUE(road->ArriveHome()) << "after " << stop.Scene();
        // Home: the waiting level's cell goes on.
        ASSERT_FALSE(mine[i + 1].special) << "the game went home where the road takes " << mine[i + 1].Scene();
        road->TapHomeCell(mine[i + 1]);
        ASSERT_TRUE(road->ArriveAt(mine[i + 1].Scene()));
    }
    if (HasFatalFailure()) return;
    const float roadMinutes = (eng::Time::time() - clockStart) / 60;

    // Every level of the shard played once, every win so far kept.
    std::vector<std::string> expected;
    for (const Stop& stop : mine) expected.push_back(stop.Scene());
    EXPECT_EQ(road->played, expected);
    const auto reached = std::find(all.begin(), all.end(), mine.back()) + 1;
    for (auto it = all.begin(); it != reached; ++it) {
        if (it->special)
            EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyFirstWinSPC(it->number - 1)), 1) << it->Scene();
        else
            EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(it->number - 1)), 2) << it->Scene();
    }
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

// ---- the end of the road: the special levels the home list offers ----

using RoadSpecials = RoadTrip;

TEST_F(RoadSpecials, EveryOfferedSpecialLevelIsTakenByItsHomeCellAndWonByItsScript) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::vector<Stop> all = Stops();
    EveryLevelHasAScript();
    if (HasFatalFailure()) return;
    // The whole road won, a later day: the game starts at home.
    levels_test::WriteRoadRecord(all, std::nullopt, Module::NowUtcText());
    eng::Clock::Advance(eng::TimeSpan::FromDays(1));
    Launch();
    ASSERT_TRUE(road->ArriveHome(20)) << "a later day starts at home";

    const std::vector<int> offered = road->OfferedSpecials();
    std::vector<std::string> expected;
    for (int k : offered) {
        const Stop stop{true, k};
        if (std::find(all.begin(), all.end(), stop) != all.end()) continue;  // won on the way
        expected.push_back(stop.Scene());
        road->TapHomeCell(stop);
        ASSERT_TRUE(road->ArriveAt(stop.Scene())) << "its home cell";
        road->WinSpecial(k);
        if (HasFatalFailure()) return;
        road->LeaveByNext();
        ASSERT_TRUE(road->ArriveHome()) << "after " << stop.Scene();
    }
    EXPECT_EQ(road->played, expected);
    // With every numbered level won, every registered special level is
    // offered; each is won, on the way or now, and the numbered wins stay.
    for (int k : levels_test::SpecialNumbers()) {
        EXPECT_NE(std::find(offered.begin(), offered.end(), k), offered.end())
            << levels_test::SpecialScene(k) << " is not offered at the end of the road";
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyFirstWinSPC(k - 1)), 1) << levels_test::SpecialScene(k);
        EXPECT_GE(PlayerPrefs::GetInt(LevelManager::KeyStarSPC(k - 1)), 1) << levels_test::SpecialScene(k);
    }
    for (int n : Numbers()) EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(n - 1)), 2) << LevelScene(n);
    std::printf("road specials: %zu levels by their home cells, %.1f wall seconds\n", expected.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
}

// ---- the home list after the road ----

struct HomeListCase {
    const char* name;
    bool wholeRoad;  // else the first half of the road is won
};

class RoadHomeList : public RoadTrip, public ::testing::WithParamInterface<HomeListCase> {
protected:
    // What a cell shows: open or locked, and with the lit stars, or the
    // empty marker (-1).
    struct Shown {
        bool open = false;
        int stars = -1;
        bool operator==(const Shown&) const = default;
    };
    static Shown Read(const LevelCell& cell) {
        Shown s{cell.rectUnlock && cell.rectUnlock->gameObject()->activeSelf(), -1};
        if (cell.rectStar && cell.rectStar->gameObject()->activeSelf()) {
            s.stars = 0;
            for (const auto& star : cell.rectStars)
                if (star && star->gameObject()->activeSelf()) ++s.stars;
        }
        return s;
    }
    // The cell of numbered level `number` is bound and in view.
    bool BoundInView(int number) const {
        for (const auto& row : UIMainMenu::Instance->taskMainMenus) {
            if (!row || !row->gameObject()->activeInHierarchy()) continue;
            for (const TaskLevel* c : {row->rectLV1.get(), row->rectLV2.get()})
                if (c && c->gameObject()->activeInHierarchy() && c->IndexLevel == number - 1 && road->InView(c))
                    return true;
        }
        return false;
    }
};

TEST_P(RoadHomeList, ShowsEveryLevelsCellInItsStateAndAWonCellReplaysItsLevel) {
    const HomeListCase& c = GetParam();
    const std::vector<Stop> all = Stops();
    size_t wonCount = c.wholeRoad ? all.size() : ShardStart(all, kShards / 2);
    const std::vector<Stop> won(all.begin(), all.begin() + static_cast<long>(wonCount));
    const std::optional<int> waiting = c.wholeRoad ? std::nullopt : std::optional<int>(all[wonCount].number);
    levels_test::WriteRoadRecord(won, waiting, Module::NowUtcText());
    eng::Clock::Advance(eng::TimeSpan::FromDays(1));
    Launch();
    ASSERT_TRUE(road->ArriveHome(20)) << "a later day starts at home";
    // The list opens at the waiting level: its cell shows without a drag.
    if (waiting) EXPECT_TRUE(BoundInView(*waiting)) << "the list opened away from " << LevelScene(*waiting);

    const int stars = 3 * static_cast<int>(won.size());
    std::vector<Stop> everyLevel = all;
    for (int k : levels_test::SpecialNumbers())
        if (std::find(all.begin(), all.end(), Stop{true, k}) == all.end()) everyLevel.push_back({true, k});
    // Down the list in its order, specials by the row they sit in.
    for (const Stop& stop : all) {
        const LevelCell* cell = road->FindHomeCell(stop);
        if (!cell) return;
        const bool isWon = std::find(won.begin(), won.end(), stop) != won.end();
        Shown expected;
        if (isWon)
            expected = {true, 3};
        else if (stop.special)
            expected = {stars >= levels_test::SpecialStarsNeeded(stop.number), -1};
        else
            expected = {waiting && stop.number == *waiting, -1};
        // An open special level not won yet shows its empty star row.
        if (stop.special && expected.open && !isWon) expected.stars = 0;
        EXPECT_EQ(Read(*cell), expected) << stop.Scene() << (isWon ? " (won)" : " (not won)");
    }
    // The specials the road did not take (their stars not reached on the
    // way) are listed too, each open once the wins reach its threshold.
    for (const Stop& stop : everyLevel) {
        if (std::find(all.begin(), all.end(), stop) != all.end()) continue;
        const LevelCell* cell = road->FindHomeCell(stop);
        if (!cell) return;
        EXPECT_EQ(Read(*cell).open, stars >= levels_test::SpecialStarsNeeded(stop.number)) << stop.Scene();
    }

    // The last won numbered level lies furthest down: its cell replays it.
    const auto last = std::find_if(won.rbegin(), won.rend(), [](const Stop& s) { return !s.special; });
    ASSERT_NE(last, won.rend());
    road->TapHomeCell(*last);
    ASSERT_TRUE(road->ArriveAt(last->Scene())) << "its won home cell";
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(last->number - 1)), 2) << "a replay keeps the win";
}

INSTANTIATE_TEST_SUITE_P(AfterTheRoad, RoadHomeList,
                         ::testing::Values(HomeListCase{"TheWholeRoadWon", true}, HomeListCase{"HalfTheRoadWon", false}),
                         [](const ::testing::TestParamInfo<HomeListCase>& i) { return std::string(i.param.name); });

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

// The scene transition: the wipe closes over the screen, the scene
// activates behind it with the HUD shown and home hidden, the wipe opens a
// second later and the level's own start follows once it is open; the
// stored choice by kind; a start during a transition; the gaps of the
// level road.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "MenusFixture.h"
#include "game/core/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRegistry.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/ToolChooseLevel.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace menus {
namespace {

using eng::PlayerPrefs;
using ::testing::HasSubstr;

class Transition : public Menus {
protected:
    Popup_LoadScene& load() { return *Popup_LoadScene::Instance; }
    float brush() { return load().mat->GetFloat("_brushSize"); }
    void TearDown() override { GameConfig::Data.CountWinStreak = 0; }
};

TEST_F(Transition, ClosesActivatesBehindTheWipeOpensAndThenStartsTheLevel) {
    Play("Level941");
    ASSERT_TRUE(Popup_LoadScene::Instance);
    // At home: the HUD hidden, the home screen shown.
    UIControl::Instance->OnHide();
    UIMainMenu::Instance->CallStart();
    // A running streak makes the level's own start visible: its set-up
    // opens the streak popup.
    GameManager::Instance->level_unlock_winstreak = 1;
    GameConfig::Data.CountWinStreak = 2;

    load().CallStart(941);
    EXPECT_TRUE(load().gameObject()->activeSelf());
    EXPECT_EQ(load().sceneName, "Level942");
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), 941);
    EXPECT_FLOAT_EQ(brush(), Popup_LoadScene::kOpen);

    rt.StepSeconds(0.5f);
    EXPECT_GT(brush(), 0);
    EXPECT_LT(brush(), Popup_LoadScene::kOpen);
    EXPECT_EQ(rt.ActiveSceneName(), "Level941") << "no activation while the wipe closes";
    EXPECT_FALSE(UIControl::IsShowing());

    ASSERT_TRUE(rt.StepUntil([&] { return rt.ActiveSceneName() == "Level942"; }, 60));
    EXPECT_FLOAT_EQ(brush(), Popup_LoadScene::kClosed) << "activated once the wipe is closed";
    EXPECT_TRUE(UIControl::IsShowing()) << "the HUD shows at activation";
    EXPECT_FALSE(UIMainMenu::Instance->gameObject()->activeSelf()) << "home hides at activation";

    rt.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(brush(), Popup_LoadScene::kClosed) << "held a second after activation";
    rt.StepSeconds(0.6f);
    EXPECT_GT(brush(), Popup_LoadScene::kClosed);
    EXPECT_TRUE(load().gameObject()->activeSelf());
    EXPECT_EQ(Shown<Popup_WinStreak>(), nullptr) << "the level starts only once the wipe is open";

    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(brush(), Popup_LoadScene::kOpen);
    EXPECT_FALSE(load().gameObject()->activeSelf()) << "the transition is over";
    rt.StepSeconds(0.15f);
    EXPECT_NE(Shown<Popup_WinStreak>(), nullptr) << "the level's start ran after the wipe opened";
}

TEST_F(Transition, AStartDuringATransitionIsRefusedAndOnlyOneSceneLoads) {
    Play("Level941");
    std::vector<std::string> loaded;
    auto token = eng::SceneManager::sceneLoaded().Subscribe([&loaded](eng::Scene& s) { loaded.push_back(s.name()); });

    load().CallStart(941);
    load().CallStart(943);  // a second tap, on another level
    rt.StepSeconds(0.5f);
    load().CallStart(940);  // and one while the wipe is half closed
    EXPECT_EQ(load().sceneName, "Level942");
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), 941) << "the refused starts store nothing";
    EXPECT_TRUE(rt.LogContains("the start of index 943 is ignored"));

    rt.StepSeconds(4);
    eng::SceneManager::sceneLoaded().Unsubscribe(token);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level942"});
    EXPECT_FALSE(load().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(brush(), Popup_LoadScene::kOpen) << "one wipe, opened once";

    load().CallStart(940);  // after it, a start is taken again
    EXPECT_EQ(load().sceneName, "Level941");
}

// ---- what each start loads and stores ----

struct StartCase {
    const char* name;
    std::function<void(Popup_LoadScene&)> start;
    const char* scene;
    std::optional<int> choice;  // none: "ChooseLevel" untouched
    const char* line;           // a console line, or none
};
inline void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class Starts : public Transition, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Starts, LoadTheirSceneAndStoreTheirChoice) {
    const StartCase& c = GetParam();
    Play("Level941");
    PlayerPrefs::SetInt("ChooseLevel", 7);
    c.start(load());
    EXPECT_EQ(load().sceneName, c.scene);
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), c.choice.value_or(7));
    if (c.line) {
        EXPECT_TRUE(rt.LogContains(c.line)) << c.line;
    }
    ASSERT_TRUE(rt.StepUntil([&] { return rt.ActiveSceneName() == c.scene; }, 120));
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Starts,
    ::testing::Values(
        StartCase{"Numbered", [](Popup_LoadScene& l) { l.CallStart(940); }, "Level941", 940, nullptr},
        StartCase{"NumberedTakenModuloTheCount", [](Popup_LoadScene& l) { l.CallStart(kLevelCount + 941); },
                  "Level942", 941, nullptr},
        StartCase{"SpecialStoresTenThousandPlusItsIndex", [](Popup_LoadScene& l) { l.CallStartSPC(940); }, "SPCLV941",
                  10940, nullptr},
        StartCase{"DecorStoresNothing", [](Popup_LoadScene& l) { l.CallStartDecor(940); }, "Decor941", std::nullopt,
                  nullptr},
        StartCase{"DebugNumberIsTheSceneNumber", [](Popup_LoadScene& l) { l.CallStartTest(941); }, "Level941",
                  std::nullopt, nullptr},
        StartCase{"DebugLoaderOfTheListIsTheNormalStart", [](Popup_LoadScene& l) { l.LoadLevelTest(941); },
                  "Level942", 941, nullptr},
        // Level943 has no scene: the next registered number is loaded and
        // stored, with a console line.
        StartCase{"AGapGoesOnToTheNextRegisteredNumber", [](Popup_LoadScene& l) { l.CallStart(942); }, "Level944",
                  943, "Level943 has no scene; Level944 is loaded instead"}),
    [](const auto& info) { return std::string(info.param.name); });

// The win of the level before a gap opens the number without a scene; the
// level played in its place is opened with it (else a player who leaves it
// unwon finds its cell locked at home), and only then: a gap never opened
// opens nothing, and a level already won stays won.
TEST_F(Transition, ALevelTakenForAnOpenGapIsOpenedWithIt) {
    Play("Level941");
    struct Case {
        int gap, taken;  // the states of Level943 and Level944 before the start
        int expected;    // Level944's state after it
    };
    for (const Case c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 2, 2}}) {
        PlayerPrefs::SetInt(LevelManager::KeyLevel(942), c.gap);
        PlayerPrefs::SetInt(LevelManager::KeyLevel(943), c.taken);
        load().CallStart(942);
        EXPECT_EQ(load().sceneName, "Level944");
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(943)), c.expected) << c.gap << ", " << c.taken;
        ASSERT_TRUE(rt.StepUntil([&] { return !load().gameObject()->activeSelf(); }, 600));
    }
}

// The first win before a gap opens the level after the gap at once, not
// only when the transition loads it: a special level after the row (or the
// home screen) comes first, and the player then taps that level's cell.
TEST_F(Transition, AWinBeforeAGapOpensTheLevelAfterIt) {
    struct Case {
        const char* scene;
        int opened, beyond;  // the states of Level943 and Level944 after the win
    };
    for (const Case c : {Case{"Level942", 1, 1}, Case{"Level941", 0, 0}}) {
        SCOPED_TRACE(c.scene);
        Play(c.scene);
        PlayerPrefs::SetInt(LevelManager::KeyLevel(941), 0);
        PlayerPrefs::SetInt(LevelManager::KeyLevel(942), 0);
        PlayerPrefs::SetInt(LevelManager::KeyLevel(943), 0);
        // The task done, as the level's own item reports it.
        for (int guard = 0; guard < 100 && !level()->itemGames.empty(); ++guard) level()->itemGames.front()->Done();
        ASSERT_TRUE(rt.StepUntil([&] { return level()->IsWon(); }, 300));
        rt.StepSeconds(1);
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(942)), c.opened);
        EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(943)), c.beyond);
    }
}

TEST_F(Transition, WithNoLevelOfTheKindNothingStartsAndTheScreenStaysOpen) {
    Play("Level941");
    LevelManager::Instance->CountMaxLevelDecor = 0;
    load().CallStartDecor(0);
    EXPECT_FALSE(load().gameObject()->activeSelf());
    EXPECT_TRUE(rt.LogContains("No Decor scene is registered"));
    load().CallStartTest(943);  // a debug number without a scene
    EXPECT_FALSE(load().gameObject()->activeSelf());
    EXPECT_TRUE(rt.LogContains("Level943 has no scene; nothing is loaded"));
    rt.StepSeconds(1);
    EXPECT_EQ(rt.ActiveSceneName(), "Level941");
}

TEST_F(Transition, TheDebugChooserEndsTheLevelAndLoadsTheIndexItsFieldHolds) {
    Play("Level941");
    eng::GameObject* screen = eng::GameObject::Create("DebugChooser");
    eng::DontDestroyOnLoad(screen);  // the debug screen outlives the loads it starts
    auto* field = screen->AddComponent<eng::InputField>();
    auto* tool = screen->AddComponent<ToolChooseLevel>();
    tool->inf = field;

    field->SetText("9x1");
    tool->ChooseLevel();
    EXPECT_TRUE(rt.LogContains("ToolChooseLevel: \"9x1\" is not a level index; nothing is loaded"));
    EXPECT_TRUE(LevelManager::Instance->IsGenerateLevel) << "the level in play is left as it is";
    EXPECT_FALSE(load().gameObject()->activeSelf());

    field->SetText("941");
    tool->ChooseLevel();
    EXPECT_FALSE(LevelManager::Instance->IsGenerateLevel) << "the level in play was ended";
    EXPECT_EQ(load().sceneName, "Level942");
    ASSERT_TRUE(rt.StepUntil([&] { return !load().gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(rt.ActiveSceneName(), "Level942");

    // A number past the level count, and one whose scene does not exist.
    const int count = LevelManager::Instance->CountMaxLevel;
    field->SetText(std::to_string(count + 940));
    tool->ChooseLevel();
    EXPECT_TRUE(rt.LogContains("ToolChooseLevel: no level has index " + std::to_string(count + 940)));
    EXPECT_EQ(load().sceneName, "Level941");
    ASSERT_TRUE(rt.StepUntil([&] { return !load().gameObject()->activeSelf(); }, 600));
    field->SetText("942");
    tool->ChooseLevel();
    EXPECT_TRUE(rt.LogContains("Level943 has no scene"));
}

// The boot's level counts reach the highest registered game level of each
// kind; test scenes do not count.
TEST_F(Transition, TheBootCountsReachTheHighestRegisteredLevelOfEachKind) {
    static const bool registered = [] {
        SceneRegistry::Register("Level948", SceneKind::Numbered, BuildOneTaskLevel);
        SceneRegistry::Register("SPCLV947", SceneKind::Special, BuildOneTaskLevel);
        SceneRegistry::Register("Decor946", SceneKind::Decor, BuildOneTaskLevel);
        SceneRegistry::Register("Level949", SceneKind::TestFixture, BuildOneTaskLevel);
        return true;
    }();
    ASSERT_TRUE(registered);
    EXPECT_EQ(Popup_LoadScene::HighestRegisteredNumber("Level"), 948);
    Boot();
    EXPECT_EQ(LevelManager::Instance->CountMaxLevel, 948);
    EXPECT_EQ(LevelManager::Instance->CountMaxLevelSPC, 947);
    EXPECT_EQ(LevelManager::Instance->CountMaxLevelDecor, 946);
}

// ---- the next registered number ----

struct GapCase {
    const char* name;
    int index, count;
    std::set<int> numbers;  // the numbers that have a scene
    std::optional<int> expected;
};
inline void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class NextRegistered : public ::testing::TestWithParam<GapCase> {};

TEST_P(NextRegistered, SkipsNumbersWithoutAScene) {
    const GapCase& c = GetParam();
    EXPECT_EQ(Popup_LoadScene::NextRegisteredIndex(c.index, c.count, [&c](int n) { return c.numbers.contains(n); }),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextRegistered,
    ::testing::Values(GapCase{"RegisteredItself", 4, 10, {5}, 4}, GapCase{"NextOne", 4, 10, {7, 9}, 6},
                      GapCase{"CountWrapsToTheFirst", 10, 10, {1, 2}, 0},
                      GapCase{"PastTheLastWrapsAround", 8, 10, {3}, 2},
                      GapCase{"NegativeIndexWraps", -1, 10, {10}, 9},
                      GapCase{"NumbersAboveTheCountDoNotCount", 0, 10, {11, 12}, std::nullopt},
                      GapCase{"NothingRegistered", 3, 10, {}, std::nullopt},
                      GapCase{"NoLevels", 0, 0, {1}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menus

// The game's start from the boot scene, with the SDK stand-ins and a
// scripted remote configuration: the preload of the level to resume, the
// first launch and the returning player, the splash end (also with a level
// scene that is late), the remote tuning and the thumbnail order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ImageData.h"
#include "engine/content/Resources.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/boot/BootScene.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TimeModel.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/kit/LevelKit.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/remoteconfig/RemoteConfigFixture.h"
#include "services/analytics/Analytics.h"
#include "support/InputScript.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

namespace {

using eng::PlayerPrefs;

// A plain level for this program only: the controller and a camera, for the
// special level the boot resumes (no special level exists in the game yet).
void BuildFixtureLevel(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelRoot({.TimePlay = 60}, cam);
}

// A scene without a level, used to hold the loads queued behind it.
void BuildBlocker(eng::Scene&) { eng::GameObject::Create("Blocker"); }

constexpr const char* kBlocker = "BootBlocker";

void RegisterFixtureScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAllScenes();
    // "Level1" and "Level12" (the resumed and the started levels below) are the game's own.
    if (!eng::SceneManager::IsRegistered("SPCLV3"))
        SceneRegistry::Register("SPCLV3", SceneKind::TestFixture, BuildFixtureLevel);
    SceneRegistry::Register(kBlocker, SceneKind::TestFixture, BuildBlocker);
}

const eng::DateTime kFirstDay = *eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);

class BootSequence : public ::testing::Test {
protected:
    BootSequence() {
        PlayerPrefs::OpenInMemory();
        svc::Analytics::SetFileLogging(false);
        svc::SetRemoteConfigInstance(remote);
        eng::Clock::Pin(kFirstDay);
        RegisterFixtureScenes();
    }
    ~BootSequence() override {
        eng::Clock::Release();
        svc::SetRemoteConfigInstance(nullptr);
        svc::Analytics::Reset();
    }

    GameManager* gm() const { return GameManager::Instance.get(); }
    bool Booted() const { return gm() && gm()->PreloadedLevel(); }

    // Loads "Boot" and steps until the SDK has called the boot back.
    void BootUntilCallStart() {
        ASSERT_TRUE(rt.LoadScene(kBootSceneName));
        before();
        ASSERT_TRUE(rt.StepUntil([this] { return Booted(); }, 60 * 12)) << "the SDK never called the boot back";
    }
    // Set before the first frame of the boot scene.
    std::function<void()> before = [] {};

    bool WinStreakOpen() const {
        auto* d = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_WinStreak>() : nullptr;
        return d && d->gameObject()->activeSelf();
    }
    // A record whose streak makes the level's start visible: the level's
    // set-up opens the streak popup.
    static void StoreRecordWithStreak(const std::string& startGame) {
        DataConfig record;
        record.Name = "P";
        record.StartGame = startGame;
        record.CountWinStreak = 1;
        CustomFile<DataConfig>::Save(record, "Config", "DataConfig");
    }

    eng::test::TempDataFolder folder;
    std::shared_ptr<Veltra::Testing::ScriptedRemoteConfig> remote =
        std::make_shared<Veltra::Testing::ScriptedRemoteConfig>();
    eng::test::TestRuntime rt;
};

TEST_F(BootSequence, FirstLaunchPreloadsLevel1AndPlaysItHalfASecondAfterAThreeSecondSplash) {
    StoreRecordWithStreak(Module::NowUtcText());
    BootUntilCallStart();
    EXPECT_EQ(gm()->PreloadedSceneName(), "Level1");
    EXPECT_EQ(SceneRegistry::KindOf("Level1"), SceneKind::Numbered) << "the game's own first level";
    EXPECT_FALSE(gm()->PreloadedLevel()->allowSceneActivation) << "held until the splash ends";
    EXPECT_EQ(PlayerPrefs::GetInt("Level0", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TheFirstOpenApp", 0), 1);
    EXPECT_FALSE(VeltraCorvaneAdsManager::TimeGapInter.empty()) << "the gap clock starts at boot";
    ASSERT_TRUE(Popup_Splash::Instance);

    rt.StepSeconds(2.9f);
    EXPECT_FALSE(gm()->IsInit);
    EXPECT_EQ(rt.ActiveSceneName(), kBootSceneName) << "the level waits behind the splash";
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(gm()->IsInit) << "the splash ends after 3 s";
    EXPECT_TRUE(UIMainMenu::Instance->IsShowSpin) << "no daily spin offer in the first run";
    rt.StepFrames(2);
    EXPECT_EQ(rt.ActiveSceneName(), "Level1");
    EXPECT_TRUE(UIControl::IsShowing());

    // The level's start (CallStart, whose set-up follows 0.1 s later).
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(WinStreakOpen()) << "the level starts 0.5 s after the splash, not before";
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(WinStreakOpen());
    rt.StepSeconds(1.0f);
    EXPECT_FALSE(Popup_Splash::Instance->gameObject()->activeSelf()) << "the splash hides 1 s after its end";
}

struct ReturningCase {
    const char* what;
    int daysLater;
    bool landsHome;
};

class ReturningPlayer : public BootSequence, public ::testing::WithParamInterface<ReturningCase> {};

TEST_P(ReturningPlayer, SixSecondSplashThenTheChosenLevelOrHome) {
    const ReturningCase& c = GetParam();
    StoreRecordWithStreak(Module::NowUtcText());
    PlayerPrefs::SetInt("TheFirstOpenApp", 1);
    PlayerPrefs::SetInt("ChooseLevel", 11);
    eng::Clock::Advance(eng::TimeSpan::FromDays(c.daysLater));
    before = [] { LevelManager::Instance->CountMaxLevel = 20; };
    BootUntilCallStart();
    EXPECT_EQ(gm()->PreloadedSceneName(), "Level12");

    rt.StepSeconds(5.9f);
    EXPECT_FALSE(gm()->IsInit);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(gm()->IsInit) << "a returning player's splash lasts 6 s";
    EXPECT_FALSE(UIMainMenu::Instance->IsShowSpin);
    rt.StepSeconds(1.0f);
    ASSERT_TRUE(LevelManager::Instance->currentLevel);
    EXPECT_EQ(rt.ActiveSceneName(), "Level12");
    if (c.landsHome) {
        EXPECT_TRUE(UIMainMenu::Instance->gameObject()->activeSelf());
        EXPECT_FALSE(GameControl::IsGamePlay());
        EXPECT_TRUE(LevelManager::Instance->PendingGame);
        EXPECT_FALSE(LevelManager::Instance->currentLevel->gameObject()->activeSelf()) << "hidden behind home";
        EXPECT_FALSE(WinStreakOpen());
    } else {
        EXPECT_TRUE(WinStreakOpen()) << "the level plays";
        EXPECT_FALSE(UIMainMenu::Instance->gameObject()->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Days, ReturningPlayer,
                         ::testing::Values(ReturningCase{"SameDay", 0, false}, ReturningCase{"LaterDay", 1, true}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST_F(BootSequence, SplashEndWaitsForALatePreloadedScene) {
    StoreRecordWithStreak(Module::NowUtcText());
    eng::AsyncOperationPtr blocker;
    before = [&blocker] {
        // An earlier load held back holds the level's preload behind it.
        blocker = eng::SceneManager::LoadSceneAsync(kBlocker);
        blocker->allowSceneActivation = false;
    };
    BootUntilCallStart();
    rt.StepSeconds(5.0f);
    EXPECT_TRUE(gm()->IsInit);
    EXPECT_FALSE(gm()->PreloadedLevel()->isDone());
    EXPECT_FALSE(LevelManager::Instance->currentLevel) << "no level yet, and nothing acted on one";
    EXPECT_EQ(rt.ErrorCount(), 0u);

    blocker->allowSceneActivation = true;
    rt.StepFrames(3);
    EXPECT_EQ(rt.ActiveSceneName(), "Level1");
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(WinStreakOpen()) << "the level plays once its scene is there";
}

TEST_F(BootSequence, RemoteTuningIsReadOnceRemoteConfigurationHasArrived) {
    before = [] { GameManager::Instance->TimeGamePlay.TimeGame = {TimeData{4, 90, 90}}; };
    BootUntilCallStart();  // the SDK gives up waiting for the fetch
    EXPECT_FALSE(gm()->level_start_inter);
    EXPECT_EQ(gm()->level_unlock_winstreak, 0);
    rt.StepSeconds(1.0f);
    EXPECT_EQ(gm()->level_unlock_winstreak, 0) << "nothing is read before remote configuration";

    remote->Succeed({{"level_start_inter", "true"},
                     {"time_game_play", "{not json"},
                     {"remote_unlock_level", "2"},
                     {"win_reward_sticker", "45"},
                     {"level_unlock_winstreak", "7"},
                     {"level_time_play_show_ad_break", R"({"data":[{"key":3,"value":40}]})"}});
    ASSERT_TRUE(rt.StepUntil([] { return Veltra::VeltraFirebase::FirebaseRemoteReady; }, 60 * 3));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(gm()->level_start_inter);
    EXPECT_EQ(gm()->remote_unlock_level, 2);
    EXPECT_EQ(gm()->win_reward_sticker, 45);
    EXPECT_EQ(gm()->level_unlock_winstreak, 7);
    ASSERT_EQ(gm()->TimeGamePlay.TimeGame.size(), 1u) << "malformed JSON leaves the table";
    EXPECT_EQ(gm()->TimeGamePlay.TimeGame[0].TimeAndroid, 90);
    ASSERT_EQ(gm()->AdBreak.data.size(), 1u);
    EXPECT_EQ(gm()->AdBreak.data[0].value, 40);
}

// The boot decodes the thumbnails of the cells around the chosen level
// only; the home list decodes the others as its cells come into view.
TEST_F(BootSequence, ThumbnailsAroundTheChosenLevelLoadOutwardFromIt) {
    constexpr int kCount = 100;
    std::vector<int> order;
    for (int n = 1; n <= kCount; ++n)
        eng::Resources::Register<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n), [&order, n] {
            order.push_back(n - 1);
            eng::ImageData image;
            image.width = image.height = 1;
            image.rgba = {255, 255, 255, 255};
            return image;
        });
    PlayerPrefs::SetInt("ChooseLevel", 50);
    before = [] { LevelManager::Instance->CountMaxLevel = kCount; };
    BootUntilCallStart();
    const int scrollsAtBoot = UIMainMenu::Instance->scrollUpdates;
    constexpr size_t kAtBoot = GameManager::kThumbsAtBoot;
    ASSERT_TRUE(rt.StepUntil([&order] { return order.size() == kAtBoot; }, 60 * 20));
    rt.StepSeconds(2);
    EXPECT_EQ(order, (std::vector<int>{50, 49, 51, 48, 52, 47, 53, 46, 54, 45, 55, 44}))
        << "outward from 50, and no more while the home screen is hidden";
    // One pass for 50, then one per pair, the last one short; plus the
    // special loader's two refreshes: after the wide pictures and after the
    // levels' own, which the special rows show without wide ones.
    EXPECT_EQ(UIMainMenu::Instance->scrollUpdates - scrollsAtBoot, 7 + 2);
    EXPECT_TRUE(gm()->sprThumbs[44] && gm()->sprThumbs[55]);
    EXPECT_FALSE(gm()->sprThumbs[43] || gm()->sprThumbs[56]);
    EXPECT_EQ(gm()->DecodedThumbCount(), static_cast<int>(kAtBoot));
    for (int n = 1; n <= kCount; ++n) eng::Resources::Unregister<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n));
}

TEST_F(BootSequence, SpecialChoicePreloadsTheSpecialLevelAndThumbnailsStartAtItsIndex) {
    std::vector<int> order;
    for (int n = 1; n <= 20; ++n)
        eng::Resources::Register<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n), [&order, n] {
            order.push_back(n - 1);
            return eng::ImageData{};
        });
    PlayerPrefs::SetInt("ChooseLevel", 10002);
    before = [] {
        LevelManager::Instance->CountMaxLevel = 20;
        LevelManager::Instance->CountMaxLevelSPC = 20;
    };
    BootUntilCallStart();
    EXPECT_EQ(gm()->PreloadedSceneName(), "SPCLV3");
    ASSERT_TRUE(rt.StepUntil([&order] { return order.size() >= 3; }, 600));
    EXPECT_EQ(order[0], 2) << "the normal thumbnails start at the special index";
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[2], 3);
    for (int n = 1; n <= 20; ++n) eng::Resources::Unregister<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n));
}

// A stored choice between the normal and the special ranges names no scene
// and would give a negative start index for the thumbnails: the boot falls
// back to "Level1" and the thumbnails start inside the list.
TEST_F(BootSequence, ChoiceOutsideBothRangesFallsBackToLevel1AndKeepsTheThumbnailsInRange) {
    std::vector<int> order;
    for (int n = 1; n <= 10; ++n)
        eng::Resources::Register<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n), [&order, n] {
            order.push_back(n - 1);
            return eng::ImageData{};
        });
    PlayerPrefs::SetInt("ChooseLevel", 7003);  // 7003 - 10000 = -2997
    before = [] {
        LevelManager::Instance->CountMaxLevel = 10;
        LevelManager::Instance->CountMaxLevelSPC = 4;
    };
    BootUntilCallStart();
    EXPECT_EQ(gm()->PreloadedSceneName(), "Level1");
    ASSERT_TRUE(rt.StepUntil([&order] { return order.size() == 10; }, 600)) << "every thumbnail is loaded";
    EXPECT_EQ(order[0], 3) << "-2997 wraps to index 3 of 10";
    EXPECT_EQ(rt.ErrorCount(), 0u);
    for (int n = 1; n <= 10; ++n) eng::Resources::Unregister<eng::ImageData>("Thumbs/thumb_lv" + std::to_string(n));
}

// The program's --scene: the named level is preloaded in place of the
// resumed one and plays without the splash, even on a later day.
TEST_F(BootSequence, StartSceneIsEnteredAtOnceWhateverTheDay) {
    StoreRecordWithStreak(Module::NowUtcText());
    PlayerPrefs::SetInt("TheFirstOpenApp", 1);
    eng::Clock::Advance(eng::TimeSpan::FromDays(3));
    before = [] { GameManager::startScene = "Level12"; };
    BootUntilCallStart();
    EXPECT_EQ(gm()->PreloadedSceneName(), "Level12");
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(gm()->IsInit);
    EXPECT_EQ(rt.ActiveSceneName(), "Level12");
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(WinStreakOpen()) << "the level plays";
    EXPECT_FALSE(UIMainMenu::Instance->gameObject()->activeSelf());
}

TEST_F(BootSequence, LosingFocusSavesTheRecordAndComingBackDoesNothing) {
    BootUntilCallStart();
    GameConfig::Data.CountWinStreak = 4;
    rt.runtime().NotifyFocus(false);
    EXPECT_EQ(CustomFile<DataConfig>::Load("Config", "DataConfig")->CountWinStreak, 4);
    GameConfig::Data.CountWinStreak = 6;
    rt.runtime().NotifyFocus(true);
    EXPECT_EQ(CustomFile<DataConfig>::Load("Config", "DataConfig")->CountWinStreak, 4);
}

// A relaunch resumes the level as the splash ends, and the level's start
// opens its win-streak popup at once. The splash makes way for them: the
// first tap on Claim is the popup's, adds the bonus, and starts the
// countdown, as on the level road.
TEST_F(BootSequence, AfterARelaunchTheFirstClaimAddsTheBonusAndStartsTheCountdown) {
    StoreRecordWithStreak(Module::NowUtcText());
    PlayerPrefs::SetInt("TheFirstOpenApp", 1);
    PlayerPrefs::SetInt("ChooseLevel", 1);
    before = [] { LevelManager::Instance->CountMaxLevel = 20; };
    BootUntilCallStart();
    ASSERT_TRUE(rt.StepUntil([&] { return WinStreakOpen(); }, 60 * 12));
    ASSERT_EQ(rt.ActiveSceneName(), "Level2");
    EXPECT_FALSE(Popup_Splash::Instance->gameObject()->activeSelf()) << "nothing covers the popup";
    LevelControl* level = LevelManager::Instance->currentLevel.get();
    auto* streak = DialogManager::Instance->GetDialog<Popup_WinStreak>();
    const float full = level->GetTimePlay();

    eng::RectTransform* rect = eng::kit::RectOf(streak->btnClaim.get());
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    eng::test::InputScript input;
    input.PressScreen(eng::RectTransformUtility::WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f))
        .Release();
    rt.StepFrames(input.PendingFrames());
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(WinStreakOpen()) << "the first tap claims";
    EXPECT_FLOAT_EQ(level->GetCurrentTimePlay(), full + streak->stage1)
        << "the bonus, and no second lost while the popup still showed";
    rt.StepSeconds(1);
    EXPECT_FLOAT_EQ(level->GetCurrentTimePlay(), full - 1 + streak->stage1) << "the claim started the countdown";
}

}  // namespace

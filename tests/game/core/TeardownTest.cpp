// A torn-down runtime leaves the statics of the game and the SDK as a fresh
// program has them, and the random sources start over, so each test (and
// each headless play-through) starts from the same world.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/toolkit/PhaseHandler.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogLevelEvents.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/settings/PlayerPrefInt.h"
#include "sdk/settings/PlayerPrefListInt.h"
#include "sdk/settings/UserData.h"
#include "support/TestRuntime.h"

using namespace Veltra;

namespace {

// Pairs an action that changes statics with a check that they are back at their start values. The
// parameterised test takes one pair at a time: it dirties the statics inside a live runtime,
// confirms the change, lets the runtime be destroyed, and only then asks whether they are clean.
// Another test compares the random draws of two successive runtimes. A static is covered by adding
// an entry to the table, since the suite takes its size and its test names from there.
struct StaticCase {
    const char* name;
    std::function<void()> dirty;   // what a run does to the static
    std::function<bool()> clean;   // the static as a fresh program has it
};

// Built on the first call and kept for the whole program, so the reference a test holds to one
// entry stays valid and the suite's size and indexes refer to the same table.
const std::vector<StaticCase>& Cases() {
    static const std::vector<StaticCase> cases = {
        {"player record",
         [] {
             // Where a case touches several statics, its check joins them with &&, so one left
             // over is enough to fail it after teardown.
             GameConfig::Data.Coin = 75;
             GameConfig::Loaded = true;
         },
         [] { return GameConfig::Data.Coin == 0 && !GameConfig::Loaded; }},
        {"completed rewarded count", [] { CorVeltraTracking::complete_rwd = 4; },
         [] { return CorVeltraTracking::complete_rwd == 1; }},
        {"notice events",
         [] {
             // The listeners do nothing, because being subscribed is itself the state under test;
             // no event has to be raised.
             Module::Event_NoticeSticker += [] {};
             Module::Event_SoundAction += [] {};
         },
         [] { return !Module::Event_NoticeSticker.HasListeners() && !Module::Event_SoundAction.HasListeners(); }},
        {"touch phase events",
         [] {
             PhaseHandler::CheckTouchDisable += [](TouchSpriteRenderer*) {};
             PhaseHandler::SetCurrentTouch += [](TouchSpriteRenderer*) {};
         },
         [] { return !PhaseHandler::CheckTouchDisable.HasListeners() && !PhaseHandler::SetCurrentTouch.HasListeners(); }},
        {"published services and scene instances",
         [] {
             // Instances left set would refer to objects of a run that is over. No frame is
             // stepped here, so adding the components has to be enough to publish them.
             auto* boot = eng::GameObject::Create("Boot");
             boot->AddComponent<LevelManager>();
             boot->AddComponent<DialogManager>();
             eng::GameObject::Create("Face")->AddComponent<EmojiControl>();
         },
         [] { return !LevelManager::Instance && !DialogManager::Instance && !EmojiControl::Instance; }},
        {"analytics started flag", [] { VeltraAnalyticTracker::FirebaseReady = true; },
         [] { return !VeltraAnalyticTracker::FirebaseReady; }},
        {"not-ready queue", [] { VeltraTrackingHelper::Enqueue(std::make_unique<VeltraLogLevelStart>()); },
         [] { return VeltraTrackingHelper::NotReadyQueues().empty() && VeltraTrackingHelper::DroppedCount() == 0; }},
        {"posting listeners",
         [] { VeltraLogBase::OnLog += [](const std::string&, const std::vector<LogParameter>&) {}; },
         [] { return !VeltraLogBase::OnLog.HasListeners(); }},
        {"stored value listeners",
         [] {
             // These events belong to the classes and not to one stored value, so a leftover
             // listener would also hear the changes of later runs.
             PlayerPrefInt::OnChangedValue += [](const std::string&, int) {};
             PlayerPrefListInt::OnChangedValue += [](const std::string&, const std::vector<int>&) {};
         },
         [] { return !PlayerPrefInt::OnChangedValue.HasListeners() && !PlayerPrefListInt::OnChangedValue.HasListeners(); }},
        {"analytics service statics",
         [] {
             VeltraFirebase::FirebaseRemoteReady = true;
             VeltraFirebase::analytic.DependencyStatusAvailable = true;
             // The listener hangs on an object that is itself static, so destroying the scene
             // alone would not remove it.
             VeltraFirebase::analytic.OnLogEvent += [](const EventLogData&) {};
             VeltraFirebaseRemoteConfig::FetchStatus = ConfigFetchStatus::Fetched;
         },
         [] {
             return !VeltraFirebase::FirebaseRemoteReady && !VeltraFirebase::analytic.DependencyStatusAvailable &&
                    !VeltraFirebase::analytic.OnLogEvent.HasListeners() &&
                    VeltraFirebaseRemoteConfig::FetchStatus == ConfigFetchStatus::NotStarted;
         }},
        {"start-up state",
         [] {
             VeltraSdkManager::ready = true;
             VeltraSdkManager::onRemoteConfigReady += [] {};
         },
         [] { return !VeltraSdkManager::ready && !VeltraSdkManager::onRemoteConfigReady.HasListeners(); }},
        {"attribution journal", [] { VeltraAppsFlyer::SendEvent("af_level_achieved"); },
         [] { return VeltraAppsFlyer::SentEvents().empty(); }},
        // The cached level would outlive the store it was read from.
        {"user data cache", [] { UserData::SetLevel(7, "classic"); }, [] { return UserData::GetLevel("classic") == 1; }},
    };
    return cases;
}

// The parameter is an index into Cases(), so a failure prints a plain number and not a struct of
// two functions.
class TornDownStatics : public testing::TestWithParam<size_t> {};

TEST_P(TornDownStatics, AreBackToTheirStartValues) {
    const StaticCase& c = Cases()[GetParam()];
    {
        // Opened before the runtime so that values stored by an earlier case cannot be read in
        // this one.
        eng::PlayerPrefs::OpenInMemory();
        // Its destruction at the end of this inner block is the teardown under test, so the final
        // check has to stay outside the block.
        eng::test::TestRuntime rt;
        c.dirty();
        // Without this, a case whose action changed nothing would pass whatever the teardown did.
        ASSERT_FALSE(c.clean()) << c.name << ": the run left it untouched";
    }
    // For the user data case the new store holds no level, so GetLevel has to give 1; a 7 could
    // only come from a surviving cache.
    eng::PlayerPrefs::OpenInMemory();  // the next run's store
    EXPECT_TRUE(c.clean()) << c.name;
}

// The upper bound of Range is exclusive, giving 0 to size - 1.
INSTANTIATE_TEST_SUITE_P(GameAndSdk, TornDownStatics, testing::Range<size_t>(0, Cases().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             // Test names may not hold spaces or hyphens, so "not-ready queue"
                             // becomes "notreadyqueue". Names in the table must still differ after
                             // this stripping, since googletest rejects duplicates.
                             std::string name;
                             for (char ch : std::string(Cases()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// What the game draws in one run: its shared generator, the engine's, and a
// shuffle.
std::vector<int> DrawsOfOneRun() {
    // Lives for one call; its destruction on return is what sets the generators back before the
    // next call.
    eng::test::TestRuntime rt;
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Module::EasyRandom(0, 1000));
    // The float arguments pick the other overload. Casting drops the fraction, so 712.9 is
    // recorded as 712 and the runs are compared as whole numbers.
    for (int i = 0; i < 6; ++i) draws.push_back(static_cast<int>(Module::EasyRandom(0.0f, 1000.0f)));
    // The ten values are all different, so any change in the shuffle's order shows in the result.
    std::vector<int> deck = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Module::RandomList(deck);
    draws.insert(draws.end(), deck.begin(), deck.end());
    return draws;
}

TEST(TornDownRandom, EveryRunDrawsTheSameNumbers) {
    const std::vector<int> first = DrawsOfOneRun();
    // Only the agreement of the two runs is asked for, not particular numbers, so another fixed
    // seed would still pass.
    EXPECT_EQ(DrawsOfOneRun(), first);
}

}  // namespace

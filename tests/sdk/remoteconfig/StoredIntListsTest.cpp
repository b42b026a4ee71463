/*
 * Exercises int lists kept as comma-separated text in the store, first lists the program changes
 * itself, then arrays mirrored from remote configuration. The list objects hold no list of their
 * own that could go stale: reads go to the store by key, so two objects of one key agree. Mirrored
 * arrays take the remote text after a successful fetch and fall back to the stored copy, then to
 * the default. The last two tests check the default milestone arrays and the order of recorded
 * attribution events.
 */
#include <string>
#include <utility>
#include <vector>

#include "RemoteConfigFixture.h"
#include "sdk/remoteconfig/FirebaseDefaultSettings.h"
#include "sdk/settings/PlayerPrefListInt.h"
#include "sdk/settings/PlayerPrefRemoteArrayInt.h"

using namespace Veltra;
using Ints = std::vector<int>;

namespace {

class StoredIntListTest : public Veltra::Testing::RemoteConfigTest {
protected:
    // OnChangedValue is static and outlives the test, while a handler may capture the test's
    // locals by reference. Without the Clear, a later test's save would call into a dead stack
    // frame.
    void TearDown() override {
        PlayerPrefListInt::OnChangedValue.Clear();
        RemoteConfigTest::TearDown();
    }
};

TEST_F(StoredIntListTest, EveryChangeRewritesTheWholeListAndTheDefaultAnswersUntilTheFirst) {
    PlayerPrefListInt list("logged", {1, 2});
    EXPECT_EQ(list.Current(), (Ints{1, 2}));
    // Reading the default does not store it, so a changed default still reaches players who never
    // changed the list.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("logged"));

    // The first change starts from the default: {1, 2} plus 2 is written as "1,2,2".
    list.Add(2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("logged", "-"), "1,2,2");
    EXPECT_FALSE(list.AddDistinct(2));
    EXPECT_EQ(list.Count(), 3);
    // Takes out a single occurrence, "1,2,2" to "1,2", where RemoveAll further down turns
    // "1,2,2,3" into "1,3".
    list.Remove(2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("logged", "-"), "1,2");
    list.Add(2);
    list.Add(3);
    list.RemoveAll(2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("logged", "-"), "1,3");
    EXPECT_TRUE(list.AddDistinct(4));
    EXPECT_EQ(list.Current(), (Ints{1, 3, 4}));
    list.Remove(9);  // nothing to remove: saved all the same
    EXPECT_EQ(list.Current(), (Ints{1, 3, 4}));

    // Clear stores an empty text instead of deleting the key. The key's presence is what keeps the
    // default {1, 2} from coming back.
    list.Clear();
    EXPECT_EQ(eng::PlayerPrefs::GetString("logged", "-"), "");
    EXPECT_TRUE(list.Current().empty());  // the empty list, not the default
    EXPECT_FALSE(list.Contains(1));
}

TEST_F(StoredIntListTest, ObjectsOfOneKeyShareTheStoredListAndEachReadIsACopy) {
    // The defaults belong to the objects, the stored list to the key: b answers its own 7 only
    // until a writes.
    PlayerPrefListInt a("shared"), b("shared", {7});
    EXPECT_EQ(b.Current(), Ints{7});
    a.Add(5);
    EXPECT_EQ(b.Current(), Ints{5});
    auto copy = b.Current();
    copy.push_back(6);
    EXPECT_EQ(a.Current(), Ints{5});
}

TEST_F(StoredIntListTest, EverySaveIsAnnouncedWithItsKeyAndList) {
    std::vector<std::pair<std::string, Ints>> seen;
    // One event serves the lists of all keys, which is why the handler is given the key.
    PlayerPrefListInt::OnChangedValue += [&](const std::string& key, const Ints& list) { seen.emplace_back(key, list); };
    PlayerPrefListInt list("logged", {1});
    list.Add(2);
    EXPECT_FALSE(list.AddDistinct(2));  // no change, no save
    list.Clear();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Ints>>{{"logged", {1, 2}}, {"logged", {}}}));
}

// One bad element empties the whole list: neither 1 and 3 nor the default 9 survive. The next Add
// then builds on the empty list and replaces the bad text.
TEST_F(StoredIntListTest, AStoredTextThatDoesNotParseReadsAsAnEmptyList) {
    eng::PlayerPrefs::SetString("logged", "1,x,3");
    PlayerPrefListInt list("logged", {9});
    EXPECT_TRUE(list.Current().empty());
    EXPECT_TRUE(eng::Log::Contains("Parse err"));
    list.Add(4);
    EXPECT_EQ(list.Current(), Ints{4});
}

// ---- remote-mirrored arrays ----

TEST_F(StoredIntListTest, ASuccessfulFetchMirrorsTheArrayIntoTheStoreUnderItsOwnKey) {
    PlayerPrefRemoteArrayInt array("log_paid_ad_array", {0});
    EXPECT_EQ(array.Value(), Ints{0});
    Start({});
    EXPECT_EQ(array.Value(), Ints{0});  // fetching
    service->Succeed({{"log_paid_ad_array", "5,10"}});
    EXPECT_EQ(array.Value(), (Ints{5, 10}));
    EXPECT_EQ(eng::PlayerPrefs::GetString("log_paid_ad_array", "-"), "5,10");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_log_paid_ad_array"));

    // A later run, before its fetch: the mirrored array stays in force.
    NewRun();
    EXPECT_EQ(array.Value(), (Ints{5, 10}));
    Start({});
    service->Fail();  // not mirrored after a failure
    // Puts a value straight into the active set, without a fetch. It would be read if the failed
    // status did not keep the array on its stored copy.
    service->active["log_paid_ad_array"] = "7";
    EXPECT_EQ(array.Value(), (Ints{5, 10}));
}

TEST_F(StoredIntListTest, AnEmptyRemoteTextKeepsTheStoredArrayAndABadOneReadsEmpty) {
    PlayerPrefRemoteArrayInt array(RemoteConfigKey::complete_level_logs, {1, 2});
    Start({});
    service->Succeed({{"complete_level_logs", ""}});
    EXPECT_EQ(array.Value(), (Ints{1, 2}));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("complete_level_logs"));

    // The fetch has already succeeded, so the changed active text is picked up at the next read.
    // It is mirrored as it stands although it does not parse, and replaces what the key held.
    service->active["complete_level_logs"] = "1,[2-3]";
    EXPECT_TRUE(array.Value().empty());
    EXPECT_EQ(eng::PlayerPrefs::GetString("complete_level_logs", "-"), "1,[2-3]");
}

// No fetch is started, so Value gives the arrays as they are declared in code.
TEST_F(StoredIntListTest, TheDefaultSettingsDeclareTheThreeMilestoneArrays) {
    FirebaseDefaultSettings settings;
    const Ints starts{1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(settings.LogLevelStart().Key(), "log_level_start_array");
    EXPECT_EQ(settings.LogLevelStart().Value(), starts);
    EXPECT_EQ(settings.LogInterstitialAdsStart().Key(), "log_interstitial_ads_start_array");
    EXPECT_EQ(settings.LogInterstitialAdsStart().Value(), starts);
    EXPECT_EQ(settings.LogPaidAd().Key(), "log_paid_ad_array");
    EXPECT_EQ(settings.LogPaidAd().Value(), Ints{0});
}

TEST_F(StoredIntListTest, AttributionKeepsTheEventsItIsGivenInOrder) {
    VeltraAppsFlyer::SendEvent("first", {{"value", "1.5"}});
    // An event sent without values is recorded with an empty map, not left out.
    VeltraAppsFlyer::SendEvent("LaunchApp");
    ASSERT_EQ(VeltraAppsFlyer::SentEvents().size(), 2u);
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[0],
              (VeltraAppsFlyer::SentEvent{"first", VeltraAppsFlyer::EventValues{{"value", "1.5"}}}));
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[1], (VeltraAppsFlyer::SentEvent{"LaunchApp", {}}));
    EXPECT_EQ(VeltraAppsFlyer().ServiceType(), VeltraServiceType::AppsFlyerService);
}

}  // namespace

/*
 * Checks which value a remote config read gives, from the defaults listed in the config asset
 * through to fetched values cached in the preferences. Most tests build entries, pass them to
 * Start, then look at what the fake service was given and what the getters answer; Succeed then
 * plays a finished fetch, after which the cached copies can be checked. The later tests load the
 * SDK's own defaults asset and compare its entries with expected values. The reads go through the
 * one static remote object, so entries and fetched values are shared state that a test must set up
 * through the fixture before it reads.
 */
#include <map>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <variant>

#include "RemoteConfigFixture.h"
#include "engine/content/Resources.h"

using namespace Veltra;
using Veltra::Testing::BoolEntry;
using Veltra::Testing::Entry;
using Veltra::Testing::FloatEntry;
using Veltra::Testing::IntEntry;
using Veltra::Testing::StringEntry;

namespace {

// Returns a reference to the static object, so changes made through it, such as clearing
// defaultConfigs, act on the instance that the getters use.
VeltraFirebaseRemoteConfig& R() { return VeltraFirebase::remote; }

std::shared_ptr<const eng::TextAsset> Text(std::string text) {
    return std::make_shared<const eng::TextAsset>(eng::TextAsset{"asset", std::move(text)});
}

class RemoteDefaultsTest : public Veltra::Testing::RemoteConfigTest {};

TEST_F(RemoteDefaultsTest, TheInAppDefaultsAreTheAssetDefaultsInTheirTypesNeverTheCachedCopies) {
    // Stored before Start and different from the entry's 30, so a default wrongly taken from the
    // cache would show up as 45.
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    auto json = Entry("table", DataType::Json);
    json.jsonTextAsset = Text(R"({"data":{"1":2}})");
    Start({IntEntry("gap", 30), FloatEntry("ratio", 0.5f), BoolEntry("flag", true), StringEntry("name", "alpha"),
           json});
    ASSERT_EQ(service->defaultsInstalled, 1);
    const auto& d = service->defaults;
    EXPECT_EQ(d.size(), 5u);
    // The expected values are built from typed operands, so the check covers the kind of value as
    // well as its amount: a whole number goes in as int64_t, and a JSON entry goes in as its
    // unparsed text.
    EXPECT_EQ(d.at("gap"), svc::DefaultValue{int64_t{30}});
    EXPECT_EQ(d.at("ratio"), svc::DefaultValue{0.5f});
    EXPECT_EQ(d.at("flag"), svc::DefaultValue{true});
    EXPECT_EQ(d.at("name"), svc::DefaultValue{std::string("alpha")});
    EXPECT_EQ(d.at("table"), svc::DefaultValue{std::string(R"({"data":{"1":2}})")});
    // Initialize starts the first fetch, asking the server every time.
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetching);
    // One element means exactly one fetch was started, and its expiration of 0 rules out an answer
    // from the service's own cache.
    EXPECT_EQ(service->cacheExpirations, std::vector<double>{0});
}

TEST_F(RemoteDefaultsTest, TheFirstEntryOfAKeyWinsAndTheDuplicateIsReported) {
    Start({IntEntry("gap", 30), StringEntry("name", "a"), IntEntry("gap", 99)});
    // The reported position is the zero-based index in the list, so the third entry is number 2.
    EXPECT_TRUE(eng::Log::Contains("duplicate key gap at 2"));
    EXPECT_EQ(service->defaults.at("gap"), svc::DefaultValue{int64_t{30}});
    EXPECT_EQ(R().GetDefault("gap")->defaultInt, 30);
    // The entry's default beats the one the caller passes: 30 comes back, not 7.
    EXPECT_EQ(R().GetRemoteInt("gap", 7), 30);
}

TEST_F(RemoteDefaultsTest, AJsonEntryWithoutItsTextIsLeftOutYetStillFoundByItsKeyText) {
    auto bare = Entry("bare", DataType::Json);
    // Without a jsonTextAsset this text is not handed to the service, but GetRemoteString can
    // still answer it.
    bare.defaultString = "[1]";
    auto full = Entry("full", DataType::Json);
    // The text asset takes precedence over defaultString when both are set, so this text must not
    // appear anywhere.
    full.defaultString = "ignored";
    full.jsonTextAsset = Text("[2,3]");
    Start({bare, full});
    EXPECT_FALSE(service->defaults.contains("bare"));
    EXPECT_EQ(service->defaults.at("full"), svc::DefaultValue{std::string("[2,3]")});
    EXPECT_EQ(R().GetRemoteString("bare", "x"), "[1]");
    EXPECT_EQ(R().GetRemoteString("full", "x"), "[2,3]");

    // No copy for the bare entry even after a success.
    service->Succeed({{"bare", "[9]"}, {"full", "[8]"}});
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_bare"));
    EXPECT_EQ(eng::PlayerPrefs::GetString("remote_value_full", ""), "[8]");
}

TEST_F(RemoteDefaultsTest, AnEntryNamedByAKeyNameIsFoundByThatNameAndTheFallbackComparesOnlyTheKeyText) {
    RemoteConfigDefaultByString byName;
    byName.keyEnum = RemoteConfigKey::inter_ads_cache;
    byName.key = "some_text";  // not consulted: customKey is false
    byName.dataType = DataType::Int;
    byName.defaultInt = 4;
    Start({byName});
    // GetDefault takes either a key name or a text. With customKey false, the entry's own key is
    // the spelled-out name of keyEnum, which is also what the service receives.
    const BaseRemoteConfigDefault* byKeyName = R().GetDefault(RemoteConfigKey::inter_ads_cache);
    ASSERT_NE(byKeyName, nullptr);
    EXPECT_EQ(byKeyName->GetKey(), "inter_ads_cache");
    EXPECT_EQ(byKeyName->defaultInt, 4);
    EXPECT_EQ(R().GetRemoteInt("inter_ads_cache", 1), 4);
    EXPECT_TRUE(service->defaults.contains("inter_ads_cache"));
    // The second step finds the entry by its key text too.
    EXPECT_EQ(R().GetDefault("some_text"), &R().defaultConfigs[0]);
    EXPECT_EQ(R().GetRemoteInt("some_text", 1), 4);
    EXPECT_EQ(R().GetDefault("nothing"), nullptr);
}

TEST_F(RemoteDefaultsTest, TheKeptLookUpsSurviveAnyChangeOfThePublicList) {
    Start({IntEntry("gap", 30), StringEntry("name", "a")});
    ASSERT_EQ(R().GetRemoteInt("gap", 1), 30);  // the look-ups are built
    // The public list is replaced and grown past its capacity: every entry
    // the look-ups were built from is gone.
    R().defaultConfigs.clear();
    R().defaultConfigs.shrink_to_fit();
    // None of the new keys is "gap" or "name", so the answers below cannot come from the public
    // list. They have to come from storage that the look-ups own, and a look-up holding pointers
    // into the old list would dangle here.
    for (int i = 0; i < 64; ++i) R().defaultConfigs.push_back(IntEntry("other" + std::to_string(i), i));
    EXPECT_EQ(R().GetRemoteInt("gap", 1), 30);
    EXPECT_EQ(R().GetRemoteString("name", "z"), "a");
    ASSERT_NE(R().GetDefault("gap"), nullptr);
    EXPECT_EQ(R().GetDefault("gap")->defaultInt, 30);
    // A fetch still caches the listed keys.
    service->Succeed({{"gap", "31"}, {"name", "b"}});
    // The fetched text "31" is stored as an int, because the type is taken from the kept entry
    // even though the public list no longer has it.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", 0), 31);
    EXPECT_EQ(eng::PlayerPrefs::GetString("remote_value_name", ""), "b");
}

TEST_F(RemoteDefaultsTest, AnUnknownDataTypeIsReportedAndSkippedNotFatal) {
    // The cast makes a value outside the named types, as a damaged asset might. The valid entry
    // after it checks that one bad entry does not stop the loop, either when defaults are
    // installed or when a fetch is cached.
    auto odd = Entry("odd", static_cast<DataType>(9));
    Start({odd, IntEntry("gap", 30)});
    EXPECT_TRUE(eng::Log::Contains("odd has the unknown data type 9"));
    EXPECT_FALSE(service->defaults.contains("odd"));
    service->Succeed({{"odd", "1"}, {"gap", "31"}});
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_odd"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", 0), 31);
}

TEST(RemoteConfigDefaultByKeyTest, EachConstructorSetsTheTypeAndItsDefault) {
    RemoteConfigDefaultByKey i(RemoteConfigKey::inter_ads_cache, 3);
    // A string literal converts to bool more readily than to std::string, so overload resolution
    // could pick the Boolean constructor here. The dataType check below catches that.
    RemoteConfigDefaultByKey s(RemoteConfigKey::priority_mediation, "Max");
    RemoteConfigDefaultByKey b(RemoteConfigKey::log_ads_state, true);
    RemoteConfigDefaultByKey f(RemoteConfigKey::time_show_loading_ads, 1.5f);
    EXPECT_EQ(i.dataType, DataType::Int);
    EXPECT_EQ(i.defaultInt, 3);
    EXPECT_EQ(s.dataType, DataType::String);
    EXPECT_EQ(s.defaultString, "Max");
    EXPECT_EQ(b.dataType, DataType::Boolean);
    EXPECT_TRUE(b.defaultBoolean);
    EXPECT_EQ(f.dataType, DataType::Float);
    EXPECT_EQ(f.defaultFloat, 1.5f);
    EXPECT_TRUE(i.active && s.active && b.active && f.active);
    EXPECT_EQ(s.GetKey(), "priority_mediation");
    // The preference key is the entry's key behind the prefix "remote_value_". Cached values on
    // devices are found by this text, so changing it would orphan them.
    EXPECT_EQ(s.PlayerPrefKey(), "remote_value_priority_mediation");
}

TEST_F(RemoteDefaultsTest, TheCachedCopyIsReadOnlyInTheEntrysOwnType) {
    auto gap = IntEntry("gap", 30);
    eng::PlayerPrefs::SetString("remote_value_gap", "45");  // another type
    // The argument true asks for the cached copy first. The copy here is a string, and it is not
    // parsed: the int read misses it and falls back to the asset's 30.
    EXPECT_EQ(gap.GetDefaultInt(true), 30);
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    EXPECT_EQ(gap.GetDefaultInt(true), 45);
    EXPECT_EQ(gap.GetDefaultInt(false), 30);

    auto flag = BoolEntry("flag", false);
    // A Boolean is cached as an int, and a nonzero value such as 5 reads as true.
    eng::PlayerPrefs::SetInt("remote_value_flag", 5);
    EXPECT_TRUE(flag.GetDefaultBoolean(true));
    EXPECT_FALSE(flag.GetDefaultBoolean(false));

    auto json = Entry("table", DataType::Json);
    json.defaultString = "plain";
    // Three sources are added one by one, each outranking the one before: defaultString, then the
    // text asset, then the cached copy, which counts only when the argument is true.
    EXPECT_EQ(json.GetDefaultString(false), "plain");
    json.jsonTextAsset = Text("[1]");
    EXPECT_EQ(json.GetDefaultString(false), "[1]");
    eng::PlayerPrefs::SetString("remote_value_table", "[2]");
    EXPECT_EQ(json.GetDefaultString(true), "[2]");
}

TEST_F(RemoteDefaultsTest, EntriesAreReadFromTheAssetsJson) {
    // Key names and data types may be given by name or by number: dataType 1 is Int and keyEnum 7
    // is inter_ads_cache. The last three elements are each wrong in a different way, to show that
    // reading goes on past them.
    auto config = VeltraFirebaseConfig::FromJson(*eng::ParseJson(R"({
        "completeLevelsLogs": "1,[5-6]", "sessionTime": 12,
        "defaultConfigs": [
            {"keyEnum": "priority_mediation", "dataType": "String", "defaultString": "Max"},
            {"key": "gap", "customKey": true, "dataType": 1, "defaultInt": 30, "active": false},
            {"keyEnum": 7, "dataType": "Boolean", "defaultBoolean": true},
            {"key": "ratio", "customKey": true, "dataType": "Float", "defaultFloat": "wrong"},
            {"keyEnum": "no_such_key", "dataType": "Sideways"},
            "not an entry"
        ]})"));
    EXPECT_EQ(config.completeLevelsLogs, "1,[5-6]");
    EXPECT_EQ(config.sessionTime, 12);
    // Even the element that is not an object keeps a place in the list, so the indexes in the log
    // messages match the positions in the JSON.
    ASSERT_EQ(config.defaultConfigs.size(), 6u);
    EXPECT_EQ(config.defaultConfigs[0].GetKey(), "priority_mediation");
    EXPECT_EQ(config.defaultConfigs[0].defaultString, "Max");
    EXPECT_EQ(config.defaultConfigs[1].GetKey(), "gap");
    EXPECT_EQ(config.defaultConfigs[1].dataType, DataType::Int);
    EXPECT_FALSE(config.defaultConfigs[1].active);
    EXPECT_EQ(config.defaultConfigs[2].GetKey(), "inter_ads_cache");
    // A value of the wrong kind is reported and the field keeps 0, while the rest of the entry is
    // still read.
    EXPECT_EQ(config.defaultConfigs[3].defaultFloat, 0.0f);
    EXPECT_TRUE(eng::Log::Contains("defaultConfigs[3].defaultFloat has the wrong kind"));
    EXPECT_TRUE(eng::Log::Contains("defaultConfigs[4].keyEnum names no key"));
    EXPECT_TRUE(eng::Log::Contains("defaultConfigs[4].dataType names no type"));
    EXPECT_TRUE(eng::Log::Contains("defaultConfigs[5] is not an object"));
}

TEST_F(RemoteDefaultsTest, WithoutAConfigOnTheServiceTheContentStoresAssetIsTaken) {
    // Calls Initialize directly instead of Start, so firebase.config stays unset and the asset has
    // to be fetched from the content store.
    remote().Initialize(firebase);  // firebase.config unset
    EXPECT_FALSE(R().defaultConfigs.empty());
    EXPECT_NE(R().GetDefault("add_time_booster"), nullptr);
}

TEST_F(RemoteDefaultsTest, TheMilestoneListsReadTheRemoteTextWithTheAssetTextAsDefault) {
    VeltraFirebaseConfig config;
    config.completeLevelsLogs = "1,[3-5]";
    config.completeRewardAdsLogs = "";
    config.paidAdImpressionLogs = "[10-30%10]";
    config.levelsLogAfIaaIap = "7";
    // Read before Start, so there is no remote text and the config's own text is parsed. Brackets
    // give an inclusive range: "1,[3-5]" becomes 1, 3, 4, 5, and "[10-30%10]" becomes 10, 20, 30.
    // An empty text gives an empty list, not an error.
    EXPECT_EQ(config.CompleteLevelsLog(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_TRUE(config.CompleteRewardAdsLog().empty());
    EXPECT_EQ(config.PaidAdImpressionLog(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(config.LevelLogAfIaaIaa(), (std::vector<int>{7}));

    // Started without entries, so no installed default can stand in for the config's text. The
    // local config is not passed in either: its methods reach the fetched values through the
    // static remote object.
    Start({});
    service->Succeed({{"complete_level_logs", "2,4"}, {"complete_rw_ads_logs", "[1-2]"}});
    EXPECT_EQ(config.CompleteLevelsLog(), (std::vector<int>{2, 4}));
    EXPECT_EQ(config.CompleteRewardAdsLog(), (std::vector<int>{1, 2}));
    // The fetch brought nothing for this list, so it still answers from its own text, "7".
    EXPECT_EQ(config.LevelLogAfIaaIaa(), (std::vector<int>{7}));
}

// ---- the SDK's defaults asset ----

class DefaultsAssetTest : public Veltra::Testing::RemoteConfigTest {
protected:
    // The base SetUp has to run first, since it prepares the state the load relies on. A failed
    // ASSERT here keeps the test body from running, so the tests can use the asset without a null
    // check.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        asset = VeltraFirebaseConfig::Load();
        ASSERT_NE(asset, nullptr);
    }
    // Const because it is the loaded asset; tests that need a config to hand to the service copy
    // it first.
    std::shared_ptr<const VeltraFirebaseConfig> asset;
};

TEST_F(DefaultsAssetTest, ListsEveryKeyNameOnceAndReadsWithoutAComplaint) {
    std::set<std::string> keys;
    // insert() reports false in .second when the key is already there, which is how a duplicate is
    // found.
    for (const auto& e : asset->defaultConfigs) EXPECT_TRUE(keys.insert(e.GetKey()).second) << e.GetKey();
    // Walks the enum upward from 1 and stops where ToString gives back the bare number, which
    // marks a value without a name. This relies on the names being numbered without gaps: a hole
    // would end the walk early and leave later names untested.
    for (int i = 1;; ++i) {
        std::string name = ToString(static_cast<RemoteConfigKey>(i));
        if (name == std::to_string(i)) break;
        EXPECT_TRUE(keys.contains(name)) << name;
    }
    EXPECT_FALSE(keys.contains("None"));
    // Any captured line fails the test, because reading the SDK's own asset should raise no
    // warning. Each line is added as a separate failure so that all of them are shown.
    for (const auto& l : eng::Log::Captured()) ADD_FAILURE() << l.text;
    EXPECT_EQ(asset->sessionTime, 30);
}

struct AssetDefaultCase {
    const char* key;
    DataType type;
    // Kept as text so that one table can hold every type; the test turns the typed answer into
    // text before comparing.
    std::string expected;  // the value a fresh install answers
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it, a failing case would be printed as raw bytes instead of by its key.
inline void PrintTo(const AssetDefaultCase& c, std::ostream* os) { *os << c.key; }

class DefaultsAssetValueTest : public DefaultsAssetTest, public ::testing::WithParamInterface<AssetDefaultCase> {};

// The asset's default wins over a caller's, so it must be the value every
// caller gives.
TEST_P(DefaultsAssetValueTest, AFreshInstallAnswersTheCallersDocumentedDefault) {
    const auto& c = GetParam();
    // A copy, because the loaded asset is const and shared.
    auto config = std::make_shared<VeltraFirebaseConfig>(*asset);
    firebase.config = config;
    remote().Initialize(firebase);
    const BaseRemoteConfigDefault* entry = R().GetDefault(c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(entry->dataType, c.type) << c.key;
    std::string answer;
    // Each read passes a caller's default that differs from the expected value: -12345, the
    // opposite Boolean, or "<caller>". If the entry were not used, that default would come back
    // and the comparison would fail. A Float row would need six decimals, as std::to_string writes
    // 0.5 as "0.500000".
    switch (c.type) {
        case DataType::Int: answer = std::to_string(R().GetRemoteInt(c.key, -12345)); break;
        case DataType::Boolean: answer = R().GetRemoteBool(c.key, !(c.expected == "true")) ? "true" : "false"; break;
        case DataType::Float: answer = std::to_string(R().GetRemoteFloat(c.key, -12345)); break;
        default: answer = R().GetRemoteString(c.key, "<caller>"); break;
    }
    EXPECT_EQ(answer, c.expected) << c.key;
}

// Each row is a key, its type and the answer before any fetch. Changing a default in the asset
// means changing its row here as well as the default that callers pass. The milestone lists have
// no rows, because the test below compares them with the asset's own fields.
INSTANTIATE_TEST_SUITE_P(
    Keys, DefaultsAssetValueTest,
    ::testing::Values(
        AssetDefaultCase{"add_time_booster", DataType::Int, "30"},
        AssetDefaultCase{"winstreak_time_stages", DataType::String, "10,15,20"},
        AssetDefaultCase{"number_ticker_needed_to_revive", DataType::Int, "200"},
        AssetDefaultCase{"add_time_revive", DataType::Int, "30"},
        AssetDefaultCase{"number_ticker_needed_to_skiplevel", DataType::Int, "200"},
        AssetDefaultCase{"adbreak_sticker", DataType::Int, "1"},
        AssetDefaultCase{"adbreak_sticker_reward", DataType::Int, "3"},
        AssetDefaultCase{"show_spin_first_open", DataType::Boolean, "true"},
        AssetDefaultCase{"win_reward_sticker", DataType::Int, "30"},
        AssetDefaultCase{"level_unlock_winstreak", DataType::Int, "5"},
        AssetDefaultCase{"remote_unlock_level", DataType::Int, "0"},
        AssetDefaultCase{"level_start_inter", DataType::Boolean, "false"},
        AssetDefaultCase{"start_level_show_interstitial", DataType::Int, "3"},
        AssetDefaultCase{"interstitial_time_gap", DataType::Int, "30"},
        AssetDefaultCase{"time_game_play", DataType::String, ""},
        AssetDefaultCase{"level_time_play_show_ad_break", DataType::String, ""},
        AssetDefaultCase{"ablv1", DataType::Int, "0"},
        AssetDefaultCase{"tracking_user_value_level_threshold", DataType::Int, "36"},
        AssetDefaultCase{"tracking_user_value_eCPM_threshold", DataType::Int, "10"},
        AssetDefaultCase{"tracking_user_value_log_interval", DataType::Int, "10"},
        AssetDefaultCase{"kelpa_watch_ads", DataType::String, "[5,10,15]"},
        AssetDefaultCase{"kelpa_watch_rwd_ads", DataType::String, "[5,10,15]"},
        AssetDefaultCase{"log_ads_state", DataType::Boolean, "false"},
        AssetDefaultCase{"turn_off_focus_ads", DataType::Boolean, "false"},
        AssetDefaultCase{"seconds_to_dispose_ads", DataType::Int, "999999"},
        AssetDefaultCase{"min_seconds_out_focus", DataType::Int, "10"},
        AssetDefaultCase{"max_seconds_out_focus", DataType::Int, "3600"},
        AssetDefaultCase{"time_gap_interstitial_onfocus", DataType::Int, "30"},
        AssetDefaultCase{"show_app_open_fallback", DataType::Boolean, "false"},
        AssetDefaultCase{"admob_preload_enabled", DataType::Boolean, "true"},
        // Read as tables or names: the empty text leaves each caller's default.
        AssetDefaultCase{"priority_mediation", DataType::String, ""},
        AssetDefaultCase{"mediation_placement", DataType::String, ""},
        AssetDefaultCase{"load_native_advanced_ads_segment", DataType::String, ""}));

TEST_F(DefaultsAssetTest, TheMilestoneListKeysDefaultToTheAssetsOwnTexts) {
    auto config = std::make_shared<VeltraFirebaseConfig>(*asset);
    firebase.config = config;
    remote().Initialize(firebase);
    // Guards the comparison that follows, which would also hold if both sides were empty.
    EXPECT_FALSE(asset->completeLevelsLogs.empty());
    // Each milestone text exists twice in the asset, as a field and as the default of an entry.
    // The caller's "x" must lose, and the two copies must agree, or the lists would change
    // depending on which one is read.
    EXPECT_EQ(R().GetRemoteString("complete_level_logs", "x"), asset->completeLevelsLogs);
    EXPECT_EQ(R().GetRemoteString("complete_rw_ads_logs", "x"), asset->completeRewardAdsLogs);
    EXPECT_EQ(R().GetRemoteString("paid_ad_impression_logs", "x"), asset->paidAdImpressionLogs);
    EXPECT_EQ(R().GetRemoteString("levels_log_iaa_iap", "x"), asset->levelsLogAfIaaIap);
    // Goes through the remote read and the parser, so it also shows that the text yields at least
    // one level.
    EXPECT_FALSE(asset->CompleteLevelsLog().empty());
}

}  // namespace

/*
 * Pins down how the typed wrappers over PlayerPrefs read, cache and write their keys, and how an
 * int dictionary is saved as JSON. The wrappers differ on purpose-relevant points: the int wrapper
 * caches its first read and announces each write, the long and float ones write only a change, and
 * the string one goes to the store at each read. Tests therefore often write through one object
 * and read through a new one, so that the answer comes from the store. The fixture gives each test
 * an empty store and resets the static fetch status afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"
#include "sdk/settings/IntegerSerializableDictionary2.h"
#include "sdk/settings/PlayerPrefFloat.h"
#include "sdk/settings/PlayerPrefInt.h"
#include "sdk/settings/PlayerPrefLong.h"
#include "sdk/settings/PlayerPrefRemote.h"
#include "sdk/settings/PlayerPrefString.h"
#include "sdk/settings/RemoteConfigManual.h"
#include "support/ConsoleCapture.h"

using namespace Veltra;
using eng::PlayerPrefs;

namespace {

// A fresh in-memory store and a captured console for each test.
class PersistentKeys : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    // FetchStatus is static, so a status set by one test would otherwise decide where the next
    // test's remote wrappers look.
    void TearDown() override { VeltraFirebaseRemoteConfig::FetchStatus = ConfigFetchStatus::NotStarted; }
    eng::test::ConsoleCapture console;
};

// Records the change callbacks of a PlayerPrefInt.
struct IntWrites {
    std::vector<int> own;
    std::vector<std::pair<std::string, int>> any;
    // Identifies the handler on the static event, so the destructor can remove that one and leave
    // others alone.
    eng::EventToken token = 0;
    explicit IntWrites(PlayerPrefInt& pref) {
        pref.OnChanged += [this](int v) { own.push_back(v); };
        token = PlayerPrefInt::OnChangedValue += [this](const std::string& k, int v) { any.emplace_back(k, v); };
    }
    // Only the static handler is removed. The one on the object's own event stays, so the pref
    // must not be written once the recorder is gone; declaring the recorder after the pref ensures
    // that it goes first.
    ~IntWrites() { PlayerPrefInt::OnChangedValue -= token; }
};

using PlayerPrefIntTest = PersistentKeys;

// The cache belongs to the object, not to the key. Two live objects of one key can therefore
// disagree, and the one that read first keeps its 3 while the store holds 9.
TEST_F(PlayerPrefIntTest, FirstReadComesFromTheStoreThenFromTheCache) {
    PlayerPrefInt absent("absent", 7);
    EXPECT_EQ(absent.Value(), 7);

    PlayerPrefs::SetInt("count", 3);
    PlayerPrefInt count("count", 7);
    EXPECT_EQ(count.Value(), 3);

    PlayerPrefInt other("count", 0);
    other.SetValue(9);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 9);
    EXPECT_EQ(count.Value(), 3);  // cached: the other object's write is not seen
}

// Writing the same 4 twice is stored and announced twice, so a listener cannot take a call as
// proof of a change.
TEST_F(PlayerPrefIntTest, EveryWriteStoresAndRaisesBothCallbacks) {
    PlayerPrefInt pref("score", 0);
    IntWrites writes(pref);
    pref.SetValue(4);
    pref.SetValue(4);
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 4);
    EXPECT_EQ(pref.Value(), 4);
    EXPECT_EQ(writes.own, (std::vector<int>{4, 4}));
    EXPECT_EQ(writes.any, (std::vector<std::pair<std::string, int>>{{"score", 4}, {"score", 4}}));
}

// Any value other than 0 counts as true here: the stored 5 is left as it is and not normalised to
// 1. Only a step from true to false, or back, writes 0 or 1 and raises the callbacks.
TEST_F(PlayerPrefIntTest, BoolValueWritesOnlyAChangeOfTruth) {
    PlayerPrefs::SetInt("flag", 5);
    PlayerPrefInt pref("flag", 0);
    IntWrites writes(pref);
    EXPECT_TRUE(pref.BoolValue());
    pref.SetBoolValue(true);  // 5 is already true
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 5);
    EXPECT_TRUE(writes.own.empty());

    pref.SetBoolValue(false);
    pref.SetBoolValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 0);
    EXPECT_EQ(writes.own, (std::vector<int>{0}));
    EXPECT_EQ(writes.any.size(), 1u);
    pref.SetBoolValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    EXPECT_TRUE(pref.BoolValue());
}

using PlayerPrefLongTest = PersistentKeys;

// The values cover one that needs more than 32 bits, a negative one and both ends of the range. A
// new reader is built for each, so the number is parsed from the stored text and not taken from
// the writer.
TEST_F(PlayerPrefLongTest, RoundTripsThroughDecimalText) {
    const std::vector<int64_t> values{int64_t{1} << 40, -5, std::numeric_limits<int64_t>::max(),
                                      std::numeric_limits<int64_t>::min()};
    for (int64_t v : values) {
        PlayerPrefLong writer("big", 0);
        writer.SetValue(v);
        EXPECT_EQ(PlayerPrefs::GetString("big"), std::to_string(v));
        PlayerPrefLong reader("big", 0);
        EXPECT_EQ(reader.Value(), v);
    }
    EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(PlayerPrefLongTest, WritesOnlyAChangedValue) {
    PlayerPrefLong pref("ms", 10);
    std::vector<int64_t> changes;
    pref.OnChanged += [&](int64_t v) { changes.push_back(v); };
    // Equals the default that an absent key reads as, so it is no change and the key stays absent.
    pref.SetValue(10);
    EXPECT_FALSE(PlayerPrefs::HasKey("ms"));
    pref.SetValue(11);
    pref.SetValue(11);
    EXPECT_EQ(changes, (std::vector<int64_t>{11}));
    EXPECT_EQ(PlayerPrefs::GetString("ms"), "11");
}

// An empty text is treated like an absent key, without the error that PlayerPrefLongCorrupt
// expects for unreadable text.
TEST_F(PlayerPrefLongTest, AbsentOrEmptyTextReadsTheDefault) {
    EXPECT_EQ(PlayerPrefLong("none").Value(), 0);
    EXPECT_EQ(PlayerPrefLong("none", 42).Value(), 42);
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(PlayerPrefLong("empty", 42).Value(), 42);
    EXPECT_TRUE(eng::Log::Captured().empty());
}

class PlayerPrefLongCorrupt : public PersistentKeys, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlayerPrefLongCorrupt, ReadsTheDefaultAndReportsIt) {
    PlayerPrefs::SetString("stamp", GetParam());
    PlayerPrefLong pref("stamp", 77);
    EXPECT_EQ(pref.Value(), 77);
    ASSERT_EQ(eng::Log::Captured().size(), 1u);
    EXPECT_EQ(eng::Log::Captured()[0].level, eng::LogLevel::Error);
    // The message has to name the key, as the default alone would not show which entry is damaged.
    EXPECT_TRUE(eng::Log::Contains("stamp"));
    // The text stays until a write replaces it.
    EXPECT_EQ(PlayerPrefs::GetString("stamp"), GetParam());
    // Has to differ from 77, the value now held: an equal one would be no change and the damaged
    // text would stay.
    pref.SetValue(78);
    EXPECT_EQ(PlayerPrefs::GetString("stamp"), "78");
}

// The whole text must be one number, so "12x" is not read as 12 nor "1 2" as 1. The long number is
// one more than the largest int64_t.
INSTANTIATE_TEST_SUITE_P(Texts, PlayerPrefLongCorrupt,
                         ::testing::Values("abc", "12x", "1.5", "9223372036854775808", "-", " ", "1 2"));

using PlayerPrefFloatTest = PersistentKeys;

TEST_F(PlayerPrefFloatTest, RoundTripsAndIgnoresApproximatelyEqualWrites) {
    PlayerPrefFloat writer("vol", 1.0f);
    std::vector<float> changes;
    writer.OnChanged += [&](float v) { changes.push_back(v); };
    // About one float step above 1.0. The comparison is approximate, so neither the store nor the
    // callback sees it.
    writer.SetValue(1.0000001f);  // approximately the held 1.0
    EXPECT_FALSE(PlayerPrefs::HasKey("vol"));
    writer.SetValue(0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f}));
    EXPECT_EQ(PlayerPrefFloat("vol", 1.0f).Value(), 0.25f);
    // The number 35000000 fits a float exactly, so equality is a fair check of a large negative
    // value.
    writer.SetValue(-3.5e7f);
    EXPECT_EQ(PlayerPrefFloat("vol").Value(), -3.5e7f);
}

// The stored text "0.75" is not converted: an entry of another type counts as no float at all.
TEST_F(PlayerPrefFloatTest, AbsentOrOtherTypeReadsTheDefault) {
    EXPECT_EQ(PlayerPrefFloat("none", 2.5f).Value(), 2.5f);
    PlayerPrefs::SetString("text", "0.75");
    EXPECT_EQ(PlayerPrefFloat("text", 2.5f).Value(), 2.5f);
}

using PlayerPrefStringTest = PersistentKeys;

// Nothing is cached here: the text written straight into the store is seen by the same object at
// once, unlike with PlayerPrefInt.
TEST_F(PlayerPrefStringTest, ReadsTheStoreEveryTimeAndWritesOnlyADifference) {
    PlayerPrefString pref("name", "guest");
    EXPECT_EQ(pref.Value(), "guest");
    pref.SetValue("guest");  // the default over an absent key stores nothing
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::SetString("name", "ann");
    EXPECT_EQ(pref.Value(), "ann");
    pref.SetValue("bob");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "bob");
}

TEST_F(PlayerPrefStringTest, ExistNeedsANonEmptyTextAndClearDeletes) {
    PlayerPrefString pref("id", "");
    EXPECT_FALSE(pref.Exist());
    // The key is present but its text is empty, which Exist treats like an absent key. Clear,
    // below, removes the key itself.
    PlayerPrefs::SetString("id", "");
    EXPECT_FALSE(pref.Exist());
    pref.SetValue("x1");
    EXPECT_TRUE(pref.Exist());
    pref.Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("id"));
    EXPECT_FALSE(pref.Exist());
}

using RemoteMirroredTest = PersistentKeys;

// Each round sets the status by hand without delivering any remote value. Even Fetched must then
// fall through to the store, and to the default when the store has nothing.
TEST_F(RemoteMirroredTest, WithoutARemoteValueAnswersTheStoreOrTheDefaultWhateverTheFetchStatus) {
    for (auto status : {ConfigFetchStatus::NotStarted, ConfigFetchStatus::Fetching, ConfigFetchStatus::Fetched,
                        ConfigFetchStatus::FetchedFail}) {
        VeltraFirebaseRemoteConfig::FetchStatus = status;
        // The previous round left its four entries, which would hide the defaults checked first.
        PlayerPrefs::DeleteAll();
        EXPECT_EQ(PlayerPrefRemoteInt("gap", 30).Value(), 30);
        EXPECT_TRUE(PlayerPrefRemoteBool(RemoteConfigKey::auto_show_banner, true).Value());
        EXPECT_EQ(PlayerPrefRemoteFloat("rate", 0.5f).Value(), 0.5f);
        EXPECT_EQ(PlayerPrefRemoteString(RemoteConfigKey::priority_mediation, "Max").Value(), "Max");

        PlayerPrefs::SetInt("gap", 12);
        PlayerPrefs::SetInt("auto_show_banner", 0);
        PlayerPrefs::SetFloat("rate", 0.125f);
        PlayerPrefs::SetString("priority_mediation", "");
        EXPECT_EQ(PlayerPrefRemoteInt("gap", 30).Value(), 12);
        EXPECT_FALSE(PlayerPrefRemoteBool(RemoteConfigKey::auto_show_banner, true).Value());
        EXPECT_EQ(PlayerPrefRemoteFloat("rate", 0.5f).Value(), 0.125f);
        PlayerPrefRemoteString mediation(RemoteConfigKey::priority_mediation, "Max");
        // A stored empty text is an answer, so the default does not replace it;
        // DefaultValueWhenEmpty is the call that does.
        EXPECT_EQ(mediation.Value(), "");
        EXPECT_EQ(mediation.DefaultValueWhenEmpty(), "Max");
    }
}

TEST_F(RemoteMirroredTest, EnumerationKeysUseTheMemberName) {
    EXPECT_EQ(PlayerPrefRemoteInt(RemoteConfigKey::inter_ads_cache, 1).key, "inter_ads_cache");
    RemoteConfigManual<int> manual(RemoteConfigKey::seconds_to_dispose_ads, 45);
    EXPECT_EQ(manual.Value(), 45);
    RemoteConfigManual<std::string> text(RemoteConfigKey::mediation_placement, "{}");
    EXPECT_EQ(text.Value(), "{}");
}

using IntDictionaryTest = PersistentKeys;

TEST_F(IntDictionaryTest, ReadsWritesAndSummarises) {
    // The 4 comes back from Current below and the -1 is answered for keys that are not in the map.
    IntegerSerializableDictionary2 map(4, -1);
    EXPECT_EQ(map[3], -1);
    EXPECT_EQ(map.Max(), -1);
    EXPECT_FALSE(map.AnyValue());
    map.Set(3, 1);
    map.Set(7, 5);
    // Overwrites the value in place: key 3 keeps its position, so items becomes {2, 5} and stays
    // aligned with Keys.
    map.Set(3, 2);
    EXPECT_EQ(map[3], 2);
    EXPECT_EQ(map[7], 5);
    EXPECT_EQ(map.Keys(), (std::vector<int>{3, 7}));
    EXPECT_EQ(map.items, (std::vector<int>{2, 5}));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Sum(), 7);
    EXPECT_EQ(map.CountValue(), 7);
    EXPECT_TRUE(map.AnyValue());
    // Max is the greatest key, not the greatest value, which is 5. That it equals the Sum, 2 + 5,
    // is a coincidence of these numbers.
    EXPECT_EQ(map.Max(), 7);
    EXPECT_EQ(map.Current(), 4);
    EXPECT_TRUE(map.Exist(7));
    EXPECT_FALSE(map.Exist(8));

    // Clone takes over keys and values only. The current value, the default and the key start
    // afresh, so copy[99] is 0 where the original would answer -1.
    auto copy = map.Clone();
    EXPECT_EQ(copy.Keys(), map.Keys());
    EXPECT_EQ(copy.items, map.items);
    EXPECT_EQ(copy.Current(), 0);
    EXPECT_EQ(copy[99], 0);
    EXPECT_TRUE(copy.Key().empty());

    // Empties the entries but keeps the default, as the last read shows.
    map.ClearDict();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.Exist(3));
    EXPECT_EQ(map[3], -1);
}

TEST_F(IntDictionaryTest, SavesAsTwoArraysAndLoadsBack) {
    IntegerSerializableDictionary2 unnamed;
    unnamed.Set(1, 1);
    // Without a key there is nowhere to save, so the call leaves the store untouched.
    unnamed.Save();
    EXPECT_FALSE(PlayerPrefs::HasKey(""));

    // Nothing is stored yet, so the map is empty, but it remembers the key that the later Save
    // writes to.
    auto map = IntegerSerializableDictionary2::Load("counts");
    EXPECT_EQ(map.Key(), "counts");
    EXPECT_EQ(map.Count(), 0);
    map.Set(3, 1);
    map.Set(7, 5);
    map.Save();
    // Keys and items are paired by position, so both arrays have to keep the same order and
    // length.
    EXPECT_EQ(PlayerPrefs::GetString("counts"), R"({"keys":[3,7],"items":[1,5]})");

    auto loaded = IntegerSerializableDictionary2::Load("counts");
    EXPECT_EQ(loaded[3], 1);
    EXPECT_EQ(loaded[7], 5);
    EXPECT_EQ(loaded.Max(), 7);
}

// A text that cannot be parsed gives an empty map that still knows its key. With three keys and
// one item only the first pair is kept, so keys 2 and 3 are dropped instead of pointing past the
// items.
TEST_F(IntDictionaryTest, UnparsableOrMismatchedTextLoadsSafely) {
    PlayerPrefs::SetString("bad", "{not json");
    auto bad = IntegerSerializableDictionary2::Load("bad");
    EXPECT_EQ(bad.Count(), 0);
    EXPECT_EQ(bad.Key(), "bad");

    PlayerPrefs::SetString("odd", R"({"keys":[1,2,3],"items":[10]})");
    auto odd = IntegerSerializableDictionary2::Load("odd");
    EXPECT_EQ(odd.Keys(), (std::vector<int>{1}));
    EXPECT_EQ(odd[1], 10);
    EXPECT_EQ(odd[2], 0);
}

TEST_F(IntDictionaryTest, ValuesShortenedBehindTheMapAreReportedAndReadAsTheDefault) {
    IntegerSerializableDictionary2 map(0, -9);
    map.Set(1, 10);
    map.Set(2, 20);
    EXPECT_TRUE(map.Exist(1));
    EXPECT_TRUE(map.Exist(2));
    // Clears the public values behind the map's back: key 2 is still known, but its position no
    // longer exists in items.
    map.items.clear();
    // Drops what was captured so far, so the messages checked below come from the read of key 2.
    console.Restart();
    EXPECT_EQ(map[2], -9);
    EXPECT_TRUE(eng::Log::Contains("What the fuck 2"));
    EXPECT_TRUE(eng::Log::Contains("Key1"));
    EXPECT_TRUE(eng::Log::Contains("2/1"));
    // Writing a key whose value is gone has to make it readable again, not fail on the lost
    // position.
    map.Set(2, 21);
    EXPECT_EQ(map[2], 21);
}

}  // namespace

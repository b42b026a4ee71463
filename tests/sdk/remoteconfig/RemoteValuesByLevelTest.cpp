/*
 * Reads tables out of remote JSON texts by player level, by segment or by both, and decodes whole
 * lists, maps and records. Most tests hand the texts over through Remote, which starts the
 * configuration and completes its fetch, and then ask the one shared configuration object that
 * ByLevelRc returns. The short forms of the calls also depend on the stored level and segment, so
 * tests set UserData before they read. A level table that was read successfully is held for the
 * rest of the run, while by-segment texts are read anew; ByLevelRunTest shows the difference by
 * fetching a second time.
 */
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "RemoteConfigFixture.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

using namespace Veltra;
using Veltra::Testing::StringEntry;

namespace {

// Returns a reference to the shared object, not a copy, so reads see what the fixture's service
// has delivered.
VeltraFirebaseRemoteConfig& ByLevelRc() { return VeltraFirebase::remote; }

// A record read from remote JSON.
struct Unit {
    std::string id;
    // The value a record keeps when its JSON has no weight;
    // GetRemoteConfigDecodesListsMapsAndRecordsOrAnswersTheDefault relies on it being 1.
    int weight = 1;
};
VELTRA_JSON_RECORD(Unit, id, weight)

// The key's text arrives with a successful fetch.
class ByLevelTest : public Veltra::Testing::RemoteConfigTest {
protected:
    // The order matters: Start opens the fetch and Succeed answers it. A test that needs the time
    // before the fetch calls the two itself.
    void Remote(std::map<std::string, std::string> values) {
        Start({});
        service->Succeed(std::move(values));
    }
};

struct LevelCase {
    const char* table;
    int level;
    int expected;
};
inline void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.table << " level " << c.level; }

class ByLevelTableTest : public ByLevelTest, public ::testing::WithParamInterface<LevelCase> {};

// The default is -1, which no table here contains as a value, so a fallback cannot be mistaken for
// a table entry.
TEST_P(ByLevelTableTest, AnswersTheLastValueBeforeTheFirstLevelAboveThePlayers) {
    Remote({{"gap", GetParam().table}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", GetParam().level, -1), GetParam().expected)
        << GetParam().table << " level " << GetParam().level;
}

// For level 4 the walk takes 10 at key 1 and stops at key 5, which is above 4. Level 5 itself
// already gets 20, and past the last key the last value holds, so level 300 gets 30.
constexpr const char* kInOrder = R"({"data": {"1": 10, "5": 20, "20": 30}})";
// Members are walked in the order of the text, not sorted. Level 3 meets key 5 first and stops
// with nothing found; level 7 passes 5 and then 1, so the later 10 replaces the 20.
constexpr const char* kOutOfOrder = R"({"data": {"5": 20, "1": 10}})";

// Values are not bent to fit an int: 2.5 is not cut to 2, and 1e12, too large for 32 bits, is
// refused as well. In the last case both -3 and 2 are at or below level 2, so the later value 2 is
// the answer.
INSTANTIATE_TEST_SUITE_P(
    Tables, ByLevelTableTest,
    ::testing::Values(LevelCase{kInOrder, 1, 10}, LevelCase{kInOrder, 4, 10}, LevelCase{kInOrder, 5, 20},
                      LevelCase{kInOrder, 19, 20}, LevelCase{kInOrder, 20, 30}, LevelCase{kInOrder, 300, 30},
                      LevelCase{kInOrder, 0, -1},
                      // Out of order the walk stops at the first level above.
                      LevelCase{kOutOfOrder, 3, -1}, LevelCase{kOutOfOrder, 7, 10}, LevelCase{kOutOfOrder, 5, 10},
                      // Empty, missing or null data: nothing to answer.
                      LevelCase{R"({"data": {}})", 5, -1}, LevelCase{R"({})", 5, -1},
                      LevelCase{R"({"data": null})", 5, -1},
                      // A value of another type than the one asked for.
                      LevelCase{R"({"data": {"1": "ten"}})", 5, -1}, LevelCase{R"({"data": {"1": 2.5}})", 5, -1},
                      LevelCase{R"({"data": {"1": 1e12}})", 5, -1},
                      // Level keys with blanks and signs are numbers still.
                      LevelCase{R"({"data": {"-3": 1, " 2 ": 2}})", 2, 2}));

struct MalformedCase {
    bool bySegment;  // read as a table by segment and level, else by level
    const char* text;
};
// Cut to 80 characters because the deeply nested texts hold over 40000 brackets; substr accepts
// shorter texts as they are.
inline void PrintTo(const MalformedCase& c, std::ostream* os) { *os << std::string_view(c.text).substr(0, 80); }

class MalformedByLevelTest : public ByLevelTest, public ::testing::WithParamInterface<MalformedCase> {};

// The two reads pass different defaults, which shows that the fallback of the current call is
// answered and not one remembered from the first. The console line still appears once for both
// reads.
TEST_P(MalformedByLevelTest, TextNotOfTheShapeAnswersTheDefaultWithOneConsoleLine) {
    const auto& c = GetParam();
    Remote({{"gap", c.text}});
    auto read = [&](int fallback) {
        return c.bySegment ? ByLevelRc().GetValueByLevelSegment<int>("gap", "Organic", 5, fallback)
                           : ByLevelRc().GetValueByLevel<int>("gap", 5, fallback);
    };
    EXPECT_EQ(read(-1), -1) << c.text;
    EXPECT_EQ(read(-2), -2) << c.text;
    EXPECT_EQ(LinesContaining(c.bySegment ? "of gap is not a table by segment and level"
                                          : "of gap is not a table by level"),
              1u)
        << c.text;
}

// Values nested past the stack where a table copies them.
const std::string kDeepByLevel = R"({"data": {"1": )" + std::string(20000, '[') + std::string(20000, ']') + "}}";
// The by-level text wrapped as a segment's table, so both readers meet the same depth. Both
// strings have to be declared before the suite below and live as long as the program, since the
// cases keep bare pointers into them.
const std::string kDeepBySegment = R"({"Organic": )" + kDeepByLevel + "}";

// Unlike a wrong value type, a level key that is not an int, such as "one" or 99999999999, which
// is past 32 bits, makes the text malformed. In the case with two segments IAA is well formed, yet
// the text is reported because Organic, the segment asked for, is not a table.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedByLevelTest,
    ::testing::Values(MalformedCase{false, "not json"}, MalformedCase{false, R"({"data": {"1": 10})"},
                      MalformedCase{false, "[1, 2]"}, MalformedCase{false, "42"},
                      MalformedCase{false, R"({"data": [10, 20]})"}, MalformedCase{false, R"({"data": "x"})"},
                      MalformedCase{false, R"({"data": {"one": 10}})"},
                      MalformedCase{false, R"({"data": {"99999999999": 10}})"}, MalformedCase{true, "not json"},
                      MalformedCase{true, "[1]"}, MalformedCase{true, R"({"Organic": 3})"},
                      MalformedCase{true, R"({"Organic": {"data": [1]}})"},
                      MalformedCase{true, R"({"Organic": {"data": {"x": 1}}})"},
                      MalformedCase{true, R"({"IAA": {"data": {"1": 1}}, "Organic": "bad"})"},
                      MalformedCase{false, kDeepByLevel.c_str()}, MalformedCase{true, kDeepBySegment.c_str()}));

TEST_F(ByLevelTest, TheShortFormTakesThePlayersClassicLevelAtEachCall) {
    Remote({{"gap", kInOrder}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", -1), 10);  // level 1 on a fresh install
    UserData::SetLevel(7, "classic");
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", -1), 20);
    UserData::SetLevel(50, "hard");  // another mode's level does not count
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", -1), 20);
    UserData::SetLevel(25, "classic");
    // With level 25 the table would give 30, so the -1 comes from the key None alone.
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>(RemoteConfigKey::None, -1), -1);
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", -1), 30);
}

// A level without an entry of its own works for structured values too: level 4 gets the list of
// level 1, since the next key is 10.
TEST_F(ByLevelTest, ValuesOfOtherTypesConvertToTheAskedType) {
    Remote({{"ids", R"({"data": {"1": ["a", "b"], "10": ["c"]}})"},
            {"id", R"({"data": {"1": "first", "3": "third"}})"},
            {"units", R"({"data": {"1": {"id": "x", "weight": 4}}})"},
            {"ratio", R"({"data": {"1": 0.5, "2": 1}})"}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<std::vector<std::string>>("ids", 4, {}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ByLevelRc().GetValueByLevel<std::string>("id", 3, "none"), "third");
    Unit u = ByLevelRc().GetValueByLevel<Unit>("units", 1, Unit{"default", 0});
    EXPECT_EQ(u.id, "x");
    EXPECT_EQ(u.weight, 4);
    EXPECT_EQ(ByLevelRc().GetValueByLevel<float>("ratio", 1, 0), 0.5f);
    // A whole number in the text is accepted for a float, but the same number is not turned into a
    // string in the check after it.
    EXPECT_EQ(ByLevelRc().GetValueByLevel<float>("ratio", 2, 0), 1.0f);
    EXPECT_EQ(ByLevelRc().GetValueByLevel<std::string>("ratio", 2, "none"), "none");
}

TEST_F(ByLevelTest, EmptyOrMissingTextAnswersTheDefaultAndIsReadAgainLater) {
    Start({StringEntry("gap", "")});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), -1);  // the asset default is empty
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("missing", 5, -1), -1);
    // Read while empty, so not fixed: the fetched table answers.
    service->Succeed({{"gap", kInOrder}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), 20);
    // Neither an empty text nor a missing key is treated as malformed, so nothing at all is
    // logged.
    EXPECT_EQ(eng::Log::Captured().size(), 0u);
}

// Succeed is not called, so the fetch is still open and the asset's text is the only source. Level
// 9 takes the 3 given from level 1 on.
TEST_F(ByLevelTest, TheAssetDefaultServesAsTheTableBeforeTheFetch) {
    Start({StringEntry("gap", R"({"data": {"1": 3}})")});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 9, -1), 3);
}

TEST_F(ByLevelTest, BySegmentAndLevelLooksTheSegmentUpExactly) {
    Remote({{"gap", R"({"Organic": {"data": {"1": 10, "5": 20}}, "IAA": {"data": {"1": 99}}})"}});
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", "Organic", 6, -1), 20);
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", "IAA", 6, -1), 99);
    // Differs from the stored name only in its first letter's case, and that is enough to miss it.
    // An unknown segment and a level below the table's first one end in the same default.
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", "organic", 6, -1), -1);
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", "Paid", 6, -1), -1);
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", "Organic", 0, -1), -1);

    // The short form: the stored segment ("Organic" until attribution says
    // otherwise) and the classic level, both at the moment of the call.
    UserData::SetLevel(5, "classic");
    // Level 5 finds 20 in the Organic table. After the segment changes, the same call and level
    // find 99, because IAA has a single entry from level 1 on.
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", -1), 20);
    UserData::UserCampaignSegment.SetValue("IAA");
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("gap", -1), 99);
}

// A text with one plain value per segment, without levels, and the int expected for the segment
// asked for.
struct SegmentCase {
    const char* text;
    const char* segment;
    int expected;
};
inline void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.text << " / " << c.segment; }

class BySegmentTest : public ByLevelTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(BySegmentTest, AnswersTheSegmentsMemberOrTheDefault) {
    Remote({{"gap", GetParam().text}});
    EXPECT_EQ(ByLevelRc().GetValueBySegment<int>("gap", GetParam().segment, -1), GetParam().expected)
        << GetParam().text << " " << GetParam().segment;
}

// A segment's value must already be an int: neither "three" nor true is converted. Text that is no
// JSON object gives the default as well.
INSTANTIATE_TEST_SUITE_P(Segments, BySegmentTest,
                         ::testing::Values(SegmentCase{R"({"Organic": 3})", "Organic", 3},
                                           SegmentCase{R"({"Organic": 3})", "IAA", -1},
                                           SegmentCase{R"({"Organic": 3, "IAA": 5})", "IAA", 5},
                                           SegmentCase{R"({"Organic": 3})", "organic", -1},
                                           SegmentCase{R"({"Organic": "three"})", "Organic", -1},
                                           SegmentCase{R"({"Organic": true})", "Organic", -1},
                                           SegmentCase{R"([3])", "Organic", -1},
                                           SegmentCase{"not json", "Organic", -1},
                                           SegmentCase{"", "Organic", -1}));

TEST_F(ByLevelTest, BySegmentValuesOfEveryTypeInUse) {
    Remote({{"on", R"({"Organic": false, "IAA": true})"}, {"delay", R"({"Organic": 2.5})"}});
    EXPECT_FALSE(ByLevelRc().GetValueBySegment<bool>("on", true));  // the stored segment: Organic
    EXPECT_TRUE(ByLevelRc().GetValueBySegment<bool>("on", "IAA", false));
    EXPECT_EQ(ByLevelRc().GetValueBySegment<float>("delay", 5.0f), 2.5f);
    // The same key was just read as a float. A text can thus be read under several types, each
    // read converting or refusing on its own.
    EXPECT_EQ(ByLevelRc().GetValueBySegment<int>("delay", 7), 7);  // 2.5 is not an int
    UserData::UserCampaignSegment.SetValue("IAA");
    EXPECT_TRUE(ByLevelRc().GetValueBySegment<bool>("on", false));
    // The segment is IAA by now and "delay" has no such member, so the default answers although
    // Organic has a value.
    EXPECT_EQ(ByLevelRc().GetValueBySegment<float>("delay", 5.0f), 5.0f);
}

// The first table read in a run stays; by-segment texts are read anew.
class ByLevelRunTest : public ByLevelTest {
protected:
    eng::test::TestRuntime rt;
    // Brings the clock to 310 seconds since startup, not forward by 310, in half-second steps. The
    // pause comes next and is what asks for the new fetch; Succeed can answer only after that.
    void Refetch(std::map<std::string, std::string> values) {
        rt.StepSeconds(310 - eng::Time::realtimeSinceStartup(), 0.5f);
        ByLevelRc().OnApplicationPause(true);
        service->Succeed(std::move(values));
    }
};

// Three keys, one for each way of reading, are read before and after the second fetch. The first
// reads are needed: they are what fixes the two level tables for the run.
TEST_F(ByLevelRunTest, ARefetchedTableTakesEffectOnlyInTheNextRunButSegmentsAtOnce) {
    Remote({{"gap", R"({"data": {"1": 10}})"}, {"seg", R"({"Organic": {"data": {"1": 1}}})"},
            {"flat", R"({"Organic": 1})"}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), 10);
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("seg", "Organic", 5, -1), 1);
    EXPECT_EQ(ByLevelRc().GetValueBySegment<int>("flat", "Organic", -1), 1);

    Refetch({{"gap", R"({"data": {"1": 20}})"}, {"seg", R"({"Organic": {"data": {"1": 2}}})"},
             {"flat", R"({"Organic": 2})"}});
    // Proves that the new text has arrived, so the old 10 below comes from the held table and not
    // from a fetch that did not happen.
    ASSERT_EQ(ByLevelRc().GetRemoteString("gap", ""), R"({"data": {"1": 20}})");
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), 10);
    EXPECT_EQ(ByLevelRc().GetValueByLevelSegment<int>("seg", "Organic", 5, -1), 1);
    EXPECT_EQ(ByLevelRc().GetValueBySegment<int>("flat", "Organic", -1), 2);
}

// The failed first read must leave nothing behind; otherwise the -1 would last for the run just as
// a good table does.
TEST_F(ByLevelRunTest, AMalformedTableIsNotFixedSoAFetchedGoodOneIsTaken) {
    Remote({{"gap", "not json"}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), -1);
    Refetch({{"gap", R"({"data": {"1": 20}})"}});
    EXPECT_EQ(ByLevelRc().GetValueByLevel<int>("gap", 5, -1), 20);
}

// Structured values of GetRemoteConfig.
TEST_F(ByLevelTest, GetRemoteConfigDecodesListsMapsAndRecordsOrAnswersTheDefault) {
    Remote({{"ids", R"(["a", "b"])"},
            {"map", R"({"Interstitial": ["x"], "Rewarded": []})"},
            {"unit", R"({"id": "u1"})"},
            {"units", R"([{"id": "u1", "weight": 2}, {"id": "u2"}])"},
            {"broken", "[1, 2"},
            {"mixed", R"(["a", 1])"}});
    EXPECT_EQ(ByLevelRc().GetRemoteConfig<std::vector<std::string>>("ids", {}), (std::vector<std::string>{"a", "b"}));
    auto map = ByLevelRc().GetRemoteConfig<std::map<std::string, std::vector<std::string>>>("map", {});
    // Rewarded counts although its list is empty: an empty list is a value, not a missing member.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map["Interstitial"], std::vector<std::string>{"x"});
    // A member the text leaves out keeps the new record's value, not the default's.
    Unit unit = ByLevelRc().GetRemoteConfig<Unit>("unit", Unit{"default", 9});
    EXPECT_EQ(unit.id, "u1");
    EXPECT_EQ(unit.weight, 1);
    auto units = ByLevelRc().GetRemoteConfig<std::vector<Unit>>("units", {});
    // Stops the test on a wrong size, since the lines below index both elements.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].weight, 2);
    EXPECT_EQ(units[1].id, "u2");

    std::vector<std::string> fallback{"keep"};
    EXPECT_EQ(ByLevelRc().GetRemoteConfig("broken", fallback), fallback);
    // One element of the wrong type refuses the whole list; the result is the default and not a
    // shortened list with "a".
    EXPECT_EQ(ByLevelRc().GetRemoteConfig("mixed", fallback), fallback);
    EXPECT_EQ(ByLevelRc().GetRemoteConfig("missing", fallback), fallback);
    EXPECT_EQ(LinesContaining("of broken is not"), 1u);
    EXPECT_EQ(LinesContaining("of mixed is not"), 1u);
    EXPECT_EQ(LinesContaining("of missing"), 0u);
}

}  // namespace

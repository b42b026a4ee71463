/*
 * Checks that C++ structs registered with a macro can be written as JSON and read back, and that
 * damaged or hostile input does no harm to a record in memory. Writing goes straight to text or
 * through a value tree, and both ways must agree. Reading either starts from a record's defaults
 * or overwrites an existing record member by member. Text that can't be parsed changes nothing and
 * is logged, while a single unsuitable member is passed over silently. A nesting limit of 128
 * levels holds for reading and writing alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace rec {

struct Caption {
    std::string Description;
    eng::Vector2 pos;
    eng::Vector2 size;
    int sizeFont = 0;
    bool operator==(const Caption&) const = default;
};
// The listed names are also the keys in the text, so renaming a member makes stored text under the
// old key unknown, and it is then ignored on reading.
VELTRA_JSON_RECORD(Caption, Description, pos, size, sizeFont)

enum class Mode { Off = 0, On = 1, Auto = 2 };

// Several defaults differ from zero, such as 4, true and Auto, so a test can tell a member that
// kept its default from one that was zeroed.
struct Profile {
    int Coin = 0;
    std::optional<std::string> StartGame;
    float TimeLoading = 4;
    bool VolumeMusic = true;
    std::string Name;
    int64_t Revenue = 0;
    double Ratio = 0.5;
    Mode mode = Mode::Auto;
    eng::Color tint = eng::Color::white();
    std::vector<Caption> captions;
    std::vector<int> order;
    Caption main;
};
VELTRA_JSON_RECORD(Profile, Coin, StartGame, TimeLoading, VolumeMusic, Name, Revenue, Ratio, mode, tint, captions, order,
                   main)

// A record that carries a value of its own (remote extras and the like).
struct Loose {
    int a = 0;
    // A value of any shape. The record around it adds one nesting level, which counts towards the
    // depth limit.
    eng::Json raw;
};
VELTRA_JSON_RECORD(Loose, a, raw)

}  // namespace rec

namespace {

using rec::Caption;
using rec::Profile;

class JsonRecordTest : public ::testing::Test {
protected:
    eng::test::QuietLog log;
};

TEST_F(JsonRecordTest, WritesMembersInDeclarationOrderOnOneLine) {
    Caption c{"Tap the cat", {1.5f, -2}, {300, 0.1f}, 36};
    // Floats with whole values keep a ".0", as in -2.0 and 300.0, while the integer 36 has none.
    // 0.1f is written with the digits a float needs, not as the double 0.10000000149011612.
    EXPECT_EQ(eng::ToJson(c),
              R"({"Description":"Tap the cat","pos":{"x":1.5,"y":-2.0},"size":{"x":300.0,"y":0.1},"sizeFont":36})");

    Profile p;
    p.captions = {c};
    p.order = {3, 1, 2};
    const std::string text = eng::ToJson(p);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The first blank in "Tap the cat" is 3 characters in. If the first blank of the whole text is
    // that one, no separator before it was followed by a space.
    EXPECT_EQ(text.find(' '), text.find("Tap the cat") + 3) << "no blanks outside strings";
    // An optional without a value is written as null, but an empty string as "", so the two stay
    // apart in the text.
    EXPECT_TRUE(text.starts_with(R"({"Coin":0,"StartGame":null,"TimeLoading":4.0,"VolumeMusic":true,"Name":"",)")) << text;
    EXPECT_NE(text.find(R"("mode":2,"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"captions":[{"Description")"),
              std::string::npos)
        << text;
}

TEST_F(JsonRecordTest, ARecordReadsBackAsItWasWritten) {
    Profile p;
    p.Coin = -7;
    p.StartGame = "2026-01-02T03:04:05";
    p.TimeLoading = 0.3f;
    p.VolumeMusic = false;
    // Letters outside ASCII, quotes and a line break in one string: the last two need escapes, and
    // all must come back byte for byte.
    p.Name = "Tiếng \"Việt\"\n";
    // This is 2^53 + 1, which a double can't hold. Had the number gone through one, it would come
    // back ending in 992.
    p.Revenue = 9007199254740993LL;
    p.Ratio = 1.0 / 3.0;
    p.mode = rec::Mode::On;
    p.tint = {0.25f, 0.5f, 0.75f, 0};
    p.captions = {{"a", {1, 2}, {3, 4}, 5}, {"", {}, {}, 0}};
    p.order = {9, 8};
    p.main = {"m", {0.1f, 0.2f}, {}, 12};

    auto back = eng::FromJson<Profile>(eng::ToJson(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Coin, p.Coin);
    EXPECT_EQ(back->StartGame, p.StartGame);
    EXPECT_EQ(back->TimeLoading, p.TimeLoading);
    EXPECT_EQ(back->VolumeMusic, p.VolumeMusic);
    EXPECT_EQ(back->Name, p.Name);
    EXPECT_EQ(back->Revenue, p.Revenue);
    EXPECT_EQ(back->Ratio, p.Ratio);
    EXPECT_EQ(back->mode, p.mode);
    EXPECT_EQ(back->tint, p.tint);
    EXPECT_EQ(back->captions, p.captions);
    EXPECT_EQ(back->order, p.order);
    EXPECT_EQ(back->main, p.main);
    EXPECT_NE(eng::ToJson(p).find("\"TimeLoading\":0.3,"), std::string::npos) << "floats in their shortest text";
}

// Overwrite cases: each starts from the same record and names what must
// differ from it afterwards.
struct OverwriteCase {
    const char* name;
    const char* text;
    // Whether the text as a whole is a readable object. A member that doesn't fit does not make
    // this false.
    bool accepted;
    std::function<void(Profile&)> expect;  // applied to the starting record to get the expected one
};

// Most members are set away from their defaults, so a member that was reset instead of kept shows
// up. The function returns a fresh copy, which gives the test one record to overwrite and one to
// edit by hand.
Profile Start() {
    Profile p;
    p.Coin = 10;
    p.StartGame = "start";
    p.Name = "PLAYER";
    p.captions = {{"one", {1, 1}, {2, 2}, 10}, {"two", {}, {}, 20}};
    p.order = {1, 2, 3};
    p.main = {"main", {5, 6}, {7, 8}, 9};
    return p;
}

// Profile has no equality operator, so the two records are compared by the text they write. A
// difference then prints both records in full.
void ExpectSame(const Profile& a, const Profile& b, const char* name) {
    EXPECT_EQ(eng::ToJson(a), eng::ToJson(b)) << name;
}

class JsonOverwriteTest : public JsonRecordTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(JsonOverwriteTest, OverwriteKeepsWhatTheTextDoesNotValidlyName) {
    const auto& c = GetParam();
    Profile p = Start();
    Profile expected = Start();
    // The same starting record is changed in plain C++, so whatever the case doesn't mention is
    // expected to be untouched.
    c.expect(expected);
    EXPECT_EQ(eng::OverwriteFromJson(std::string_view(c.text), p, "profile"), c.accepted) << c.name;
    ExpectSame(p, expected, c.name);
    // This ties the log to the result in both directions: a member of the wrong kind is skipped
    // without a line, a text that fails as a whole leaves one.
    bool warned = eng::Log::Contains("JSON:");
    EXPECT_EQ(warned, !c.accepted) << c.name << ": a rejected text is reported, an accepted one is not";
}

// Two levels of failure are covered. A wrong kind, a fraction or an out-of-range number costs just
// its own member, and the call still succeeds. Broken syntax, or a top level that isn't an object,
// leaves the record unchanged, even where a valid "Coin":3 came before the error.
const OverwriteCase kOverwriteCases[] = {
    {"EmptyObject", "{}", true, [](Profile&) {}},
    {"OneMember", R"({"Coin":3})", true, [](Profile& p) { p.Coin = 3; }},
    {"UnknownMembersIgnored", R"({"Gems":4,"Coin":2,"nested":{"a":[1]}})", true, [](Profile& p) { p.Coin = 2; }},
    {"MembersInAnyOrder", R"({"Name":"N","Coin":1})", true,
     [](Profile& p) {
         p.Name = "N";
         p.Coin = 1;
     }},
    {"WrongKindsKeepTheirValue",
     R"({"Coin":"3","TimeLoading":"x","VolumeMusic":1,"Name":5,"captions":{},"order":"1,2","main":[],"tint":3})", true,
     [](Profile&) {}},
    {"IntFromWholeFloat", R"({"Coin":3.0,"Revenue":1e3})", true,
     [](Profile& p) {
         // An integer member takes a number written as a float if it has no fraction: 3.0 gives 3
         // and 1e3 gives 1000. The cases below keep the old value for 3.5, for 2147483648, one
         // above the int range, and for 2^64 - 1, which int64 can't hold.
         p.Coin = 3;
         p.Revenue = 1000;
     }},
    {"IntFromFractionKeeps", R"({"Coin":3.5})", true, [](Profile&) {}},
    {"IntOutOfRangeKeeps", R"({"Coin":2147483648,"Revenue":18446744073709551615})", true, [](Profile&) {}},
    {"IntAtTheLimits", R"({"Coin":-2147483648})", true, [](Profile& p) { p.Coin = -2147483648; }},
    {"FloatFromInteger", R"({"TimeLoading":7,"Ratio":-2})", true,
     [](Profile& p) {
         p.TimeLoading = 7;
         p.Ratio = -2;
     }},
    {"FloatTooLargeKeeps", R"({"TimeLoading":1e300})", true, [](Profile&) {}},
    {"NullText", R"({"StartGame":null,"Name":null})", true,
     [](Profile& p) {
         // Null has a meaning for text: it empties an optional and clears a plain string. For a
         // number it is just a wrong kind, and the old value stays.
         p.StartGame.reset();
         p.Name.clear();
     }},
    {"ListReplacedWhole", R"({"order":[7],"captions":[{"Description":"new"}]})", true,
     [](Profile& p) {
         p.order = {7};
         // The new element starts from a default Caption, not from the old one at that index: its
         // pos is (0, 0), not the (1, 1) of "one".
         p.captions = {Caption{"new", {}, {}, 0}};
     }},
    {"EmptyListEmpties", R"({"order":[],"captions":[]})", true,
     [](Profile& p) {
         p.order.clear();
         p.captions.clear();
     }},
    {"WrongElementIsDefault", R"({"order":[1,"x",3],"captions":[5]})", true,
     [](Profile& p) {
         // An unsuitable element is kept as a default, here 0, so later elements don't move to
         // other indices.
         p.order = {1, 0, 3};
         p.captions = {Caption{}};
     }},
    {"NestedRecordOverwrittenInPlace", R"({"main":{"sizeFont":1,"pos":{"y":9}}})", true,
     [](Profile& p) {
         // A nested record is merged, unlike a list: pos.x stays 5 and Description stays "main",
         // since the text names neither.
         p.main.sizeFont = 1;
         p.main.pos.y = 9;
     }},
    {"EnumAsNumber", R"({"mode":0})", true, [](Profile& p) { p.mode = rec::Mode::Off; }},
    {"DuplicateMemberLastWins", R"({"Coin":1,"Coin":2})", true, [](Profile& p) { p.Coin = 2; }},
    {"MalformedLeavesAll", R"({"Coin":3,)", false, [](Profile&) {}},
    {"TruncatedLeavesAll", R"({"Coin":3,"order":[1,2)", false, [](Profile&) {}},
    {"EmptyTextLeavesAll", "", false, [](Profile&) {}},
    {"NotJsonLeavesAll", "Coin=3", false, [](Profile&) {}},
    {"ArrayIsNotARecord", "[1,2,3]", false, [](Profile&) {}},
    {"NumberIsNotARecord", "42", false, [](Profile&) {}},
    {"TrailingGarbage", R"({"Coin":3} x)", false, [](Profile&) {}},
};

// GoogleTest builds test names from these, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, JsonOverwriteTest, ::testing::ValuesIn(kOverwriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonRecordTest, FromJsonStartsFromTheDefaults) {
    auto p = eng::FromJson<Profile>(R"({"Name":"X"})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Name, "X");
    // Members missing from the text come from a newly built Profile. OverwriteFromJson would have
    // kept those of the record passed in.
    EXPECT_EQ(p->TimeLoading, 4.0f);
    EXPECT_TRUE(p->VolumeMusic);
    EXPECT_FALSE(p->StartGame);
    EXPECT_FALSE(eng::FromJson<Profile>("{oops"));
    EXPECT_TRUE(eng::Log::Contains("JSON: cannot read"));
}

TEST_F(JsonRecordTest, ParsedObjectsKeepTheirMemberOrder) {
    // The keys are out of alphabetical order at both levels, so a container that sorts its keys
    // would give a different text.
    auto j = eng::ParseJson(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[true,null]})");
    ASSERT_TRUE(j);
    EXPECT_EQ(eng::DumpJson(*j), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[true,null]})");
    std::vector<std::string> keys;
    for (auto it = j->begin(); it != j->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(JsonRecordTest, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    Caption c;
    // The bytes 0xFF and 0xFE don't occur in UTF-8. The writer must still produce text that
    // parses, though the original bytes can't survive in it.
    c.Description = "bad \xff\xfe byte";
    std::string text;
    EXPECT_NO_THROW(text = eng::ToJson(c));
    EXPECT_TRUE(eng::ParseJson(text)) << text;
}

// JSON has no notation for infinity. Null keeps the text valid, at the price that the value
// doesn't survive a round trip.
TEST_F(JsonRecordTest, InfiniteFloatsAreWrittenAsNull) {
    Profile p;
    p.TimeLoading = std::numeric_limits<float>::infinity();
    const std::string text = eng::ToJson(p);
    EXPECT_NE(text.find("\"TimeLoading\":null"), std::string::npos);
    auto back = eng::FromJson<Profile>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TimeLoading, 4.0f) << "null is not a number: the default stays";
}

// An array holding an array ... `depth` levels deep around `inner`.
std::string Nested(int depth, const std::string& inner = "") {
    // Nested(2, "1") gives [[1]]; with nothing inside, the innermost array is empty and still
    // counts as a level.
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

struct DepthCase {
    const char* name;
    std::string text;
    bool reads;
};

// GoogleTest finds this function by its name and signature when it describes a parameter. Printing
// the name keeps the very long texts out of the output.
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class JsonDepthTest : public ::testing::TestWithParam<DepthCase> {
protected:
    eng::test::QuietLog log;
};

TEST_P(JsonDepthTest, TextNestedBeyondTheLimitIsRefusedWithALine) {
    const DepthCase& c = GetParam();
    auto json = eng::ParseJson(c.text, "prefs.json");
    EXPECT_EQ(json.has_value(), c.reads);
    // Both entry points must draw the line at the same depth.
    EXPECT_EQ(eng::TryParseJson(c.text).has_value(), c.reads);
    if (c.reads) {
        EXPECT_EQ(eng::DumpJson(*json), c.text);
    } else {
        EXPECT_TRUE(eng::Log::Contains("nested deeper than 128 levels"));
        // One of the refused texts holds "Coin":1 after its deep part, so 7 shows that nothing was
        // applied from a text that was turned down.
        Profile p;
        p.Coin = 7;
        EXPECT_FALSE(eng::OverwriteFromJson(std::string_view(c.text), p));
        EXPECT_EQ(p.Coin, 7);
    }
}

// The levels are counted across arrays and objects: one object around 127 arrays makes 128 and is
// read, while 129 arrays are one too many. The far deeper cases would exhaust the stack if each
// level took a recursive call.
INSTANTIATE_TEST_SUITE_P(
    Depths, JsonDepthTest,
    ::testing::Values(DepthCase{"AtTheLimit", Nested(128), true},
                      DepthCase{"ObjectsAtTheLimit", R"({"a":)" + Nested(127, "1") + "}", true},
                      DepthCase{"OneBeyond", Nested(129), false},
                      // A member after a deep one made the parse copy the deep
                      // value recursively, beyond the stack.
                      DepthCase{"DeepRecord", R"({"x":)" + Nested(9700) + R"(,"Coin":1})", false},
                      DepthCase{"DeepObjects", [] {
                                    std::string t;
                                    // Each level needs its own key, so the opening part is built
                                    // in a loop, while the closing braces are one repeated
                                    // character.
                                    for (int i = 0; i < 20000; ++i) t += R"({"a":)";
                                    return t + "1" + std::string(20000, '}');
                                }(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Records are written straight to text; what a reader (or a stored file)
// sees must be what the value tree of the same record writes.
TEST_F(JsonRecordTest, ARecordIsWrittenAsItsValueTreeIsWritten) {
    // Collects values where two writers could drift apart: range limits, negative zero, characters
    // that need escapes, invalid UTF-8, an enum number without a name, and NaN inside a nested
    // colour.
    Profile odd;
    odd.Coin = std::numeric_limits<int>::min();
    odd.StartGame = "quote \" slash \\ tab \t bell \x07 \xc3\xa9 \xe2\x82\xac";
    odd.TimeLoading = -0.0f;
    odd.Name = "bad \xff\xfe byte";
    odd.Revenue = std::numeric_limits<int64_t>::max();
    odd.Ratio = 1e-300;
    odd.mode = static_cast<rec::Mode>(-9);
    odd.tint = {0.1f, std::numeric_limits<float>::quiet_NaN(), 3.4028235e38f, 1e-7f};
    odd.captions = {Caption{}, Caption{"x", {1e9f, -1e-9f}, {}, -3}};
    odd.order = {0, -1, 2147483647};
    Profile huge;
    huge.TimeLoading = std::numeric_limits<float>::infinity();
    huge.Ratio = -std::numeric_limits<double>::infinity();
    // Two thousand default captions make this text far longer than the others.
    huge.captions.resize(2000);

    const Profile plain;
    // The tree writer serves as the reference for the direct one, so a change to the number or
    // escape format of either has to be made in both.
    for (const Profile* p : std::vector<const Profile*>{&odd, &huge, &plain}) EXPECT_EQ(eng::ToJson(*p), eng::DumpJson(eng::ToJsonValue(*p)));
    const Caption one{"Tap", {1, 2}, {3, 4}, 5};
    EXPECT_EQ(eng::ToJson(one), eng::DumpJson(eng::ToJsonValue(one)));
}

TEST_F(JsonRecordTest, ACarriedValueIsWrittenWholeUpToTheDepthAReaderTakes) {
    // Inside the record, a value may be one level less deep than on its own.
    auto nested = [](int depth) {
        eng::Json deep = 1;
        for (int i = 0; i < depth; ++i) {
            eng::Json outer = eng::Json::array();
            // Moving hands the nested value over without copying it. A copy at each step would
            // walk the whole chain again, recursively.
            outer.push_back(std::move(deep));
            deep = std::move(outer);
        }
        return deep;
    };
    // 127 arrays and the record's own object make 128 levels, the most a reader accepts.
    rec::Loose fits{7, nested(127)};
    const std::string text = eng::ToJson(fits);
    EXPECT_EQ(text, eng::DumpJson(eng::ToJsonValue(fits)));
    auto back = eng::FromJson<rec::Loose>(text);
    ASSERT_TRUE(back) << "the text a record writes reads back";
    EXPECT_EQ(back->raw, fits.raw);

    rec::Loose beyond{7, nested(128)};
    // One array more gives 129 levels. The whole record becomes null, not just the member that is
    // too deep, so a is lost as well.
    EXPECT_EQ(eng::ToJson(beyond), "null");
    EXPECT_TRUE(eng::Log::Contains("nested deeper than 128 levels"));
}

TEST_F(JsonRecordTest, AValueBuiltDeeperThanTheLimitIsWrittenAsNull) {
    eng::Json deep = 1;
    // Built by moves, because copying a chain of 20000 levels could itself run out of stack before
    // the writer is tested.
    for (int i = 0; i < 20000; ++i) {
        eng::Json outer = eng::Json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(eng::DumpJson(deep), "null");
    EXPECT_TRUE(eng::Log::Contains("nested deeper than 128 levels"));
}

TEST_F(JsonRecordTest, AMemberNamedTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // Past the size where members are found by hash as well as before it;
    // containers opened inside the object before the repeated names grow
    // the parser's stack under the object's index.
    const std::string nest = Nested(20, R"({"a":1})");
    // One size on each side of the point where the object switches to lookup by hash, so both ways
    // of finding a repeated name are run.
    for (int members : {3, 40}) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // k1 and k0 come again in reverse order, with the nested arrays opened between them. k0
        // also changes from a number to an object, so its slot has to take a value of another
        // kind.
        text += R"("k1":"again","nest":)" + nest + R"(,"k0":{"deep":[1,2]}})";
        auto j = eng::ParseJson(text);
        ASSERT_TRUE(j) << members;
        // The repeated names add no members; "nest" is the one extra.
        ASSERT_EQ(j->size(), static_cast<size_t>(members) + 1);
        EXPECT_EQ(eng::DumpJson(j->back()), nest) << "the nested member is last";
        auto it = j->begin();
        EXPECT_EQ(it.key(), "k0");
        EXPECT_EQ(eng::DumpJson(it.value()), R"({"deep":[1,2]})");
        ++it;
        EXPECT_EQ(it.key(), "k1");
        EXPECT_EQ(it.value(), "again");
        // The highest key, k2 or k39, appears once, so it shows that replacing other members
        // didn't disturb its value.
        EXPECT_EQ(j->at("k" + std::to_string(members - 1)), members - 1);
    }
}

TEST_F(JsonRecordTest, MalformedTextNamesWhatAndWhere) {
    EXPECT_FALSE(eng::ParseJson(R"({"Coin":1,})", "player record"));
    // The label passed by the caller appears in the log line, so a reader can tell which text was
    // bad.
    EXPECT_TRUE(eng::Log::Contains("JSON: cannot read player record"));
    EXPECT_TRUE(eng::Log::Contains("parse error"));
    // Drops the lines captured so far, as the emptiness check below must see the output of
    // TryParseJson alone.
    log.Restart();
    std::string reason;
    // This variant hands the reason back instead of logging it.
    EXPECT_FALSE(eng::TryParseJson("[1,2", &reason));
    EXPECT_NE(reason.find("parse error"), std::string::npos) << reason;
    EXPECT_TRUE(eng::Log::Captured().empty()) << "the caller words its own line";
}

}  // namespace

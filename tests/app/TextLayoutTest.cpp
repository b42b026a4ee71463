// Text before the fonts draw it: UTF-8 decoding, rich text tags taken out,
// line breaking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TextLayout.h"

using namespace eng;

namespace {

TEST(Utf8, DecodesEveryLength) {
    // Sequences of one, two, three and four bytes in a row, so a wrong length for one would also
    // spoil those after it.
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"), (std::u32string{U'A', U'\u00E9', U'\u3042', U'\U0001F600'}));
}

struct Malformed {
    const char* what;
    std::string bytes;
    std::u32string expected;
};

class Utf8Malformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(Utf8Malformed, BecomesReplacementCharacters) { EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected); }

// Each bad byte gives one U+FFFD of its own, and decoding goes on with the next byte. C0 AF would
// be an overlong '/', ED A0 80 the surrogate D800, and F4 90 80 80 the value 110000, one past the
// last code point. The literal "a\x80" "b" is split because the hex escape would otherwise take in
// the b.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Malformed,
    ::testing::Values(Malformed{"LoneContinuation", "a\x80" "b", U"a\uFFFDb"},
                      Malformed{"CutShort", "a\xE3\x81", U"a\uFFFD\uFFFD"},
                      Malformed{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Malformed{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Malformed{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Malformed{"BadLead", "\xFF" "x", U"\uFFFDx"}),
    [](const ::testing::TestParamInfo<Malformed>& i) { return std::string(i.param.what); });

// This holds for well-formed text only: a malformed byte comes back as the encoding of U+FFFD.
TEST(Utf8, EncodesBackWhatItDecoded) {
    const std::string text = "Xin ch\xC3\xA0o \xEC\x95\x88\xEB\x85\x95 \xE3\x81\x93\xF0\x9F\x98\x80";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

struct RichCase {
    const char* what;
    const char* in;
    const char* out;
};

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, TagsAreTakenOut) { EXPECT_EQ(StripRichText(GetParam().in), GetParam().out); }

// Text that is not a known, complete tag stays as it is: an unknown name, a space after the '<', a
// colour without a value, or a missing '>'.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichText,
    ::testing::Values(RichCase{"Bold", "<b>Level</b> 3", "Level 3"},
                      RichCase{"Colour", "<color=#FF0000>red</color> and <color=yellow>y</color>", "red and y"},
                      RichCase{"Size", "<size=40>Big</size>", "Big"},
                      RichCase{"Nested", "<b><i>both</i></b>", "both"},
                      RichCase{"NotATag", "a < b > c", "a < b > c"},
                      RichCase{"UnknownTag", "<u>under</u>", "<u>under</u>"},
                      RichCase{"EmptyColour", "<color=>x", "<color=>x"},
                      RichCase{"Unclosed", "<b", "<b"}),
    [](const ::testing::TestParamInfo<RichCase>& i) { return std::string(i.param.what); });

// One unit per character.
float Count(std::u32string_view s) { return static_cast<float>(s.size()); }

// Decodes before breaking, so with Count the width is a number of characters, not bytes: "안녕 하세요"
// measures 6.
std::vector<std::string> Lines(const char* utf8, float width) {
    std::vector<std::string> out;
    for (const std::u32string& l : BreakLines(DecodeUtf8(utf8), width, Count)) out.push_back(EncodeUtf8(l));
    return out;
}

struct BreakCase {
    const char* what;
    const char* text;
    // In characters; 0 sets no limit, so only newlines break.
    float width;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, Breaks) { EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines); }

// A line may fill the width exactly. In "tap to play now" at 8, "tap to play" would need 11, so
// the line ends after "tap to", the space at the break is dropped, and "play now" fits with 8. A
// word longer than the width is cut; kana and kanji may break without a space, while Korean words
// stay whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaking,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "tap to play", 20, {"tap to play"}},
        BreakCase{"NoWidthBreaksAtNewlinesOnly", "a b c\nd e", 0, {"a b c", "d e"}},
        BreakCase{"AtSpaces", "tap to play now", 8, {"tap to", "play now"}},
        BreakCase{"TrailingSpacesDropped", "one   two", 4, {"one", "two"}},
        BreakCase{"NewlineInsideWrapped", "aa bb\ncc dd ee", 5, {"aa bb", "cc dd", "ee"}},
        BreakCase{"EmptyLinesKept", "a\n\nb", 5, {"a", "", "b"}},
        BreakCase{"LongWordCut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        BreakCase{"JapaneseBreaksAnywhere", "こんにちは世界", 3, {"こんに", "ちは世", "界"}},
        BreakCase{"KoreanBreaksAtSpaces", "안녕 하세요 세계", 6, {"안녕 하세요", "세계"}},
        BreakCase{"LatinNextToKana", "ok猫です", 3, {"ok猫", "です"}},
        BreakCase{"CarriageReturnsDropped", "a\r\nb", 0, {"a", "b"}}),
    [](const ::testing::TestParamInfo<BreakCase>& i) { return std::string(i.param.what); });

// The narrowest width, 5, is shorter than "cheese" and "finish", so the cutting of long words is
// covered as well as breaks at spaces. Lines are decoded again to be measured in characters.
TEST(LineBreaking, NoLineIsWiderThanAsked) {
    const char* text = "Drag the cheese onto the plate, then tap the apple twice to finish";
    for (float width : {5.0f, 9.0f, 13.0f, 30.0f})
        for (const std::string& line : Lines(text, width)) EXPECT_LE(DecodeUtf8(line).size(), width) << line;
}

}  // namespace

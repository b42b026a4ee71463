/*
 * Exercises log capture, the console echo on stderr, and the conversion of rich text tags to
 * terminal escapes. The log is reached through static calls and so keeps its state between tests,
 * which is why each test that captures also stops its capture. The conversion is checked apart
 * from the log, by a table of input and expected output.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/RichText.h"

TEST(Log, CaptureKeepsLinesInOrderWithLevels) {
    // The echo setting outlives this test, so the last line turns it on again; the next test reads
    // echoed text from stderr.
    eng::Log::SetEcho(false);
    eng::Log::StartCapture();
    eng::Log::Info("first");
    eng::Log::Error("second");
    EXPECT_TRUE(eng::Log::Contains("sec"));
    auto lines = eng::Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "first");
    EXPECT_EQ(lines[1].level, eng::LogLevel::Error);
    eng::Log::SetEcho(true);
}

// The console shows a line's rich text tags as colours on a terminal and
// leaves them out anywhere else; the captured line keeps them.
TEST(Log, EchoedLinesCarryNoMarkupOffATerminal) {
    eng::Log::StartCapture();
    testing::internal::CaptureStderr();  // a file, not a terminal
    eng::Log::Warning("<color=green>Loaded all data from: </color>/tmp/x <b>now</b>");
    const std::string shown = testing::internal::GetCapturedStderr();
    auto lines = eng::Log::StopCapture();
    EXPECT_EQ(shown, "warning: Loaded all data from: /tmp/x now\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<color=green>Loaded all data from: </color>/tmp/x <b>now</b>");
}

struct TerminalCase {
    const char* name;
    const char* in;
    const char* out;
};
class TerminalText : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalText, ColoursBecomeEscapesAndOtherTagsGo) {
    EXPECT_EQ(eng::RichTextForTerminal(GetParam().in), GetParam().out);
}

// A closing tag restores the enclosing colour: after blue ends inside red, 255;0;0 is sent again,
// and only the outermost close sends 39, the terminal's default foreground. In #FF8000FF the last
// pair is dropped, giving 255;128;0. The names become parts of test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalText,
    testing::Values(
        TerminalCase{"Named", "<color=green>Loaded: </color>path", "\x1b[38;2;0;128;0mLoaded: \x1b[39mpath"},
        TerminalCase{"HexWithAlpha", "<color=#FF8000FF>x</color>", "\x1b[38;2;255;128;0mx\x1b[39m"},
        TerminalCase{"NestedGoesBackToTheOuter", "<color=red>a<color=blue>b</color>c</color>",
                     "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m"},
        TerminalCase{"UnknownColourIsTheTerminals", "<color=puce>x</color>", "\x1b[39mx\x1b[39m"},
        TerminalCase{"UnclosedEndsInTheTerminalsColour", "<color=red>x", "\x1b[38;2;255;0;0mx\x1b[39m"},
        TerminalCase{"OtherTagsGoPlainTextStays", "<b>bold</b> <size=20>big</size> a<b", "bold big a<b"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's command line: what each option sets, and the refusals of
// malformed ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopOptions.h"

using eng::DesktopOptions;
using eng::DesktopOptionsResult;
using eng::ParseDesktopOptions;

namespace {

// Turns literal argument lists into an argc and argv pair, hands them to ParseDesktopOptions and
// checks the options or the error that come back. Slot 0 is filled with a program name, so the
// cases list only what follows it. Two tables drive the parameterized tests: a good row carries a
// check to run on the parsed options, a bad row a piece of text the error must contain. Separate
// tests cover the empty command line and the usage text.
DesktopOptionsResult Parse(std::vector<std::string> args) {
    std::vector<const char*> argv{"veltra"};
    // The pointers borrow the strings' own buffers, so the loop must bind by reference: a copy
    // would die at the end of its pass and leave a dangling pointer. The args parameter outlives
    // the parse call. For {"--seed", "42"} argv holds three entries.
    for (const std::string& a : args) argv.push_back(a.c_str());
    return ParseDesktopOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(DesktopOptions, NoArgumentsGiveThePhoneScreenAndTheBootScene) {
    DesktopOptionsResult r = Parse({});
    // Stops here on a refusal, printing its error, so the defaults below are read only after a
    // successful parse.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    // Tells the default size apart from one asked for: the numbers alone would look the same after
    // --window 540x960.
    EXPECT_FALSE(r.options.windowSizeGiven);
    EXPECT_TRUE(r.options.scene.empty());
    EXPECT_TRUE(r.options.dataDir.empty());
    EXPECT_FALSE(r.options.headless);
    EXPECT_TRUE(r.options.screenshot.empty());
    EXPECT_FALSE(r.options.help);
}

// One accepted command line. The check is a plain function pointer, so the lambdas in the table
// can capture nothing and must see everything through the options they are given.
struct GoodCase {
    // Becomes the last part of the test's name, so it must be unique in its table and free of
    // spaces and punctuation.
    const char* what;
    std::vector<std::string> args;
    void (*check)(const DesktopOptions&);
};

class DesktopOptionsGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DesktopOptionsGood, Sets) {
    DesktopOptionsResult r = Parse(GetParam().args);
    ASSERT_TRUE(r.ok()) << r.error;
    GetParam().check(r.options);
}

// Values come both as the next argument and after an equals sign. The generator at the end names
// each test by its row, as in Options/DesktopOptionsGood.Sets/Seed.
INSTANTIATE_TEST_SUITE_P(
    Options, DesktopOptionsGood,
    ::testing::Values(
        GoodCase{"DataDir", {"--data-dir", "/tmp/a b"}, [](const DesktopOptions& o) { EXPECT_EQ(o.dataDir, "/tmp/a b"); }},
        GoodCase{"DataDirInline", {"--data-dir=/tmp/x"}, [](const DesktopOptions& o) { EXPECT_EQ(o.dataDir, "/tmp/x"); }},
        GoodCase{"DataFolderAlias", {"--data-folder", "saves"}, [](const DesktopOptions& o) { EXPECT_EQ(o.dataDir, "saves"); }},
        GoodCase{"Window", {"--window", "270x480"},
                 [](const DesktopOptions& o) {
                     // Width and height differ, so a parser that swapped them would fail.
                     EXPECT_EQ(o.width, 270);
                     EXPECT_EQ(o.height, 480);
                     EXPECT_TRUE(o.windowSizeGiven);
                 }},
        GoodCase{"WindowCapitalX", {"--window=1080X1920"},
                 [](const DesktopOptions& o) {
                     EXPECT_EQ(o.width, 1080);
                     EXPECT_EQ(o.height, 1920);
                 }},
        GoodCase{"Scene", {"--scene", "Level12"}, [](const DesktopOptions& o) { EXPECT_EQ(o.scene, "Level12"); }},
        GoodCase{"HeadlessWithScreenshot", {"--headless", "2.5", "--screenshot", "out/shot.PNG"},
                 [](const DesktopOptions& o) {
                     EXPECT_TRUE(o.headless);
                     EXPECT_DOUBLE_EQ(o.headlessSeconds, 2.5);
                     // The extension is accepted in capitals, and the path keeps its case.
                     EXPECT_EQ(o.screenshot, "out/shot.PNG");
                 }},
        GoodCase{"QuitAfter", {"--quit-after", "0.5"}, [](const DesktopOptions& o) { EXPECT_DOUBLE_EQ(o.quitAfter, 0.5); }},
        GoodCase{"Seed", {"--seed", "42"}, [](const DesktopOptions& o) { EXPECT_EQ(o.seed, 42u); }},
        GoodCase{"SeedZero", {"--seed=0"}, [](const DesktopOptions& o) { EXPECT_EQ(o.seed, 0u); }},
        GoodCase{"SeedLargest", {"--seed", "18446744073709551615"},
                 [](const DesktopOptions& o) { EXPECT_EQ(o.seed, UINT64_MAX); }},
        GoodCase{"NoSeed", {"--scene", "Level3"}, [](const DesktopOptions& o) { EXPECT_FALSE(o.seed); }},
        GoodCase{"ReplayClock", {"--replay-clock", "/tmp/clock"},
                 [](const DesktopOptions& o) { EXPECT_EQ(o.replayClock, "/tmp/clock"); }},
        GoodCase{"Help", {"--help"}, [](const DesktopOptions& o) { EXPECT_TRUE(o.help); }},
        GoodCase{"ShortHelp", {"-h"}, [](const DesktopOptions& o) { EXPECT_TRUE(o.help); }},
        GoodCase{"LastOneWins", {"--scene", "A", "--scene", "B"}, [](const DesktopOptions& o) { EXPECT_EQ(o.scene, "B"); }},
        GoodCase{"ValueThatLooksLikeAnOption", {"--scene", "--help"},
                 [](const DesktopOptions& o) {
                     // An option that wants a value takes the next argument whatever it looks
                     // like, so --help here is a scene's name and asks for no help.
                     EXPECT_EQ(o.scene, "--help");
                     EXPECT_FALSE(o.help);
                 }}),
    [](const ::testing::TestParamInfo<GoodCase>& i) { return std::string(i.param.what); });

struct BadCase {
    const char* what;
    std::vector<std::string> args;
    const char* fragment;  // the error names this
};

class DesktopOptionsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(DesktopOptionsBad, IsRefusedNamingTheProblem) {
    DesktopOptionsResult r = Parse(GetParam().args);
    ASSERT_FALSE(r.ok());
    // Only a part of the message is matched, so the wording around it may change; a miss prints
    // the whole error.
    EXPECT_NE(r.error.find(GetParam().fragment), std::string::npos) << r.error;
}

// Several rows sit just past a limit or next to an accepted form: the seed 18446744073709551616 is
// one more than the largest good one, and a capital PNG passes above while .jpg, or .png without a
// name before it, is refused.
INSTANTIATE_TEST_SUITE_P(
    Options, DesktopOptionsBad,
    ::testing::Values(BadCase{"Unknown", {"--fullscreen"}, "--fullscreen"},
                      BadCase{"StrayWord", {"Level1"}, "Level1"},
                      BadCase{"MissingValue", {"--scene"}, "--scene needs a value"},
                      BadCase{"EmptyInlineValue", {"--data-dir="}, "--data-dir needs a folder"},
                      BadCase{"WindowWithoutX", {"--window", "540"}, "--window"},
                      BadCase{"WindowTooSmall", {"--window", "10x960"}, "--window"},
                      BadCase{"WindowTooLarge", {"--window", "540x99999"}, "--window"},
                      BadCase{"WindowNegative", {"--window", "-540x960"}, "--window"},
                      BadCase{"WindowJunk", {"--window", "540x960px"}, "--window"},
                      BadCase{"HeadlessZero", {"--headless", "0"}, "--headless"},
                      BadCase{"HeadlessNegative", {"--headless", "-3"}, "--headless"},
                      BadCase{"HeadlessNotANumber", {"--headless", "3s"}, "--headless"},
                      BadCase{"HeadlessInfinite", {"--headless", "inf"}, "--headless"},
                      BadCase{"HeadlessTooLong", {"--headless", "100000"}, "--headless"},
                      BadCase{"ScreenshotNotPng", {"--screenshot", "shot.jpg"}, "--screenshot"},
                      BadCase{"ScreenshotBareExtension", {"--screenshot", ".png"}, "--screenshot"},
                      BadCase{"ScreenshotFolder", {"--screenshot", "dir/.png"}, "--screenshot"},
                      BadCase{"QuitAfterZero", {"--quit-after", "0"}, "--quit-after"},
                      BadCase{"SeedNegative", {"--seed", "-1"}, "--seed wants a whole number from 0 to 18446744073709551615, not \"-1\""},
                      BadCase{"SeedTooLarge", {"--seed", "18446744073709551616"}, "--seed wants a whole number"},
                      BadCase{"SeedNotANumber", {"--seed", "abc"}, "not \"abc\""},
                      BadCase{"SeedWithPlus", {"--seed", "+5"}, "--seed wants"},
                      BadCase{"SeedFraction", {"--seed", "1.5"}, "--seed wants"},
                      BadCase{"SeedHex", {"--seed", "0x10"}, "--seed wants"},
                      BadCase{"SeedEmpty", {"--seed="}, "--seed wants"},
                      BadCase{"SeedMissing", {"--seed"}, "--seed needs a value"},
                      BadCase{"ReplayClockEmpty", {"--replay-clock="}, "--replay-clock needs a file"}),
    [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.what); });

TEST(DesktopOptions, UsageNamesEveryOption) {
    const std::string usage = eng::DesktopUsage("veltra");
    // This list is kept by hand, so a new option has to be added here to be checked. The alias
    // --data-folder and the short -h are not looked for. EXPECT lets the loop run on, so one run
    // reports each name the usage lacks.
    for (const char* option : {"--data-dir", "--window", "--scene", "--headless", "--screenshot", "--quit-after", "--seed",
                               "--replay-clock", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace

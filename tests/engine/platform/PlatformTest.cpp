/*
 * Application, Platform and Screen keep process-wide state, which these tests change through
 * setters and read back. In headless mode requests such as opening an address are only recorded,
 * while desktop mode starts a real opener program, here a small script that reports its arguments.
 * Tests that touch this state use a fixture that resets it afterwards; the two plain table tests
 * only call functions that turn text into an answer. Environment variables fall outside the resets
 * and are restored by the test that changes them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/storage/File.h"

using eng::Application;
using eng::Platform;
using eng::Screen;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    // Runs even after a fatal assertion, so a failed test cannot leave its mode, screen size or
    // pause flag to the next one.
    void TearDown() override {
        Platform::Reset();
        Screen::Reset();
        Application::ResetState();
    }
    eng::test::QuietLog log;
};

// All handlers write to one list, so the order across the three events is checked too. Eight calls
// that could raise something give five entries: the first SetFocused(true), the second
// SetPaused(true) and the second NotifyQuitting add nothing.
TEST_F(PlatformTest, FocusAndPauseAreRaisedOnlyOnChange) {
    std::vector<std::string> seen;
    auto f = Application::focusChanged.Subscribe([&](bool v) { seen.push_back(v ? "focus" : "blur"); });
    auto p = Application::pauseChanged.Subscribe([&](bool v) { seen.push_back(v ? "pause" : "resume"); });
    auto q = Application::quitting.Subscribe([&] { seen.push_back("quit"); });

    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    Application::SetFocused(true);  // no change
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_FALSE(Application::IsQuitting());
    // Quit only sets a request flag. The quitting event waits for NotifyQuitting, which raises it
    // once however often it is called.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(Application::IsQuitting()) << "asking to quit is not quitting yet";
    Application::NotifyQuitting();
    Application::NotifyQuitting();
    EXPECT_TRUE(Application::IsQuitting());

    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    // The handlers refer to the local list, so they must not stay subscribed after the test
    // returns.
    Application::focusChanged.Unsubscribe(f);
    Application::pauseChanged.Unsubscribe(p);
    Application::quitting.Unsubscribe(q);
}

TEST_F(PlatformTest, ApplicationSettings) {
    EXPECT_EQ(Application::Identifier(), "com.veltra.puzzle");
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetIdentifier("com.example.other");
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::Identifier(), "com.example.other");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

// Everything is moved off its default first, so each later check tells a reset value from a kept
// one. Focus, pause, quit flags and the recorded calls start over; identifier, frame rate and
// reachability carry on.
TEST_F(PlatformTest, ANewRuntimeStartsAFreshLifeButKeepsTheSettings) {
    Application::SetIdentifier("com.example.kept");
    Application::SetTargetFrameRate(60);
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::Quit();
    Application::NotifyQuitting();
    Platform::SetInternetReachability(eng::NetworkReachability::NotReachable);
    Platform::Vibrate(100);
    Platform::OpenURL("https://example.com");

    // Runs the reset phase directly, without building a runtime.
    eng::FrameHooks::Run(eng::FramePhase::Reset, 0);
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(Application::Identifier(), "com.example.kept");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Platform::Vibrations().empty());
    EXPECT_TRUE(Platform::OpenedURLs().empty());
    EXPECT_EQ(Platform::InternetReachability(), eng::NetworkReachability::NotReachable);

    // NotifyQuitting was already called before the reset. A quitting flag that survived would
    // swallow this event and leave the count at 0.
    int quits = 0;
    auto token = Application::quitting.Subscribe([&] { ++quits; });
    Application::NotifyQuitting();
    EXPECT_EQ(quits, 1) << "the next life quits again";
    Application::quitting.Unsubscribe(token);
}

TEST_F(PlatformTest, VibrationIsRecordedAndCanBeUnsupported) {
    EXPECT_TRUE(Platform::Vibrate(100));
    Platform::SetVibrationSupported(false);
    // Returns false but still records the request, which is why 50 appears in the list below.
    EXPECT_FALSE(Platform::Vibrate(50));
    EXPECT_EQ(Platform::Vibrations(), (std::vector<int>{100, 50}));
}

TEST_F(PlatformTest, HeadlessRecordsEveryAddressAndOpensNothing) {
    // The path cannot be started, so an attempt to launch it would fail and be logged. Both calls
    // succeed, the second with a scheme that desktop mode refuses.
    Platform::SetUrlOpener("/nonexistent/opener");
    EXPECT_TRUE(Platform::OpenURL("https://play.example/store?id=com.veltra.puzzle"));
    EXPECT_TRUE(Platform::OpenURL("market://details?id=x"));
    EXPECT_EQ(Platform::OpenedURLs(),
              (std::vector<std::string>{"https://play.example/store?id=com.veltra.puzzle", "market://details?id=x"}));
    EXPECT_FALSE(eng::Log::Contains("OpenURL"));
}

// An address needs an http or https scheme in either letter case and a host right after the
// slashes. Spaces and control characters rule it out anywhere, even in front. Text starting with a
// dash matters because a program would read it as an option rather than an address.
TEST(PlatformAddresses, OnlyWebAddressesCount) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/a?b=c&d=e#f", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://example.com/it's;$(x)`y`", true},  // odd, but one argument: harmless
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"market://details?id=x", false},
        {"-oProxyCommand=x", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf /", false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::IsWebAddress(c.url), c.web) << c.url;
}

// The desktop opener gets the address as its only argument, and only for
// web addresses. A stand-in opener writes what it was given to a file.
class DesktopOpenerTest : public PlatformTest {
protected:
    void SetUp() override {
        out = dir / "opened.txt";
        opener = dir / "opener.sh";
        // The script appends the argument count and then each argument on its own line. Appending
        // rather than overwriting means a second launch would show up as extra lines.
        ASSERT_TRUE(eng::File::WriteAllText(
            opener, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> \"" + out + "\"\n"));
        // The execute bit is needed for the script to be started as a program.
        ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
        Platform::SetMode(eng::PlatformMode::Desktop);
        Platform::SetUrlOpener(opener);
    }
    // The opener runs as a separate process, so the file is read only after waiting for it;
    // otherwise a slow script would look like one that never ran. A missing file reads as an empty
    // string, meaning nothing was opened.
    std::string Opened() {
        Platform::WaitForOpeners();
        return eng::File::ReadAllText(out).value_or("");
    }
    eng::test::TempFolder dir;
    std::string out, opener;
};

TEST_F(DesktopOpenerTest, WebAddressesGoToTheOpenerAsOneArgument) {
    // Text a shell would run, were one to read it.
    const std::string url = "https://example.com/a?b=1;touch${IFS}" + dir.path() + "/pwned&c=$(touch${IFS}" +
                            dir.path() + "/pwned2)'`id`";
    // Checked first because a refused address would never reach the opener. The text uses ${IFS}
    // where a shell command needs a space, since a real space would be refused.
    ASSERT_TRUE(Platform::IsWebAddress(url));
    EXPECT_TRUE(Platform::OpenURL(url));
    // The leading 1 is the argument count: the address arrived whole, neither split nor expanded.
    // Opened has already waited, so any file made by a shell would exist by the next checks.
    EXPECT_EQ(Opened(), "1\n" + url + "\n");
    EXPECT_FALSE(eng::File::Exists(dir / "pwned"));
    EXPECT_FALSE(eng::File::Exists(dir / "pwned2"));
}

// Refusal happens before any process starts, so the output file is never made. The addresses are
// recorded all the same: the list shows what was asked for, not what was opened.
TEST_F(DesktopOpenerTest, OtherAddressesAreRefusedAndReported) {
    for (const char* url : {"file:///etc/passwd", "-h", "javascript:x", "https://a.b/\nx"}) {
        EXPECT_FALSE(Platform::OpenURL(url)) << url;
    }
    EXPECT_EQ(Opened(), "");
    EXPECT_TRUE(eng::Log::Contains("OpenURL: only http and https addresses are opened"));
    EXPECT_FALSE(eng::Log::Contains("\nx")) << "control characters are not echoed";
    EXPECT_EQ(Platform::OpenedURLs().size(), 4u) << "still recorded";
}

// The address itself is valid, so the false result comes from the launch. The failure is known by
// the time OpenURL returns, without waiting for openers.
TEST_F(DesktopOpenerTest, AMissingOpenerIsReported) {
    Platform::SetUrlOpener(dir / "no-such-opener");
    EXPECT_FALSE(Platform::OpenURL("https://example.com"));
    EXPECT_TRUE(eng::Log::Contains("OpenURL: cannot start"));
}

// Only the language part counts, in either letter case, and it ends at an underscore, dash, dot or
// at sign: "de_DE@euro" gives "de". It must match in full, so "vie" is not taken for "vi". The C
// and POSIX locales name no language.
TEST(PlatformLanguage, FromLocaleNames) {
    using L = eng::SystemLanguage;
    struct Case {
        const char* locale;
        L language;
    };
    const Case cases[] = {
        {"vi_VN.UTF-8", L::Vietnamese}, {"ko_KR", L::Korean},   {"ja", L::Japanese},
        {"en_US.UTF-8", L::English},     {"EN_gb", L::English}, {"zh_CN.GB2312", L::Chinese},
        {"de_DE@euro", L::German},       {"pt-BR", L::Portuguese}, {"C", L::Unknown},
        {"C.UTF-8", L::Unknown},         {"POSIX", L::Unknown}, {"", L::Unknown},
        {"xx_YY", L::Unknown},           {"vie", L::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(PlatformTest, DesktopTakesTheLanguageFromTheEnvironment) {
    struct Saved {
        const char* name;
        // Empty when the variable was not set, which differs from being set to an empty string;
        // the restore loop needs to tell them apart.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // Copies the text before the variable is removed, because the pointer from getenv may not
        // stay valid after that.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        ::unsetenv(name);
    }

    EXPECT_EQ(Platform::GetSystemLanguage(), eng::SystemLanguage::English) << "headless default";
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    // Each step adds a stronger variable and leaves the weaker ones set, so every change of answer
    // proves precedence: LC_ALL over LC_MESSAGES over LANG.
    EXPECT_EQ(Platform::LanguageFromEnvironment(), eng::SystemLanguage::Korean);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Platform::LanguageFromEnvironment(), eng::SystemLanguage::Japanese);
    ::setenv("LC_ALL", "vi_VN.UTF-8", 1);
    // Until now GetSystemLanguage ignored the environment; desktop mode makes it look there.
    Platform::SetMode(eng::PlatformMode::Desktop);
    EXPECT_EQ(Platform::GetSystemLanguage(), eng::SystemLanguage::Vietnamese);
    // A language set by hand wins even though LC_ALL still says Vietnamese.
    Platform::SetSystemLanguage(eng::SystemLanguage::English);
    EXPECT_EQ(Platform::GetSystemLanguage(), eng::SystemLanguage::English);

    // The checks above are all EXPECT, which carry on after a failure, so this loop is still
    // reached. An ASSERT there would return early and leave the process environment changed.
    for (const auto& s : saved) {
        if (s.value) ::setenv(s.name, s.value->c_str(), 1);
        else ::unsetenv(s.name);
    }
}

TEST_F(PlatformTest, ReachabilityIsASetting) {
    EXPECT_EQ(Platform::InternetReachability(), eng::NetworkReachability::ViaLAN);
    Platform::SetInternetReachability(eng::NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::InternetReachability(), eng::NetworkReachability::NotReachable);
    Platform::SetInternetReachability(eng::NetworkReachability::ViaCarrier);
    EXPECT_EQ(Platform::InternetReachability(), eng::NetworkReachability::ViaCarrier);
}

// The safe area has two modes. Until one is set it is computed from the current size; once set it
// is fixed, so growing the height from 2340 to 2400 leaves it alone. Clearing it returns to
// following the size.
TEST_F(PlatformTest, ScreenDefaultsAndSafeArea) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_GT(Screen::Dpi(), 0);
    EXPECT_EQ(Screen::Orientation(), eng::ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), eng::Rect(0, 0, 540, 960));

    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::SafeArea(), eng::Rect(0, 0, 1080, 2340)) << "the whole screen follows its size";
    Screen::SetSafeArea({0, 60, 1080, 2200});
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), eng::Rect(0, 60, 1080, 2200)) << "a set area stays";
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), eng::Rect(0, 0, 1080, 2400));

    // Zero and negative sizes are both raised to 1, each dimension on its own.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1) << "never a zero-sized screen to divide by";
    EXPECT_EQ(Screen::Height(), 1);

    Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    Screen::SetDpi(480);
    EXPECT_EQ(Screen::Orientation(), eng::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Dpi(), 480);

    EXPECT_EQ(Screen::SleepTimeout(), eng::SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(eng::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), eng::SleepTimeout::NeverSleep);
}

}  // namespace

// The built program, run as a person or a script would run it: a headless
// run boots the game (the SDK starts, the progress is kept in the data
// folder) and writes a screenshot of the right size; the command line's
// refusals say what to do.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
    bool timedOut = false;
};

// A fresh folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "veltra-app-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the program with `args`; `env` changes the environment (an empty
// value removes the variable). `whileRunning` is called every few
// milliseconds with the process and what it has written so far.
using Watch = std::function<void(pid_t, const std::string& output)>;
RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env = {},
                     const Watch& whileRunning = {}, int timeoutSeconds = 300) {
    RunResult result;
    TempFolder scratch;
    const std::string logPath = scratch / "output.txt";

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& [n, v] : env) changed = changed || n == name;
        if (!changed) envStrings.push_back(entry);
    }
    for (const auto& [n, v] : env)
        if (!v.empty()) envStrings.push_back(n + "=" + v);
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings{VELTRA_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.output = std::string("cannot start the program: ") + std::strerror(spawned);
        return result;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (whileRunning) {
            std::ifstream partial(logPath);
            whileRunning(pid, std::string(std::istreambuf_iterator<char>(partial), std::istreambuf_iterator<char>()));
        }
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream log(logPath);
    result.output.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    return result;
}

// Without any display: the headless run must not need one.
const std::vector<std::pair<std::string, std::string>> kNoDisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};

bool ReadPng(const std::string& path, eng::Texture2D& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return false;
    return out.LoadImage(bytes);
}

struct SizeCase {
    const char* what;
    std::vector<std::string> windowArgs;
    int width, height;
};

class ProgramScreenshot : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ProgramScreenshot, BootsAndWritesTheScreenOfItsSize) {
    const SizeCase& c = GetParam();
    TempFolder folder;
    const std::string shot = folder / "screen.png";
    std::vector<std::string> args{"--data-dir", folder / "data", "--headless", "2", "--screenshot", shot};
    args.insert(args.end(), c.windowArgs.begin(), c.windowArgs.end());
    RunResult run = RunProgram(args, kNoDisplay);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("starting in \"Boot\""), std::string::npos) << run.output;

    eng::Texture2D png(1, 1);
    ASSERT_TRUE(ReadPng(shot, png)) << "not a PNG: " << shot;
    EXPECT_EQ(png.width(), c.width);
    EXPECT_EQ(png.height(), c.height);
    EXPECT_FALSE(fs::exists(shot + ".part"));

    // The saved progress went to the data folder given.
    EXPECT_TRUE(fs::exists(folder / "data/prefs.sqlite")) << run.output;

    // The boot started the SDK: its first-launch events are in the
    // analytics log of the same folder, in order.
    std::ifstream log(folder / "data/analytics.jsonl");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const size_t loading = text.find("\"name\":\"app_loading\"");
    const size_t firstOpen = text.find("\"name\":\"my_first_open\"");
    ASSERT_NE(loading, std::string::npos) << run.output;
    ASSERT_NE(firstOpen, std::string::npos) << text;
    EXPECT_LT(loading, firstOpen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramScreenshot,
                         ::testing::Values(SizeCase{"DefaultPhoneScreen", {}, 540, 960},
                                           SizeCase{"SmallerScreen", {"--window", "360x640"}, 360, 640},
                                           SizeCase{"SquarerScreen", {"--window=600x800"}, 600, 800}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.what); });

struct CommandCase {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    int exitCode;
    const char* says;  // the output contains this
};

class ProgramCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ProgramCommandLine, ExitsAndSays) {
    const CommandCase& c = GetParam();
    TempFolder folder;
    std::vector<std::string> args{"--data-dir", folder / "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult run = RunProgram(args, c.env);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramCommandLine,
    ::testing::Values(
        CommandCase{"NoDisplayNamesTheHeadlessOption", {}, kNoDisplay, 1, "--headless"},
        CommandCase{"OffscreenDriverIsNoDisplay", {}, {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}}, 1, "--headless"},
        CommandCase{"WithoutASceneListsTheScenes", {"--headless", "0.1"}, kNoDisplay, 0, "Registered scenes: Boot"},
        CommandCase{"UnknownSceneListsTheScenes", {"--scene", "Nope", "--headless", "0.1"}, kNoDisplay, 2,
                    "Registered scenes: Boot"},
        CommandCase{"UnknownOptionShowsTheUsage", {"--frobnicate"}, {}, 2, "Usage:"},
        CommandCase{"BadWindowSize", {"--window", "0x0"}, {}, 2, "--window"},
        CommandCase{"BadSeed", {"--seed", "-7"}, {}, 2,
                    "veltra: --seed wants a whole number from 0 to 18446744073709551615, not \"-7\""},
        CommandCase{"Help", {"--help"}, {}, 0, "--screenshot FILE.png"},
        CommandCase{"UnwritableScreenshotFails", {"--headless", "0.1", "--screenshot", "/nonexistent-veltra-dir/x.png"},
                    kNoDisplay, 1, "cannot write"}),
    [](const ::testing::TestParamInfo<CommandCase>& i) { return std::string(i.param.what); });

TEST(Program, DataFolderThatCannotHoldTheProgressStopsTheProgram) {
    TempFolder folder;
    std::ofstream(folder / "file") << "not a folder";
    RunResult run = RunProgram({"--data-dir", folder / "file/data", "--headless", "0.1"}, kNoDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("saved progress cannot be kept"), std::string::npos) << run.output;
}

// The player record (the coins, the current level) is saved at the end of
// each session: a data folder where it cannot be saved stops the program
// at its start, as one that cannot hold the store does.
struct RecordPlaceCase {
    const char* what;
    void (*make)(const std::string& data);  // spoils the record's place in the data folder
    bool rootWritesAnyway;                  // the folder's permissions do not stop root
};
inline void PrintTo(const RecordPlaceCase& c, std::ostream* os) { *os << c.what; }

class ProgramRecordPlace : public ::testing::TestWithParam<RecordPlaceCase> {};

TEST_P(ProgramRecordPlace, ARecordThatCannotBeSavedStopsTheProgram) {
    if (GetParam().rootWritesAnyway && ::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const std::string data = folder / "data";
    GetParam().make(data);
    RunResult run = RunProgram({"--data-dir", data, "--headless", "0.1"}, kNoDisplay);
    std::error_code ec;
    fs::permissions(data + "/data/Config", fs::perms::owner_all, fs::perm_options::add, ec);  // so it can be removed
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("player record cannot be saved to " + data + "/data/Config/DataConfig.txt"),
              std::string::npos)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProgramRecordPlace,
    ::testing::Values(
        RecordPlaceCase{"ConfigIsAFile",
                        [](const std::string& data) {
                            fs::create_directories(data + "/data");
                            std::ofstream(data + "/data/Config") << "not a folder";
                        },
                        false},
        RecordPlaceCase{"RecordIsAFolder",
                        [](const std::string& data) { fs::create_directories(data + "/data/Config/DataConfig.txt/x"); },
                        false},
        RecordPlaceCase{"ReadOnlyFolder",
                        [](const std::string& data) {
                            fs::create_directories(data + "/data/Config");
                            fs::permissions(data + "/data/Config", fs::perms::owner_read | fs::perms::owner_exec);
                        },
                        true}),
    [](const ::testing::TestParamInfo<RecordPlaceCase>& i) { return std::string(i.param.what); });

TEST(Program, StoppedHeadlessRunWritesNoScreenshotAndFails) {
    TempFolder folder;
    const std::string shot = folder / "screen.png";
    bool sent = false;
    RunResult run = RunProgram({"--data-dir", folder / "data", "--headless", "3600", "--screenshot", shot}, kNoDisplay,
                               [&](pid_t pid, const std::string& output) {
                                   // Once the window is open, stop it as Ctrl+C or a kill would.
                                   if (!sent && output.find("Desktop:") != std::string::npos) {
                                       kill(pid, SIGTERM);
                                       sent = true;
                                   }
                               });
    ASSERT_TRUE(sent) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no screenshot written"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(folder / "data/prefs.sqlite"));
}

// A headless run plays into the audio driver the environment names, so a
// check can record it: the boot's music reaches the recording.
TEST(Program, HeadlessRunUsesTheAudioDriverItIsGiven) {
    TempFolder folder;
    auto env = kNoDisplay;
    env.emplace_back("SDL_AUDIODRIVER", "disk");
    env.emplace_back("SDL_DISKAUDIOFILE", folder / "out.raw");
    // The disk driver otherwise writes at the pace of real time, and a
    // headless run is far faster than that: on a busy machine the run could
    // end before the driver wrote any of the music. Unpaced, it mixes as
    // fast as it can while the program runs.
    env.emplace_back("SDL_DISKAUDIODELAY", "0");
    RunResult run = RunProgram({"--data-dir", folder / "data", "--headless", "0.5"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(folder / "out.raw", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << run.output;
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; })) << "nothing was heard";
}

// The attribution stand-in delivers an organic install once analytics has
// started; its one-time conversion event reaches the analytics log of the
// first run only, and a second run on the same data folder adds none.
TEST(Program, ConversionEventIsLoggedOnTheFirstRunOnly) {
    TempFolder folder;
    auto conversions = [&] {
        std::ifstream log(folder / "data/analytics.jsonl");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        size_t count = 0;
        for (size_t at = text.find("\"name\":\"af_conversion_data\""); at != std::string::npos;
             at = text.find("\"name\":\"af_conversion_data\"", at + 1))
            ++count;
        return count;
    };
    // Remote values within half a second start analytics, and with it the
    // attribution; its data comes 0.2 s later and is sent 3 s after that.
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data/remote_config.json") << R"({"latency": 0.5, "outcome": "success", "values": {}})";
    std::ofstream(folder / "data/attribution_settings.json") << R"({"latency": 0.2})";
    for (int run = 0; run < 2; ++run) {
        RunResult result = RunProgram({"--data-dir", folder / "data", "--headless", "6"}, kNoDisplay);
        ASSERT_FALSE(result.timedOut) << result.output;
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(conversions(), 1u) << "after run " << run + 1 << "\n" << result.output;
    }
}

// The picture of a level whose items land at random, once they have
// landed, in a headless run with `extra` on the command line.
std::string RandomLevelPicture(const std::vector<std::string>& extra) {
    TempFolder folder;
    const std::string shot = folder / "screen.png";
    std::vector<std::string> args{"--data-dir", folder / "data", "--scene", "Level3", "--headless", "5",
                                  "--screenshot", shot};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult run = RunProgram(args, kNoDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(shot, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Program, ASeedDecidesWhatARandomLevelShows) {
    const std::string seeded = RandomLevelPicture({"--seed", "5"});
    ASSERT_FALSE(seeded.empty());
    EXPECT_EQ(RandomLevelPicture({"--seed=5"}), seeded);
    EXPECT_NE(RandomLevelPicture({"--seed", "6"}), seeded) << "another seed lands the items elsewhere";
}

TEST(Program, DataFolderAliasKeepsTheProgress) {
    TempFolder folder;
    RunResult run = RunProgram({"--data-folder", folder / "saves", "--headless", "0.1"}, kNoDisplay);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder / "saves/prefs.sqlite")) << run.output;
}

}  // namespace

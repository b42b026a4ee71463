// The player record: its file format, the boot load with its daily resets,
// unreadable files, failed writes and the save triggers.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/BandManager.h"
#include "support/TestFiles.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;

namespace {

// SetUp pins the clock to this moment, so a stamp the load takes from the clock must equal
// kNowText. The two constants name the same instant and have to be changed together.
const eng::DateTime kNow = *eng::DateTime::FromParts(2024, 3, 10, 12, 0, 0);
const std::string kNowText = "2024-03-10T12:00:00";
// Same date as kNow but almost twelve hours before it: a stored day with this text is not over
// yet.
const std::string kEarlierToday = "2024-03-10T00:05:00";
// Only twelve hours and one second before kNow, yet on another date. A reset rule that waited for
// 24 hours to pass would keep such a pair, and the tests would fail.
const std::string kYesterday = "2024-03-09T23:59:59";

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, so comparing with non-empty text also proves that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held and creates its folder first, because SetUp leaves the data folder
// absent. The stream is a temporary, so the file is closed before the next statement reads, loads
// or damages it.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own data folder, a pinned clock and a default record that counts as not
// loaded. Tests put bytes on disk, call LoadingDataConfig or SaveData on the manager, then look at
// GameConfig::Data, the log or the file.
class PlayerRecordTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = (fs::temp_directory_path() / ("veltra-record-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        // Files left by an earlier run that stopped before TearDown would turn a first run into a
        // load of old data.
        fs::remove_all(folder_);
        eng::DataFolder::Set(folder_);
        eng::PlayerPrefs::OpenInMemory();
        eng::Clock::Pin(kNow);
        // GameConfig is global and outlives a test. Loaded has to start false, or the test that
        // saves before the boot load would overwrite the record it expects to stay.
        GameConfig::Data = DataConfig{};
        GameConfig::Loaded = false;
        // The folder, the clock and the globals are set before the manager is created, so whatever
        // it does on creation already works on this test's state.
        rt.BuildScene([this](eng::Scene&) { manager_ = eng::GameObject::Create("Boot")->AddComponent<GameManager>(); });
    }
    void TearDown() override {
        // The write limit is global too. It is lifted here so that a test that ends early on a
        // failed ASSERT cannot pass it on to the next one; -1 means no limit.
        eng::File::FailWritesAfterBytes(-1);
        eng::Clock::Release();
        eng::DataFolder::Set("");
        fs::remove_all(folder_);
        GameConfig::Data = DataConfig{};
        GameConfig::Loaded = false;
    }

    // Spelled out by hand instead of asking CustomFile, so the path test compares two independent
    // answers.
    std::string RecordPath() const { return folder_ + "/data/Config/DataConfig.txt"; }

    // A stored record made of the given members (JSON text without braces).
    void Store(const std::string& members) { WriteFile(RecordPath(), "{" + members + "}"); }

    std::string folder_;
    GameManager* manager_ = nullptr;
};

// ---- the file ----

TEST_F(PlayerRecordTest, PathIsDataFolderDataConfigFolderAndTxtFile) {
    EXPECT_EQ(CustomFile<DataConfig>::GetFilePath("Config", "DataConfig"), RecordPath());
    // An empty file name gives the folder itself, with neither a trailing slash nor the .txt
    // ending.
    EXPECT_EQ(CustomFile<DataConfig>::GetFilePath("Config", ""), folder_ + "/data/Config");
}

// Loading only fills memory: the defaults and the time stamps exist nowhere on disk until a save
// is triggered.
TEST_F(PlayerRecordTest, FirstRunLogsMissingPathGivesFreshRecordAndFirstSaveCreatesTheFile) {
    manager_->LoadingDataConfig();
    EXPECT_TRUE(rt.LogContains("File or path does not exist! " + RecordPath()));
    const DataConfig& d = GameConfig::Data;
    EXPECT_TRUE(GameConfig::Loaded);
    EXPECT_EQ(d.Name, "PLAYER");
    EXPECT_TRUE(d.VolumeNotification && d.VolumeMusic && d.VolumeSound && d.VolumeVibration);
    EXPECT_TRUE(d.CanBuyStickerInShopByRewardInDay);
    EXPECT_EQ(d.StartGame, kNowText);
    EXPECT_EQ(d.TimeLastSpineDay, kNowText);
    EXPECT_EQ(d.TimeUnlockAllLevelInDay, kNowText);
    EXPECT_EQ(d.TimeBuyStickerInShopByRewardInDay, kNowText);
    EXPECT_EQ(d.CountSpineInDay, 0);
    EXPECT_EQ(d.TimeLoading, 4.0f);
    // Not even the Config folder may appear during the load, so the save below has to create the
    // folder as well as the file.
    EXPECT_FALSE(fs::exists(folder_ + "/data/Config"));

    rt.runtime().NotifyFocus(false);  // the first loss of focus saves
    EXPECT_TRUE(fs::exists(RecordPath()));
    EXPECT_TRUE(rt.LogContains("Save data to: " + RecordPath()));
}

// Compares the complete text, so renaming, reordering or adding a stored member fails here. Such a
// change also affects records that players already have.
TEST_F(PlayerRecordTest, SavedAsOneAsciiLineWithTheMembersInDeclarationOrder) {
    manager_->LoadingDataConfig();
    GameConfig::Data.Coin = 12;
    GameConfig::Data.CountWinStreak = 3;
    // 2.5 has an exact binary form, so its expected text does not depend on how a float is rounded
    // for printing.
    GameConfig::Data.TimeLoading = 2.5f;
    GameConfig::Data.VolumeMusic = false;
    manager_->SaveData();
    const std::string expected =
        "{\"Coin\":12,\"CurrentLevel\":0,\"StartGame\":\"2024-03-10T12:00:00\",\"TimeLoading\":2.5,"
        "\"VolumeNotification\":true,\"VolumeMusic\":false,\"VolumeSound\":true,\"VolumeVibration\":true,"
        "\"CountSpineInDay\":0,\"TimeLastSpineDay\":\"2024-03-10T12:00:00\",\"CountUnlockAllLevelInDay\":0,"
        "\"TimeUnlockAllLevelInDay\":\"2024-03-10T12:00:00\",\"CanBuyStickerInShopByRewardInDay\":true,"
        "\"TimeBuyStickerInShopByRewardInDay\":\"2024-03-10T12:00:00\",\"Name\":\"PLAYER\",\"URLAvatar\":0,"
        "\"CountWinStreak\":3}";
    EXPECT_EQ(ReadFile(RecordPath()), expected);
}

// The loss happens in the save: the bytes on disk are already plain ASCII, and the load only reads
// the question marks back. The three-byte letter is one UTF-16 unit and gives one mark, the
// four-byte emoji is two units and gives two.
TEST_F(PlayerRecordTest, CharactersOutsideAsciiComeBackAsQuestionMarks) {
    manager_->LoadingDataConfig();
    // The literal is split before the "c" because a hex escape takes as many hex digits as follow
    // it, and "c" is one.
    GameConfig::Data.Name = "Ng\xE1\xBB\x8D" "c \xF0\x9F\x98\x80!";  // a Vietnamese letter, an emoji
    manager_->SaveData();
    const std::string bytes = ReadFile(RecordPath());
    // The loop variable must be unsigned: where char is signed, a byte such as 0xE1 would be
    // negative and pass the check.
    for (unsigned char c : bytes) ASSERT_LT(c, 0x80) << "non-ASCII byte in the stored record";

    // This load replaces the name in memory with the stored one. The expected literal below is
    // split so that its two question marks and the exclamation mark cannot be read as a trigraph.
    manager_->LoadingDataConfig();
    // One "?" per UTF-16 unit: the emoji lies beyond the basic plane.
    EXPECT_EQ(GameConfig::Data.Name, "Ng?c ?" "?!");
}

// An empty StartGame and a null Name are both treated as not set, though one is a string and the
// other is not.
TEST_F(PlayerRecordTest, StoredRecordIsCopiedAndEmptyTextsGetNowAndPlayer) {
    // The stored numbers and switches all differ from the defaults (0, 4.0 and true), so a member
    // that was not copied cannot pass by accident.
    Store("\"Coin\":7,\"CurrentLevel\":3,\"StartGame\":\"\",\"TimeLoading\":1.5,\"VolumeNotification\":false,"
          "\"VolumeSound\":false,\"VolumeVibration\":false,\"Name\":null,\"URLAvatar\":4,\"CountWinStreak\":2");
    manager_->LoadingDataConfig();
    const DataConfig& d = GameConfig::Data;
    EXPECT_TRUE(rt.LogContains("<color=green>Loaded all data from: </color>" + RecordPath()));
    EXPECT_EQ(d.Coin, 7);
    EXPECT_EQ(d.CurrentLevel, 3);
    EXPECT_EQ(d.TimeLoading, 1.5f);
    EXPECT_FALSE(d.VolumeNotification);
    EXPECT_FALSE(d.VolumeSound);
    EXPECT_FALSE(d.VolumeVibration);
    EXPECT_EQ(d.URLAvatar, 4);
    EXPECT_EQ(d.CountWinStreak, 2);
    EXPECT_EQ(d.StartGame, kNowText);  // counts as first launched today
    EXPECT_EQ(d.Name, "PLAYER");
}

// A wrong kind of value costs only its own member. 2.5 is not rounded to fit the whole number
// CurrentLevel, which stays 0, and the text "off" does not switch VolumeSound off.
TEST_F(PlayerRecordTest, MissingMemberKeepsItsDefaultAndWrongTypedMemberKeepsItsDefaultAlone) {
    // No "VolumeMusic"; "VolumeSound" of the wrong kind; the rest must still load.
    Store("\"Coin\":5,\"StartGame\":\"2023-01-01T08:00:00\",\"VolumeSound\":\"off\",\"Name\":\"Kim\","
          "\"CurrentLevel\":2.5");
    manager_->LoadingDataConfig();
    const DataConfig& d = GameConfig::Data;
    EXPECT_TRUE(d.VolumeMusic);
    EXPECT_TRUE(d.VolumeSound);
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(d.Coin, 5);
    // StartGame is not a daily stamp: a date from an earlier year stays as it is, and only an
    // empty text is replaced by now.
    EXPECT_EQ(d.StartGame, "2023-01-01T08:00:00");
    EXPECT_EQ(d.Name, "Kim");
    // The members that fell back are named, in one line.
    EXPECT_TRUE(rt.LogContains("Data in " + RecordPath() + ": the wrong kind of value for CurrentLevel, VolumeSound"));
}

// ---- the daily pairs ----

struct DailyCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within the suite.
    const char* name;
    const char* stored;  // the stored day text; nullptr: the member is absent
    // Applies to the spine and unlock pairs only; the sticker pair has fixed expectations in the
    // test.
    bool resets;
};

class DailyResetTest : public PlayerRecordTest, public ::testing::WithParamInterface<DailyCase> {};

// Two pairs get the day under test while the sticker pair is stamped today. A load that reset all
// three together, or judged them by one shared stamp, would fail in the cases that reset.
TEST_P(DailyResetTest, EachPairResetsOnItsOwnWhenItsDayIsOver) {
    const DailyCase& c = GetParam();
    // Empty in the Absent case, where it is neither stored nor compared: the members are left out
    // and the case expects a reset.
    const std::string day = c.stored ? std::string(c.stored) : "";
    std::string members = "\"CountSpineInDay\":4,\"CountUnlockAllLevelInDay\":2,"
                          "\"CanBuyStickerInShopByRewardInDay\":false";
    if (c.stored) {
        members += ",\"TimeLastSpineDay\":\"" + day + "\"";
        members += ",\"TimeUnlockAllLevelInDay\":\"" + day + "\"";
    }
    // The sticker pair always names today, so it must keep its value
    // whatever the other two do.
    members += ",\"TimeBuyStickerInShopByRewardInDay\":\"" + kEarlierToday + "\"";
    Store(members);

    manager_->LoadingDataConfig();
    const DataConfig& d = GameConfig::Data;
    if (c.resets) {
        EXPECT_EQ(d.CountSpineInDay, 0);
        EXPECT_EQ(d.TimeLastSpineDay, kNowText);
        EXPECT_EQ(d.CountUnlockAllLevelInDay, 0);
        EXPECT_EQ(d.TimeUnlockAllLevelInDay, kNowText);
    } else {
        // A pair whose day is not over keeps its old stamp as well as its count; the load must not
        // refresh the stamp to now.
        EXPECT_EQ(d.CountSpineInDay, 4);
        EXPECT_EQ(d.TimeLastSpineDay, day);
        EXPECT_EQ(d.CountUnlockAllLevelInDay, 2);
        EXPECT_EQ(d.TimeUnlockAllLevelInDay, day);
    }
    // A reset would have turned this flag back to true, so false shows that the pair was left
    // alone.
    EXPECT_FALSE(d.CanBuyStickerInShopByRewardInDay);
    EXPECT_EQ(d.TimeBuyStickerInShopByRewardInDay, kEarlierToday);
}

// The pairs are kept only when the stored text names today's date. LastYearSameDate shows that the
// year counts, and Tomorrow that a day ahead of the clock resets too, as after the clock was set
// back. A text that gives no date is handled like a day that is over.
INSTANTIATE_TEST_SUITE_P(Days, DailyResetTest,
                         ::testing::Values(DailyCase{"Yesterday", "2024-03-09T23:59:59", true},
                                           DailyCase{"EarlierToday", "2024-03-10T00:05:00", false},
                                           DailyCase{"LastYearSameDate", "2023-03-10T12:00:00", true},
                                           DailyCase{"Tomorrow", "2024-03-11T00:00:00", true},
                                           DailyCase{"Empty", "", true}, DailyCase{"Absent", nullptr, true},
                                           DailyCase{"Unreadable", "the tenth of March", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opposite of the sticker check in DailyResetTest: here the stamp is old, so the flag returns
// to true and the stamp moves to now.
TEST_F(PlayerRecordTest, StickerOfferComesBackOnANewDay) {
    Store("\"CanBuyStickerInShopByRewardInDay\":false,\"TimeBuyStickerInShopByRewardInDay\":\"" + kYesterday + "\"");
    manager_->LoadingDataConfig();
    EXPECT_TRUE(GameConfig::Data.CanBuyStickerInShopByRewardInDay);
    EXPECT_EQ(GameConfig::Data.TimeBuyStickerInShopByRewardInDay, kNowText);
}

// ---- unreadable files ----

struct UnreadableCase {
    const char* name;
    // A std::string with its own length, because the Binary case begins with a zero byte that
    // would end a C string.
    std::string bytes;
};

class UnreadableRecordTest : public PlayerRecordTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The file is renamed rather than deleted, so its bytes can still be examined. The suffix comes
// from the pinned clock: 2024-03-10 12:00:00 becomes 20240310-120000.
TEST_P(UnreadableRecordTest, GivesFreshRecordAndKeepsTheFileAside) {
    // No save has run in this test, so there is no .bak copy to fall back on. That is why the
    // result is a fresh record here and not in DamagedRecordTest.
    WriteFile(RecordPath(), GetParam().bytes);
    manager_->LoadingDataConfig();

    EXPECT_TRUE(GameConfig::Loaded);
    EXPECT_EQ(GameConfig::Data.Name, "PLAYER");
    EXPECT_EQ(GameConfig::Data.Coin, 0);
    EXPECT_EQ(GameConfig::Data.StartGame, kNowText);
    EXPECT_TRUE(rt.LogContains("Unreadable data in: " + RecordPath()));
    EXPECT_FALSE(fs::exists(RecordPath()));
    EXPECT_EQ(ReadFile(RecordPath() + ".unreadable-20240310-120000"), GetParam().bytes);

    manager_->SaveData();  // the fresh record takes the file's place
    auto again = CustomFile<DataConfig>::Load("Config", "DataConfig");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Name, "PLAYER");
}

// NotAnObject is valid JSON, yet it counts as unreadable because a record has to be an object. The
// explicit length of 4 in Binary keeps the bytes after the leading zero.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableRecordTest,
    ::testing::Values(UnreadableCase{"Truncated", "{\"Coin\":5,\"CurrentLevel\":3,\"StartGa"},
                      UnreadableCase{"NotAnObject", "[1,2,3]"},
                      UnreadableCase{"Text", "PLAYER"},
                      UnreadableCase{"Binary", std::string("\x00\xff\xfe\x01", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

// A save is written whole and renamed, so only damage from outside cuts the
// record; the copy of the last save beside it keeps the player's progress.
struct DamagedRecordCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. They return
    // void, which the ASSERT macros inside them require.
    void (*apply)(const std::string& path);
    bool keptAside;  // the damaged text is moved aside
};

class DamagedRecordTest : public PlayerRecordTest, public ::testing::WithParamInterface<DamagedRecordCase> {};

TEST_P(DamagedRecordTest, FallsBackToTheCopyOfTheLastSave) {
    manager_->LoadingDataConfig();
    GameConfig::Data.Coin = 777;
    GameConfig::Data.Name = "Mai";
    GameConfig::Data.CurrentLevel = 12;
    manager_->SaveData();
    // Makes sure the CutShort case really cuts: truncate to 200 bytes would lengthen a shorter
    // file with zeros instead.
    ASSERT_GT(ReadFile(RecordPath()).size(), 200u);
    GetParam().apply(RecordPath());

    // Clears the values from memory, so 777 and "Mai" can only come back from the disk.
    GameConfig::Data = DataConfig{};
    manager_->LoadingDataConfig();
    EXPECT_EQ(GameConfig::Data.Coin, 777);
    EXPECT_EQ(GameConfig::Data.Name, "Mai");
    EXPECT_EQ(GameConfig::Data.CurrentLevel, 12);
    EXPECT_TRUE(rt.LogContains("No usable data in: " + RecordPath() +
                               ", the copy of its last save is read instead: " + RecordPath() + ".bak"));
    EXPECT_EQ(fs::exists(RecordPath() + ".unreadable-20240310-120000"), GetParam().keptAside);

    manager_->SaveData();  // the record is whole again
    auto again = CustomFile<DataConfig>::Load("Config", "DataConfig");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Coin, 777);
}

// Only CutShort and WrittenOver leave damaged bytes worth moving aside. An emptied or removed file
// has nothing to keep, so no .unreadable file may appear, but the .bak copy is still read.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedRecordTest,
    ::testing::Values(
        DamagedRecordCase{"CutShort", [](const std::string& p) { ASSERT_EQ(::truncate(p.c_str(), 200), 0); }, true},
        DamagedRecordCase{"CutToNothing", [](const std::string& p) { ASSERT_EQ(::truncate(p.c_str(), 0), 0); }, false},
        DamagedRecordCase{"Removed", [](const std::string& p) { ASSERT_TRUE(fs::remove(p)); }, false},
        DamagedRecordCase{"WrittenOver", [](const std::string& p) { WriteFile(p, std::string(300, '\0')); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With both files cut off, the load must neither use the part of the number it can see (7 or 77)
// nor keep the 777 still in memory, and it must not log that the copy was read.
TEST_F(PlayerRecordTest, ADamagedCopyOfTheLastSaveGivesAFreshRecord) {
    manager_->LoadingDataConfig();
    GameConfig::Data.Coin = 777;
    manager_->SaveData();
    WriteFile(RecordPath(), "{\"Coin\":7");
    WriteFile(RecordPath() + ".bak", "{\"Coin\":77");
    manager_->LoadingDataConfig();
    EXPECT_EQ(GameConfig::Data.Coin, 0);
    EXPECT_EQ(GameConfig::Data.Name, "PLAYER");
    EXPECT_FALSE(rt.LogContains("the copy of its last save is read instead"));
}

TEST_F(PlayerRecordTest, EveryUnreadableRecordIsKeptAsideUnderItsOwnName) {
    // Two damaged files within one second, then one a day later.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"first damage", ".unreadable-20240310-120000"},
        {"second damage", ".unreadable-20240310-120000-1"},
        {"a day later", ".unreadable-20240311-120000"},
    };
    // The first two rounds share one pinned second, so the second name needs the "-1" ending.
    // Before the third round the clock moves on by 86400 seconds, which changes the date in the
    // name to 20240311.
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i == 2) eng::Clock::Advance(eng::TimeSpan::FromSeconds(86400));
        WriteFile(RecordPath(), expected[i].first);
        manager_->LoadingDataConfig();
        EXPECT_EQ(GameConfig::Data.Name, "PLAYER");
    }
    // Checked after all three loads, so a later file that replaced an earlier one would be
    // noticed.
    for (const auto& [bytes, suffix] : expected) EXPECT_EQ(ReadFile(RecordPath() + suffix), bytes) << suffix;
}

TEST_F(PlayerRecordTest, EmptyFileGivesFreshRecord) {
    WriteFile(RecordPath(), "");
    manager_->LoadingDataConfig();
    EXPECT_EQ(GameConfig::Data.Name, "PLAYER");
    EXPECT_TRUE(GameConfig::Data.CanBuyStickerInShopByRewardInDay);
}

// Opening a named pipe for reading normally blocks until another process opens it for writing, and
// no process does so here. The load has to notice the file type instead of waiting.
TEST_F(PlayerRecordTest, ANamedPipeInTheRecordsPlaceGivesAFreshRecordWithoutWaiting) {
    fs::create_directories(folder_ + "/data/Config");
    ASSERT_EQ(::mkfifo(RecordPath().c_str(), 0600), 0);
    // In a child with an alarm, so a load that waits for a writer fails the
    // test rather than hanging it.
    const int status = eng::test::RunInChild([&] {
        ::alarm(10);
        manager_->LoadingDataConfig();
        ::_exit(GameConfig::Loaded && GameConfig::Data.Name == "PLAYER" ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the load waited on the pipe";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The child changed only its own memory. Loading again here puts the message in this process's
    // log and marks the record as loaded, without which SaveData would write nothing.
    manager_->LoadingDataConfig();
    EXPECT_TRUE(rt.LogContains("not a regular file"));
    manager_->SaveData();  // the record takes the pipe's place
    auto stored = CustomFile<DataConfig>::Load("Config", "DataConfig");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Name, "PLAYER");
}

// Unlike the first run, the folder exists and only the file is missing. That goes down another
// path, with its own message and an error line.
TEST_F(PlayerRecordTest, FolderWithoutFileLogsTheFailedLoad) {
    fs::create_directories(folder_ + "/data/Config");
    EXPECT_FALSE(CustomFile<DataConfig>::Load("Config", "DataConfig").has_value());
    EXPECT_TRUE(rt.LogContains("Failed to load data from: " + RecordPath()));
    EXPECT_TRUE(rt.LogContains("Error: "));
}

// ---- writes ----

TEST_F(PlayerRecordTest, FailedWriteLeavesThePreviousFileWholeAndLogsTwoErrors) {
    manager_->LoadingDataConfig();
    GameConfig::Data.CountWinStreak = 4;
    manager_->SaveData();
    // After this one save the record and its .bak copy hold the same bytes, so one string serves
    // for both comparisons below.
    const std::string before = ReadFile(RecordPath());

    GameConfig::Data.CountWinStreak = 9;
    eng::File::FailWritesAfterBytes(20);  // the write dies part way through
    manager_->SaveData();
    // Lifted before the checks, so that the limit applies to the one save under test.
    eng::File::FailWritesAfterBytes(-1);

    EXPECT_TRUE(rt.LogContains("Failed to save data to: " + RecordPath()));
    bool errorLine = false;
    // The second message is found by its level and its beginning: rfind with position 0 matches
    // only at the start of the line.
    for (const auto& line : rt.LogLines())
        errorLine |= line.level == eng::LogLevel::Error && line.text.rfind("Error ", 0) == 0;
    EXPECT_TRUE(errorLine);
    EXPECT_EQ(ReadFile(RecordPath()), before);
    EXPECT_EQ(ReadFile(RecordPath() + ".bak"), before) << "the copy of the last save is not replaced either";
    EXPECT_EQ(GameConfig::Data.CountWinStreak, 9);  // the record in memory is unchanged
    // Partly written output must be cleared away too: only the record and its copy may remain in
    // the folder.
    for (const auto& entry : fs::directory_iterator(folder_ + "/data/Config"))
        EXPECT_TRUE(entry.path().filename() == "DataConfig.txt" || entry.path().filename() == "DataConfig.txt.bak")
            << "left behind: " << entry.path();
}

// Before the load, GameConfig::Data holds only defaults, so a save would replace the stored 9
// coins with 0. Both the loss of focus and a direct SaveData call must therefore do nothing.
TEST_F(PlayerRecordTest, SaveBeforeTheBootLoadLeavesTheStoredRecordAlone) {
    Store("\"Coin\":9,\"CountWinStreak\":6");
    const std::string before = ReadFile(RecordPath());
    rt.runtime().NotifyFocus(false);
    manager_->SaveData();
    EXPECT_EQ(ReadFile(RecordPath()), before);
}

TEST_F(PlayerRecordTest, QuitSavesTheRecord) {
    manager_->LoadingDataConfig();
    GameConfig::Data.CountWinStreak = 5;
    rt.runtime().NotifyQuit();
    // Reads the file itself instead of GameConfig::Data, which would hold 5 even if quitting had
    // saved nothing.
    auto stored = CustomFile<DataConfig>::Load("Config", "DataConfig");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->CountWinStreak, 5);
}

TEST_F(PlayerRecordTest, SaveDataAlsoSavesTheMusicMixSlotsWhenThePlayerExists) {
    manager_->LoadingDataConfig();
    manager_->SaveData();
    // No BandManager exists yet, so the save has to skip the slots without writing an empty entry.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("BandSave"));

    auto* band = eng::GameObject::Create("Band")->AddComponent<BandManager>();
    // Each slot becomes one letter, in slot order. Drum gives c, Mic_1 a, Mic_4 j, Saxophone h and
    // an empty slot k, which makes "ckajkkhk" for these eight.
    band->bands = {TypeBand::Drum, TypeBand::None, TypeBand::Mic_1, TypeBand::Mic_4,
                   TypeBand::None, TypeBand::None, TypeBand::Saxophone, TypeBand::None};
    manager_->SaveData();
    EXPECT_EQ(eng::PlayerPrefs::GetString("BandSave"), "ckajkkhk");
}

TEST_F(PlayerRecordTest, RecordSurvivesSaveAndLoadUnchanged) {
    manager_->LoadingDataConfig();
    // A reference to the global record, so the changes below are what SaveData writes.
    DataConfig& d = GameConfig::Data;
    d.Coin = 1;
    d.CurrentLevel = 2;
    // 0.1f has no exact binary form, so the written text must carry enough digits to come back as
    // the same value.
    d.TimeLoading = 0.1f;
    // The daily counts survive the second load only because the first load stamped their days with
    // the pinned now.
    d.CountSpineInDay = 3;
    d.CountUnlockAllLevelInDay = 1;
    d.CanBuyStickerInShopByRewardInDay = false;
    d.URLAvatar = 8;
    d.CountWinStreak = 2;
    d.VolumeVibration = false;
    const std::string before = eng::ToJson(d);
    manager_->SaveData();
    manager_->LoadingDataConfig();
    EXPECT_EQ(eng::ToJson(GameConfig::Data), before);
}

}  // namespace

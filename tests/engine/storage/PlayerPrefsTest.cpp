/*
 * Tests a key-value settings store with static functions, whose reads see a set at once while a
 * file-backed store commits to SQLite later. A commit comes from the frame hooks, from an explicit
 * save or from closing, so a typical test opens a file, sets values, ends a frame, closes or kills
 * the process, then opens the file again and reads. The store is shared by the whole process, so
 * the base fixture puts an empty memory store in place before and after a test. Later groups
 * damage, remove or reshape the file and check the captured log along with the values.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"

using eng::PlayerPrefs;
using eng::test::RunInChild;
using eng::test::TempFolder;

namespace {

// Plays the end of a game frame. The tests call no commit function of the store here: its own hook
// on the Commit phase has to do the writing, so hook registration is tested along with the commit.
void EndFrame() { eng::FrameHooks::Run(eng::FramePhase::Commit, 0); }

class PrefsTest : public ::testing::Test {
protected:
    // Starting in memory means a test that opens no file has nothing on disk, and that no key set
    // by an earlier test is visible.
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    void TearDown() override {
        // The hook is process-wide too. A test that stops early at a failed ASSERT never reaches
        // its own reset, so it is cleared here before the store is replaced, or it would fail
        // commits in the next test.
        PlayerPrefs::SetCommitRowHook(nullptr);
        PlayerPrefs::OpenInMemory();
    }
    std::string Db() const { return dir / "prefs.sqlite"; }
    // Looks through the lines captured since the log was last restarted and asks for level Error
    // as well as the text, so the same words in a plain message do not count.
    bool HasError(std::string_view fragment) const {
        for (const auto& line : eng::Log::Captured())
            if (line.level == eng::LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    eng::test::QuietLog log;
    // Destroyed after TearDown has run, so the store has already been switched to memory when the
    // folder object goes. The tests rely on that order to have no database open in it.
    TempFolder dir;
};

// The same behaviour is expected from the store in memory and on file.
enum class Backend { Memory, File };

class PrefsBackendTest : public PrefsTest, public ::testing::WithParamInterface<Backend> {
protected:
    // The base set-up runs first, so both backends start from the same empty memory store. A
    // failed ASSERT in SetUp makes gtest skip the test body, so the File variant cannot quietly
    // run against memory.
    void SetUp() override {
        PrefsTest::SetUp();
        if (GetParam() == Backend::File) {
            ASSERT_TRUE(PlayerPrefs::Open(Db()));
        }
    }
};

// No frame ends in this test, so with the file backend these reads are answered from values not
// yet committed. 0.25 is exact in binary, which makes plain equality right for the float.
TEST_P(PrefsBackendTest, ValuesAreVisibleAtOnceAndKeepTheirType) {
    PlayerPrefs::SetInt("Level3", 2);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("Localize", "VN");

    EXPECT_EQ(PlayerPrefs::GetInt("Level3", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", -1), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Localize", "EN"), "VN");

    // Read as another type: the default, and the stored value is untouched.
    EXPECT_EQ(PlayerPrefs::GetFloat("Level3", 9.5f), 9.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Level3", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetInt("Localize", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("Localize", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Level3", -1), 2);

    // Missing keys give the default, "NULL" included as callers use it.
    EXPECT_EQ(PlayerPrefs::GetString("DAY_PLAYED_TIME", "NULL"), "NULL");
    // Without a second argument the default for an int is 0, which looks the same as a stored 0;
    // HasKey is what tells the two apart.
    EXPECT_EQ(PlayerPrefs::GetInt("Sticker"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Sticker"));
}

// A key has one value whatever its type. The string takes the place of the int 5, so reading an
// int gives the default -1 rather than the old number.
TEST_P(PrefsBackendTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("k", 5);
    PlayerPrefs::SetString("k", "five");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
}

TEST_P(PrefsBackendTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    PlayerPrefs::DeleteKey("never-set");  // no effect, no failure
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // Clearing must leave the store usable: a key set straight after DeleteAll is kept, and the
    // save that covers both still succeeds.
    PlayerPrefs::SetInt("c", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
}

// The generator's text becomes the end of the test name. gtest accepts letters, digits and
// underscores there, and the names have to differ within the suite.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsBackendTest, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "File"; });

TEST_F(PrefsTest, MemoryStoreTouchesNoFile) {
    PlayerPrefs::SetInt("x", 1);
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(PlayerPrefs::Path().empty());
    // A set in memory has nothing to write later, so it never counts as pending, and Save succeeds
    // with no work to do.
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 0u);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("x")) << "a fresh memory store starts empty";
}

TEST_F(PrefsTest, ValuesSetDuringAFrameSurviveACrashAfterItWithoutSave) {
    const std::string db = Db();
    // The child opens its own database connection, because a SQLite connection must not be carried
    // across a fork. The parent still has its memory store and opens the file after the child is
    // dead.
    int status = RunInChild([&] {
        PlayerPrefs::Open(db);
        PlayerPrefs::SetInt("Level0", 1);
        PlayerPrefs::SetInt("StarLevel0", 3);
        PlayerPrefs::SetFloat("f", 2.5f);
        PlayerPrefs::SetString("Sticker name", "cat");
        EndFrame();
        // Set after the frame's end and never committed: lost in the crash.
        PlayerPrefs::SetInt("Sticker", 99);
        ::raise(SIGKILL);
    });
    // SIGKILL cannot be caught, so no quit hook, destructor or exit handler ran in the child. What
    // the parent reads can only come from the commit at the end of the frame.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel0"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Sticker name"), "cat");
    EXPECT_FALSE(PlayerPrefs::HasKey("Sticker"));
}

TEST_F(PrefsTest, QuitCommitsWhatThePendingFrameChanged) {
    const std::string db = Db();
    int status = RunInChild([&] {
        PlayerPrefs::Open(db);
        PlayerPrefs::SetInt("NewLevel", 12);
        // The Quit phase must commit by itself, since no Commit phase has run since the set. _exit
        // then skips exit handlers and static destructors, so nothing later could have written the
        // value in its place.
        eng::FrameHooks::Run(eng::FramePhase::Quit, 0);
        ::_exit(3);
    });
    ASSERT_TRUE(WIFEXITED(status));
    // Code 3 shows that the child got to its last line; a child that failed in some other way
    // would not normally end with it.
    ASSERT_EQ(WEXITSTATUS(status), 3);
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("NewLevel"), 12);
}

TEST_F(PrefsTest, KillInsideACommitKeepsTheLastWholeFrame) {
    const std::string db = Db();
    int status = RunInChild([&] {
        PlayerPrefs::Open(db);
        // The first frame commits 100 keys with value 1. The second changes those and adds 1900
        // more, all with value 2, and dies at row 1500 of 2000, so many rows are already under way
        // when the process goes.
        for (int i = 0; i < 100; ++i) PlayerPrefs::SetInt("Level" + std::to_string(i), 1);
        EndFrame();
        for (int i = 0; i < 2000; ++i) PlayerPrefs::SetInt("Level" + std::to_string(i), 2);
        PlayerPrefs::SetCommitRowHook([](size_t rows) {
            if (rows == 1500) ::raise(SIGKILL);
            return true;
        });
        EndFrame();
        ::_exit(0);  // not reached
    });
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(PlayerPrefs::Open(db));
    // A journal left by a killed process is for SQLite to recover from on opening, and must not be
    // taken for a damaged file.
    EXPECT_FALSE(HasError("unreadable"));
    // The unfinished transaction has to vanish as a whole: Level0 to Level99 are back at 1, and
    // Level100 to Level1999 do not exist. A single 2, or one key from the upper range, would mean
    // that half a frame was kept.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(i)), 1) << i;
    for (int i = 100; i < 2000; ++i) ASSERT_FALSE(PlayerPrefs::HasKey("Level" + std::to_string(i))) << i;
}

TEST_F(PrefsTest, AFrameWithoutChangesMakesNoDatabaseCall) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    PlayerPrefs::SetInt("a", 1);
    EndFrame();
    // Both counters are read after the first commit, so opening the file and writing "a" are not
    // counted against the idle frames that follow.
    const auto tx = PlayerPrefs::TransactionCount();
    const auto calls = PlayerPrefs::DatabaseCallCount();
    EndFrame();
    PlayerPrefs::GetInt("a");
    PlayerPrefs::HasKey("a");
    PlayerPrefs::SetInt("a", 1);  // the same value is no change
    PlayerPrefs::DeleteKey("missing");
    EndFrame();
    // An explicit save with nothing pending reports success without asking the database, so the
    // call count below stays the same.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::TransactionCount(), tx);
    EXPECT_EQ(PlayerPrefs::DatabaseCallCount(), calls);

    // A real change after the idle frames shows that the counters still move: one pending key,
    // then exactly one more transaction.
    PlayerPrefs::SetInt("a", 2);
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 1u);
    EndFrame();
    EXPECT_EQ(PlayerPrefs::TransactionCount(), tx + 1);
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 0u);
}

TEST_F(PrefsTest, AFailedCommitIsReportedOnceAndRetriedUntilItSucceeds) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    PlayerPrefs::SetInt("Level0", 1);
    PlayerPrefs::SetInt("Level1", 1);
    // Puts 1 and 1 in the file first, so later reads can tell old values from new ones.
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("Level0", 2);
    PlayerPrefs::SetInt("Level1", 2);
    // The hook is given a row count that starts at 1. Row 1 passes, row 2 returns false, and the
    // transaction fails with one row already written.
    PlayerPrefs::SetCommitRowHook([](size_t rows) { return rows < 2; });  // the second row fails
    EXPECT_FALSE(PlayerPrefs::Save()) << "a failed write is not reported as saved";
    EndFrame();
    EndFrame();
    int errors = 0;
    // Save and the two frame ends are three chances to commit under the failing hook, yet they may
    // leave a single line in the log, or a lasting fault would flood it.
    for (const auto& line : eng::Log::Captured())
        if (line.text.find("PlayerPrefs: cannot save") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1) << "one line for a run of failures, not one a frame";
    // A failed commit must keep both changes pending, the row that went in included, because the
    // rollback takes that row out again.
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 2u);
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), 2) << "reads still see what was set";

    PlayerPrefs::SetCommitRowHook(nullptr);
    EndFrame();
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 0u);
    // The first success after a run of failures is logged too, so the log shows that the earlier
    // error is over.
    EXPECT_TRUE(eng::Log::Contains("PlayerPrefs: saved to"));
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 2);

    // A transaction that fails after its first row leaves nothing behind,
    // and changes that cannot be saved at close are reported as lost.
    PlayerPrefs::SetInt("Level0", 3);
    PlayerPrefs::SetInt("Level1", 3);
    // The hook has to stay in place until after Close, so that the last attempt made there fails
    // as well and both changes are counted as lost.
    PlayerPrefs::SetCommitRowHook([](size_t rows) { return rows < 2; });
    EndFrame();
    PlayerPrefs::Close();
    EXPECT_TRUE(HasError("2 changes were not saved"));
    // Cleared before the store is opened again, so the hook cannot disturb any write made while
    // opening.
    PlayerPrefs::SetCommitRowHook(nullptr);
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    // Level0 was row 1 or row 2 of the failed transaction, depending on the order of writing.
    // Checking both keys for the old 2 shows that neither row stayed, whichever came first.
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 2);
}

TEST_F(PrefsTest, ManyChangesInOneFrameAreOneTransaction) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    const auto tx = PlayerPrefs::TransactionCount();
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), i);
    PlayerPrefs::SetInt("k0", 100);  // set twice in the frame, written once
    // 51 calls but 50 keys: the second set of "k0" replaces its pending value instead of adding
    // another change.
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 50u);
    EndFrame();
    EXPECT_EQ(PlayerPrefs::TransactionCount(), tx + 1);
}

TEST_F(PrefsTest, KeysWithAwkwardCharactersRoundTrip) {
    // Keys are data, so quotes, SQL text and LIKE wildcards have no meaning in them, and the empty
    // key is an ordinary one. The explicit length 10 keeps the bytes after the zero, where a plain
    // literal would stop at "nul".
    const std::vector<std::string> keys = {
        "with space",
        "slash/and\\back",
        "single'quote",
        "double\"quote",
        "'; DROP TABLE prefs; --",
        "percent%_underscore",
        "Tiếng Việt 한국어 日本語",
        "",
        std::string("nul\0inside", 10),
        std::string(2000, 'k'),
    };
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    // The value repeats its key, so the same characters are tested as values too, and two keys
    // mixed up with each other would show.
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetString(keys[i], "value " + keys[i]);
    EndFrame();
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    for (const auto& key : keys) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key), "value " + key);
    }
    // "with" is the start of a longer key, and "nul" is what the key with a zero byte would become
    // if it were cut like a C string. Neither was set, so neither may be found.
    EXPECT_FALSE(PlayerPrefs::HasKey("with"));
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("nul")));
}

TEST_F(PrefsTest, ValueEdgesRoundTripThroughTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // The smallest denormal and one third would lose digits in a short decimal text. A SQLite real
    // is a double, which can hold any finite float exactly, so exact equality is expected after
    // the reopen.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("big", std::numeric_limits<float>::max());
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("negzero", -0.0f);
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("long", std::string(100000, 'x'));
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    // -0.0 equals 0.0 in a comparison, so the sign bit is tested instead. The default 1 has that
    // bit clear, so a missing key fails here.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negzero", 1)));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not pass. SQLite also turns a NaN bound as
    // a real into NULL, which must not make the key read as missing or as another type.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "d" tells a stored empty string from a key that is not there.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
    EXPECT_EQ(PlayerPrefs::GetString("long").size(), 100000u);
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    // Commits both rows before the delete, so that the delete has a row in the file to remove
    // instead of just cancelling a pending set.
    EndFrame();
    PlayerPrefs::DeleteKey("drop");
    EndFrame();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    // Delete everything, then set one key in the same frame.
    PlayerPrefs::DeleteAll();
    // The commit must clear the table before it writes this key. In the other order the clearing
    // would take "fresh" along with the old rows.
    PlayerPrefs::SetInt("fresh", 5);
    EndFrame();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 5);
}

TEST_F(PrefsTest, CloseWritesAndStopsTheFrameHook) {
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    const auto calls = PlayerPrefs::DatabaseCallCount();
    // After Close the store goes on working without a file, so the frame end makes no database
    // call and "b" is absent once the file is opened again.
    PlayerPrefs::SetInt("b", 2);  // memory only now
    EndFrame();
    EXPECT_EQ(PlayerPrefs::DatabaseCallCount(), calls);
    ASSERT_TRUE(PlayerPrefs::Open(Db()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, OpenCreatesMissingFolders) {
    // Neither "a" nor "a/b" exists yet, so opening has to make both levels.
    const std::string db = dir / "a/b/prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    EXPECT_TRUE(eng::File::Exists(db));
}

// Each way a store file can be unusable: the file is reported and kept
// aside, and a new store starts in its place.
struct Damage {
    // Becomes the last part of the gtest name, so it must be unique within a suite and hold no
    // spaces or punctuation.
    const char* name;
    // Acts on the file behind the store's back. The functions return void because ASSERT macros
    // need that; a failed one leaves just that function, and the calling test runs on with the
    // failure recorded.
    void (*apply)(const std::string& db);
};

// The text is shorter than the 100-byte header a SQLite database begins with, and does not start
// with its signature.
void WriteGarbage(const std::string& db) { ASSERT_TRUE(eng::File::WriteAllText(db, "this is not a database at all, not even close")); }

// The first 16 bytes are SQLite's signature string. The pages after it stay whole, so this is a
// file with good data that is no longer recognised as a database.
void ZeroTheHeader(const std::string& db) {
    auto bytes = eng::File::ReadAllBytes(db);
    ASSERT_TRUE(bytes);
    std::fill(bytes->begin(), bytes->begin() + 16, 0);
    ASSERT_TRUE(eng::File::WriteAllBytes(db, *bytes));
}

// Page 1 with the header stays intact, so the file still looks like a database and the fault shows
// once the table is read. The first byte written is 4096 * 7 + 3 = 28675, or 3 modulo 256, which
// is not a valid type for a page of a tree.
void DamageAPage(const std::string& db) {
    auto bytes = eng::File::ReadAllBytes(db);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 3 * 4096u);
    // Scribble over the second page, a page of the table's tree.
    for (size_t i = 4096; i < 2 * 4096; ++i) (*bytes)[i] = static_cast<uint8_t>(i * 7 + 3);
    ASSERT_TRUE(eng::File::WriteAllBytes(db, *bytes));
}

class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamageTest, AnUnreadableFileIsReportedAndMovedAside) {
    const std::string db = Db();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    // 400 rows of more than 40 bytes each come to over 16000 bytes, enough for the three pages and
    // more that DamageAPage asks for.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    PlayerPrefs::Close();  // checkpoints the journal into the file
    // With a journal still present, good pages in it could cover for the damaged ones in the main
    // file, and the test would prove nothing.
    ASSERT_FALSE(eng::File::Exists(db + "-wal"));
    GetParam().apply(db);
    // Taken before the store is opened again, since opening moves the file away and puts a new one
    // under the same name.
    const auto damaged = eng::File::ReadAllBytes(db);

    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_TRUE(HasError("unreadable")) << GetParam().name;
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

    // The damaged bytes are kept, whole, beside the new store.
    std::vector<std::string> aside;
    // A journal moved aside shares the prefix, so names ending in "-wal" are left out and the
    // count is one for one damaged store.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
            !e.path().filename().string().ends_with("-wal"))
            aside.push_back(e.path().string());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(eng::File::ReadAllBytes(aside[0]), damaged);

    // The new store works and keeps what it is given.
    PlayerPrefs::SetInt("after", 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, PrefsDamageTest,
                         ::testing::Values(Damage{"Garbage", WriteGarbage}, Damage{"ZeroHeader", ZeroTheHeader},
                                           Damage{"DamagedPage", DamageAPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each way the store file can be lost under a running game, which still holds
// every value: the store is written anew, at the next commit or at the end of
// the run, so the next start has them all.
void RemoveStore(const std::string& db) { ASSERT_EQ(std::remove(db.c_str()), 0); }

// The plain removal leaves the journal lying beside the missing file; this one takes it away too.
// The results for the two side files are ignored because they need not exist.
void RemoveStoreAndJournal(const std::string& db) {
    RemoveStore(db);
    std::remove((db + "-wal").c_str());
    std::remove((db + "-shm").c_str());
}

// Opens the existing file without O_CREAT, so it is the same file that the running store has open.
// After a removal the store's handle would still reach the old data; here it reaches junk.
void WriteOverInPlace(const std::string& db) {
    const int fd = ::open(db.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    const std::string junk(5000, 'J');
    ASSERT_EQ(::write(fd, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
    ::close(fd);
}

// Also hits the open file itself. SQLite takes a file of length zero for a valid empty database,
// so this loss does not announce itself as corruption.
void CutToNothing(const std::string& db) { ASSERT_EQ(::truncate(db.c_str(), 0), 0); }

// The parent is the test's own temporary folder, so the store has to create the folder again
// before it can write a file there.
void RemoveTheFolder(const std::string& db) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(db).parent_path(), ec);
    ASSERT_FALSE(ec);
}

struct LostStore {
    Damage damage;
    bool changeAfter;  // a value set after the damage, else only the end of the run
};

class PrefsLostTest : public PrefsTest, public ::testing::WithParamInterface<LostStore> {
protected:
    // Both ends are included: (1, 30) sets thirty levels and (31, 31) sets one.
    static void WinLevels(int from, int to) {
        for (int i = from; i <= to; ++i) PlayerPrefs::SetInt("Level" + std::to_string(i), 3);
    }
    // Counts the lines about a loss at any level. The tests want exactly one, so neither silence
    // nor a repeat at each frame end passes.
    static size_t Reports() {
        size_t n = 0;
        for (const auto& line : eng::Log::Captured())
            if (line.text.find("while the game ran") != std::string::npos) ++n;
        return n;
    }
};

TEST_P(PrefsLostTest, AStoreLostWhileTheGameRunsIsWrittenAnewWithEveryValue) {
    const std::string db = Db();
    const LostStore& c = GetParam();
    // A lambda because it must run in this process for one kind of case and in a child for the
    // other. The damage comes after the frame end, so nothing is pending at that moment and the
    // lost values live on in memory alone.
    auto play = [&] {
        ASSERT_TRUE(PlayerPrefs::Open(db));
        WinLevels(1, 30);
        PlayerPrefs::SetString("Name", "Ana");
        EndFrame();
        c.damage.apply(db);
    };
    if (c.changeAfter) {
        play();
        WinLevels(31, 31);
        // The first frame end finds the loss and writes the store anew; the second must find it in
        // order and add no further report.
        EndFrame();
        EndFrame();
        PlayerPrefs::Close();
        EXPECT_EQ(Reports(), 1u) << "one line says what happened";
    } else {
        // The run ends as the program does: the quit hooks, then no more.
        int status = RunInChild([&] {
            // The child has its own copy of the log, which the parent cannot read, so the count
            // comes back as the exit code: 3 for exactly one report, 4 for any other number.
            play();
            eng::FrameHooks::Run(eng::FramePhase::Quit, 0);
            ::_exit(Reports() == 1 ? 3 : 4);
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3) << "one line says what happened";
    }

    ASSERT_TRUE(PlayerPrefs::Open(db));
    // Level 31 exists just in the cases that set a value after the damage. Levels 1 to 30 were
    // committed before it, so finding them shows that the new file got the full set and not merely
    // the latest change.
    for (int i = 1; i <= (c.changeAfter ? 31 : 30); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(i)), 3) << c.damage.name << " level " << i;
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ana");
    EXPECT_FALSE(HasError("unreadable")) << "the next start finds a whole store";
}

// Six kinds of loss, each run twice: with a later change, where a commit can notice the loss, and
// without one, where the quit hook has to notice it with nothing pending.
INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsLostTest,
    ::testing::Values(LostStore{{"Removed", RemoveStore}, true}, LostStore{{"RemovedAtTheEnd", RemoveStore}, false},
                      LostStore{{"RemovedWithJournal", RemoveStoreAndJournal}, true},
                      LostStore{{"RemovedWithJournalAtTheEnd", RemoveStoreAndJournal}, false},
                      LostStore{{"Replaced", WriteGarbage}, true}, LostStore{{"ReplacedAtTheEnd", WriteGarbage}, false},
                      LostStore{{"WrittenOver", WriteOverInPlace}, true},
                      LostStore{{"WrittenOverAtTheEnd", WriteOverInPlace}, false},
                      LostStore{{"Cut", CutToNothing}, true}, LostStore{{"CutAtTheEnd", CutToNothing}, false},
                      LostStore{{"FolderRemoved", RemoveTheFolder}, true},
                      LostStore{{"FolderRemovedAtTheEnd", RemoveTheFolder}, false}),
    [](const auto& info) { return std::string(info.param.damage.name); });

TEST_F(PrefsTest, AStoreWrittenOverIsKeptAsideWhenItIsWrittenAnew) {
    const std::string db = Db();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("Level1", 3);
    EndFrame();
    WriteOverInPlace(db);
    // The frame end needs a change to commit here; that commit meets the junk, moves it aside and
    // writes a new store.
    PlayerPrefs::SetInt("Level2", 3);
    EndFrame();
    size_t kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal")) {
            ++kept;
            // All 5000 bytes must still be there, so the file was moved as it stood and not opened
            // for repair or cut.
            EXPECT_EQ(eng::File::ReadAllText(e.path().string()), std::string(5000, 'J'));
        }
    }
    EXPECT_EQ(kept, 1u);
    // Level2 went into the new store within the same frame end, with no second attempt needed.
    EXPECT_EQ(PlayerPrefs::PendingChanges(), 0u);
}

// A folder this deep opens for every other file; the store's database takes
// a full path only up to its file layer's limit, and one longer is named so.
TEST_F(PrefsTest, AStorePathTooLongForTheDatabaseIsRefusedByNameAndOneJustShorterOpens) {
    // A null name asks SQLite for its default file layer, so the limit is read from the library in
    // use and not fixed in the test.
    const size_t limit = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    ASSERT_GT(limit, 100u);
    // The full path of the store at `length` characters, in folders of at
    // most 100 characters each.
    auto pathOf = [&](size_t length) {
        const std::string file = "/prefs.sqlite";
        std::string path = dir.path();
        // The size is unsigned, so the length asked for must be at least that of the temporary
        // folder plus the file name, or this would wrap round to a huge number.
        size_t room = length - path.size() - file.size();  // taken by "/ddd..." folders
        while (room > 0) {
            size_t n = std::min<size_t>(room, 101);
            // With 102 characters left, taking 101 would leave 1, a bare slash. Taking 100 leaves
            // 2, enough for "/d", so the total length still comes out exact.
            if (room - n == 1) --n;  // no folder without a name
            path += "/" + std::string(n - 1, 'd');
            room -= n;
        }
        return path + file;
    };
    // SQLite also needs room for the name of its side file. "-journal" has 8 characters, so a
    // limit of 512 would leave 504 for the store's own path.
    const size_t most = limit - std::string("-journal").size();
    const std::string fits = pathOf(most), tooLong = pathOf(most + 1), veryLong = pathOf(4000);
    // Checks the helper itself: if these lengths were off by one, the boundary tested below would
    // be the wrong one.
    ASSERT_EQ(fits.size(), most);
    ASSERT_EQ(tooLong.size(), most + 1);

    ASSERT_TRUE(PlayerPrefs::Open(fits)) << "the longest path the store takes";
    PlayerPrefs::SetInt("Level1", 3);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(fits));
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 3);

    for (const std::string& path : {tooLong, veryLong}) {
        EXPECT_FALSE(PlayerPrefs::Open(path));
        EXPECT_TRUE(HasError("cannot open " + path + ": its full path has " + std::to_string(path.size()) +
                             " characters and the store takes at most " + std::to_string(most) +
                             "; choose a data folder with a shorter path"));
        // This is SQLite's own general message. Its absence shows that the user gets the reason
        // with the numbers and not an error that could mean anything.
        EXPECT_FALSE(HasError("unable to open database file"));
        EXPECT_FALSE(PlayerPrefs::IsPersistent());
    }
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedFallsBackToMemoryWithoutTouchingIt) {
    // The store path is a folder: nothing can be opened there and nothing
    // may be moved or deleted.
    const std::string db = dir / "prefs.sqlite";
    ASSERT_TRUE(eng::File::CreateDirectory(db));
    EXPECT_FALSE(PlayerPrefs::Open(db));
    EXPECT_TRUE(HasError("cannot open"));
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(eng::File::DirectoryExists(db));
    // The game can go on after a failed open: values are held in memory for this run.
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

// Rows out of key order: the first two cell pointers of the table's only
// leaf page swapped. SQLite's quick check passes such a file; an update then
// misses the misplaced row and adds a second one, which the next open loses.
TEST_F(PrefsTest, AStoreWithRowsOutOfOrderIsReplacedAndKeepsItsValuesAndLaterSaves) {
    const std::string db = Db();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("Coin", 5);
    PlayerPrefs::SetInt("Sticker", 30);
    PlayerPrefs::SetString("Name", "cat");
    // Closing puts all rows into the main file, so the bytes edited below are the ones the next
    // open reads.
    PlayerPrefs::Close();
    ASSERT_FALSE(eng::File::Exists(db + "-wal"));
    {
        auto bytes = eng::File::ReadAllBytes(db);
        ASSERT_TRUE(bytes);
        const size_t page = 4096;  // the table is the first one made: page 2
        ASSERT_GE(bytes->size(), 2 * page);
        ASSERT_EQ((*bytes)[page], 0x0a) << "a leaf page of a table without row ids";
        ASSERT_GE((*bytes)[page + 4], 2) << "cells on the page";
        // The page header of a leaf takes 8 bytes, and 2-byte cell pointers follow it in key
        // order. Swapping bytes 8-9 with 10-11 turns Coin, Name, Sticker into Name, Coin, Sticker
        // while the cells themselves stay whole.
        std::swap_ranges(bytes->begin() + page + 8, bytes->begin() + page + 10, bytes->begin() + page + 10);
        ASSERT_TRUE(eng::File::WriteAllBytes(db, *bytes));
    }

    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_TRUE(HasError("unreadable"));
    // Unlike the damaged files above, the rows here can still be read, so they are carried over
    // into the new store.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Sticker"), 30);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "cat");

    PlayerPrefs::SetInt("Sticker", 31);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Drops the lines of the first open, whose "unreadable" error is expected; otherwise the check
    // below would find that one.
    log.Restart();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_FALSE(HasError("unreadable")) << "the new store is sound";
    EXPECT_EQ(PlayerPrefs::GetInt("Sticker"), 31) << "a save that succeeded is read back";
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "cat");
}

// Stores of another shape, as an editing player or another tool leaves
// them. Each is moved aside, its newest value of every key is carried into
// a new store, and saves made after that last.
struct OtherShape {
    const char* name;
    std::string sql;  // builds the file; Coin's newest value is 7
};
// gtest finds this by argument lookup and uses it to print the parameter. Without it, a failure
// would show the raw bytes of the struct.
inline void PrintTo(const OtherShape& c, std::ostream* os) { *os << c.name; }

// The table as the store itself expects it. The shapes built on it differ by an extra trigger or
// view, so comparing the table alone would not catch them.
const std::string kStoreTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";

class PrefsShapeTest : public PrefsTest, public ::testing::WithParamInterface<OtherShape> {};

TEST_P(PrefsShapeTest, AStoreOfAnotherShapeIsReplacedAndKeepsItsNewestValuesAndLaterSaves) {
    const std::string db = Db();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(raw, GetParam().sql.c_str(), nullptr, nullptr, &error);
        // The text is copied before it is freed, and the pointer is null when all went well. The
        // result code is checked after the close, so a failing statement does not leave this
        // connection open on the file.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    ASSERT_TRUE(PlayerPrefs::Open(db));
    // These files are sound databases, so it is the schema check and not a damage check that has
    // to reject them.
    EXPECT_TRUE(HasError("not the store's schema"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7) << "the newest row of a key wins";
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "cat");
    size_t aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        aside += e.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
                 !e.path().filename().string().ends_with("-wal");
    EXPECT_EQ(aside, 1u);

    // Changes one carried key and adds a new one. Under the trigger that ignores inserts both
    // could be dropped while the save still succeeds, so the values are read again after a reopen.
    PlayerPrefs::SetInt("Coin", 8);
    PlayerPrefs::SetInt("Sticker", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    log.Restart();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_FALSE(HasError("unreadable")) << "the new store is of the right shape";
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("Sticker"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "cat");
}

// In these rows type 0 goes with the value read by GetInt and type 2 with the one read by
// GetString. The first shape holds Coin three times, as 5, 6 and 7 in order of insertion, and 7
// has to win.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrefsShapeTest,
    ::testing::Values(
        // Every save of a key adds a row; the oldest one must not win.
        OtherShape{"NoPrimaryKey",
                   "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                   "INSERT INTO prefs VALUES ('Coin', 0, 5), ('Name', 2, 'cat'), ('Coin', 0, 6), ('Coin', 0, 7);"},
        // Writes vanish while every save reports success.
        OtherShape{"TriggerIgnoringInserts", kStoreTable +
                   "INSERT INTO prefs VALUES ('Coin', 0, 7), ('Name', 2, 'cat');"
                   "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END;"},
        OtherShape{"ViewBeside", kStoreTable +
                   "INSERT INTO prefs VALUES ('Coin', 0, 7), ('Name', 2, 'cat');"
                   "CREATE VIEW coins AS SELECT value FROM prefs WHERE key = 'Coin';"},
        OtherShape{"KeyAllowsNull",
                   "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value);"
                   "INSERT INTO prefs VALUES ('Coin', 0, 7), ('Name', 2, 'cat');"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

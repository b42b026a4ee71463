/*
 * Exercises whole-file reads and writes, folder handling and the choice of the data folder against
 * a real temporary directory. Writes are made to fail after a set number of bytes, and the
 * directory is then listed to show that the old content survived and nothing extra was left. That
 * fail point, the environment and the data folder belong to the whole process, so the fixtures put
 * them back or move them after each test. Failures come back as false or an empty optional, with
 * the reason in File::LastError.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

using eng::File;
using eng::test::TempFolder;

namespace {

class FileTest : public ::testing::Test {
protected:
    // -1 turns the fail point off. It is static, so a test that stopped early would otherwise make
    // the writes of the next test fail.
    void TearDown() override { File::FailWritesAfterBytes(-1); }
    // Directory iteration has no fixed order, so compare the result with at most one name, or sort
    // it first.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
        return names;
    }
    eng::test::QuietLog log;
    TempFolder dir;
};

TEST_F(FileTest, WritesAndReadsBytesAndText) {
    const std::string path = dir / "data.bin";
    // Zeros must not end the data, and the bytes 10 and 13 must not be translated as line ends.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(File::WriteAllBytes(path, bytes));
    EXPECT_TRUE(File::Exists(path));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    ASSERT_TRUE(File::WriteAllText(path, "{\"Coin\":0}"));
    EXPECT_EQ(File::ReadAllText(path), "{\"Coin\":0}");

    ASSERT_TRUE(File::WriteAllText(path, ""));
    // The read returns an optional, so this also says that an empty file is a successful read and
    // not a failure.
    EXPECT_EQ(File::ReadAllText(path), "");

    EXPECT_EQ(Entries(), std::vector<std::string>{"data.bin"}) << "no temporary file is left";
}

TEST_F(FileTest, ReadsFilesLargerThanOneBuffer) {
    const std::string path = dir / "big.txt";
    // The size, 307217 bytes, is no multiple of a usual buffer size, so the last read is a partial
    // one. The 26-letter pattern doesn't repeat at powers of two, so a lost or doubled block would
    // change the text.
    std::string text(300 * 1024 + 17, 'a');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(File::WriteAllText(path, text));
    EXPECT_EQ(File::ReadAllText(path), text);
}

// A write that fails at any point (before the first byte, midway, at the
// flush) leaves the previous file whole and no temporary behind.
class FileFailureTest : public FileTest, public ::testing::WithParamInterface<long long> {};

TEST_P(FileFailureTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string path = dir / "DataConfig.txt";
    const std::string before = "{\"Coin\":5,\"Name\":\"PLAYER\"}";
    // The new text is 64 bytes long, and the failure points of the suite are chosen against that
    // length. Change one and the other must follow.
    const std::string after(64, 'n');
    ASSERT_TRUE(File::WriteAllText(path, before));

    File::FailWritesAfterBytes(GetParam());
    EXPECT_FALSE(File::WriteAllText(path, after));
    EXPECT_FALSE(File::LastError().empty());
    EXPECT_TRUE(eng::Log::Contains("Cannot write " + path));

    EXPECT_EQ(File::ReadAllText(path), before);
    // The listing catches a leftover under whatever name a temporary might have.
    EXPECT_EQ(Entries(), std::vector<std::string>{"DataConfig.txt"});

    // A write to the same path must work again at once, which shows that the failed one left
    // nothing in the way.
    File::FailWritesAfterBytes(-1);
    ASSERT_TRUE(File::WriteAllText(path, after));
    EXPECT_EQ(File::ReadAllText(path), after);
}

// 0 stops before the first byte and 63 one byte short of the end. With 64 the whole text goes
// through and the failure comes afterwards, when success would be easiest to report by mistake.
INSTANTIATE_TEST_SUITE_P(FailurePoints, FileFailureTest, ::testing::Values(0LL, 1LL, 10LL, 63LL, 64LL));

TEST_F(FileTest, AFailedFirstWriteLeavesNoFile) {
    const std::string path = dir / "new.txt";
    // Three of the five bytes get through, yet no partial file may appear under the final name.
    File::FailWritesAfterBytes(3);
    EXPECT_FALSE(File::WriteAllText(path, "hello"));
    EXPECT_FALSE(File::Exists(path));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FileTest, FailuresAreReportedNotThrown) {
    EXPECT_FALSE(File::ReadAllBytes(dir / "missing.txt"));
    // The text is the C library's message for a missing path, so the cause reaches the caller and
    // not just the fact of failure.
    EXPECT_NE(File::LastError().find("No such file"), std::string::npos) << File::LastError();
    EXPECT_FALSE(File::ReadAllText(dir.path())) << "a folder is not a file";
    EXPECT_FALSE(File::WriteAllText(dir / "no/such/folder/x.txt", "x"));
    EXPECT_FALSE(File::WriteAllText(dir.path(), "x")) << "a folder is not replaced";
    EXPECT_TRUE(File::DirectoryExists(dir.path()));
    EXPECT_FALSE(File::WriteAllText("", "x"));
}

// The answer has to come without touching the target: the old content stays, and no trial file
// remains in the folder.
TEST_F(FileTest, CanReplaceTellsWhetherAWriteCouldSucceedAndLeavesNothing) {
    EXPECT_TRUE(File::CanReplace(dir / "new.txt"));
    ASSERT_TRUE(File::WriteAllText(dir / "old.txt", "kept"));
    EXPECT_TRUE(File::CanReplace(dir / "old.txt"));
    EXPECT_EQ(File::ReadAllText(dir / "old.txt"), "kept");
    EXPECT_EQ(Entries(), std::vector<std::string>{"old.txt"});

    // A missing parent folder is a no: neither this check nor a write creates folders, so
    // CreateDirectory has to come first.
    EXPECT_FALSE(File::CanReplace(dir / "missing/new.txt"));
    EXPECT_FALSE(File::CanReplace(dir / "old.txt/new.txt")) << "a file where the folder should be";
    EXPECT_FALSE(File::CanReplace(dir.path())) << "a folder in the file's place";
    EXPECT_FALSE(File::LastError().empty());
}

TEST_F(FileTest, CreatesNestedFoldersAndTellsFilesFromFolders) {
    const std::string folder = dir / "data/Config";
    EXPECT_FALSE(File::DirectoryExists(folder));
    ASSERT_TRUE(File::CreateDirectory(folder));
    EXPECT_TRUE(File::DirectoryExists(folder));
    EXPECT_FALSE(File::Exists(folder));
    EXPECT_TRUE(File::CreateDirectory(folder)) << "an existing folder is fine";

    const std::string file = folder + "/DataConfig.txt";
    ASSERT_TRUE(File::WriteAllText(file, "x"));
    EXPECT_TRUE(File::Exists(file));
    EXPECT_FALSE(File::DirectoryExists(file));
    EXPECT_FALSE(File::CreateDirectory(file)) << "a file is in the way";
    EXPECT_TRUE(File::Delete(file));
    EXPECT_FALSE(File::Exists(file));
    // Delete promises that the file is absent afterwards, so a second call has nothing to do and
    // still succeeds.
    EXPECT_TRUE(File::Delete(file)) << "deleting what is gone succeeds";
}

TEST_F(FileTest, ReplacingKeepsTheFilesPermissions) {
    const std::string path = dir / "private.txt";
    ASSERT_TRUE(File::WriteAllText(path, "a"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // Replacing a file by a new one would give it default permissions, often 0644, and open
    // private content to other users. The old mode has to be carried over.
    ASSERT_TRUE(File::WriteAllText(path, "b"));
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file type bits that stat puts in the same field.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FilePaths, CombineAndDirectoryOf) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // Slashes on both sides of the joint shrink to one, an empty side adds none, and a lone root
    // slash is kept, as "/" and "b" must not become the relative path "b".
    for (const Case& c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"a//", "/b", "a/b"}, Case{"", "b", "b"},
                          Case{"a", "", "a"}, Case{"/", "b", "/b"}, Case{"/x/data", "Config/f.txt", "/x/data/Config/f.txt"}})
        EXPECT_EQ(File::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;

    EXPECT_EQ(File::DirectoryOf("a/b/c.txt"), "a/b");
    EXPECT_EQ(File::DirectoryOf("c.txt"), "");
    EXPECT_EQ(File::DirectoryOf("/c.txt"), "/");
}

// The data folder is process-wide state; each case restores what it changes.
class DataFolderTest : public FileTest {
protected:
    // Saved before a test changes them. An unset variable is stored as an empty optional, because
    // unset and set to empty text are different states.
    void SetUp() override {
        FileTest::SetUp();
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        // Set creates the folder it is given, so this runs while the temporary directory still
        // exists.
        eng::DataFolder::Set(dir / "restored");
        FileTest::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, SetCreatesTheFolder) {
    const std::string folder = dir / "profile/one";
    eng::DataFolder::Set(folder);
    EXPECT_EQ(eng::DataFolder::Get(), folder);
    EXPECT_TRUE(File::DirectoryExists(folder));
    EXPECT_EQ(eng::DataFolder::PathOf("data/Config"), folder + "/data/Config");
}

TEST_F(DataFolderTest, PlatformDefaultFollowsTheUsersDataFolder) {
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    ::setenv("HOME", "/home/p", 1);
    // An absolute XDG_DATA_HOME wins over HOME. A relative one counts as unset, and the path then
    // falls back to .local/share under HOME.
    EXPECT_EQ(eng::DataFolder::PlatformDefault(), "/srv/xdg/Veltra");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(eng::DataFolder::PlatformDefault(), "/home/p/.local/share/Veltra");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(eng::DataFolder::PlatformDefault(), "/home/p/.local/share/Veltra");

    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // Empty text selects the platform default and creates that folder. XDG_DATA_HOME points into
    // the temporary directory first, so the test doesn't write to the user's real data folder.
    eng::DataFolder::Set("");
    EXPECT_EQ(eng::DataFolder::Get(), dir / "Veltra");
    EXPECT_TRUE(File::DirectoryExists(dir / "Veltra"));
}

TEST_F(DataFolderTest, CommandLineOption) {
    struct Case {
        std::vector<std::string> args;
        bool applied;
        std::string folder;  // relative to the temp folder; empty: unchanged
    };
    const std::string start = dir / "start";
    const std::vector<Case> cases = {
        {{"veltra", "--data-folder", dir / "a"}, true, "a"},
        {{"veltra", "--scene", "Boot", "--data-folder=" + (dir / "b")}, true, "b"},
        {{"veltra", "--data-folder"}, false, ""},
        {{"veltra", "--data-folder="}, false, ""},
        {{"veltra", "--data-folderx", "y"}, false, ""},
        {{"veltra"}, false, ""},
    };
    for (const auto& c : cases) {
        // Each case starts from the same known folder, so an option that was not applied shows as
        // this path unchanged.
        eng::DataFolder::Set(start);
        // The pointers refer to strings owned by the case, which outlives the call. No null entry
        // closes the array, so the count alone bounds it.
        std::vector<const char*> argv;
        for (const auto& a : c.args) argv.push_back(a.c_str());
        EXPECT_EQ(eng::DataFolder::ApplyCommandLine(static_cast<int>(argv.size()), argv.data()), c.applied)
            << c.args.back();
        EXPECT_EQ(eng::DataFolder::Get(), c.folder.empty() ? start : dir / c.folder) << c.args.back();
    }
    // Checked once for the whole table: an option without a value is reported in the log as well
    // as refused.
    EXPECT_TRUE(eng::Log::Contains("--data-folder needs a folder"));
}

}  // namespace

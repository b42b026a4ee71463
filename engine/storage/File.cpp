/*
 * Reads, replaces, deletes and sets aside whole files through POSIX calls, giving failures back as
 * return values. A write goes through checks, a uniquely named temporary file, a flush, a rename
 * over the target and a flush of the folder, in that order, so readers of the path see either the
 * old content or the new. Most failures pass through one helper that logs them and stores the
 * reason in a string shared by the whole process. A second shared variable can make writes fail on
 * purpose.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace eng {
namespace {

// Successful writes and CanReplace clear this; a successful read or delete leaves an earlier
// reason standing, so it means something only right after a failure.
std::string gLastError;
// Counted afresh for each write. Zero fails even an empty write.
long long gFailAfterBytes = -1;

// Always gives false, so a caller can log, store the reason and return in one statement.
bool Fail(std::string_view what, const std::string& path, std::string reason) {
    gLastError = std::move(reason);
    Log::Warning(std::string(what) + " " + path + ": " + gLastError);
    return false;
}

bool FailErrno(std::string_view what, const std::string& path) { return Fail(what, path, std::strerror(errno)); }

// Writes everything, resuming after signals and short writes.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        // With a limit of 10 and 25 bytes to write, the first chunk is cut to 10, then the next
        // round finds no room and fails with EIO, leaving a partly filled temporary file as a real
        // disk error would.
        if (gFailAfterBytes >= 0) {
            long long room = gFailAfterBytes - static_cast<long long>(done);
            if (room <= 0) {
                errno = EIO;
                return false;
            }
            chunk = std::min(chunk, static_cast<size_t>(room));
        }
        ssize_t n = ::write(fd, data + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (gFailAfterBytes >= 0 && static_cast<long long>(size) >= gFailAfterBytes) {
        // The limit was reached exactly at the end: the flush is what fails.
        errno = EIO;
        return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report the write as failed, the data is already in place.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// For "saves/player.json" in process 4120 the first name is "saves/.player.json.tmp-4120-1". It
// stays in the target's folder because a rename cannot cross file systems; the process id and the
// counter keep concurrent writers apart.
std::string TempPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::string dir = File::DirectoryOf(path);
    std::string name = std::filesystem::path(path).filename().string();
    std::string temp = "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return dir.empty() ? temp : File::Combine(dir, temp);
}

// What a replace needs before it starts: a folder to write in and no folder
// in the file's place.
bool IsReplaceable(const std::string& path) {
    if (path.empty()) return Fail("Cannot write", path, "empty path");
    std::string dir = File::DirectoryOf(path);
    // A bare file name has no folder part and lies in the current directory, so there is nothing
    // to check.
    if (!dir.empty() && !File::DirectoryExists(dir)) return Fail("Cannot write", path, "the folder does not exist");
    if (File::DirectoryExists(path)) return Fail("Cannot write", path, "is a folder");
    return true;
}

}  // namespace

bool File::Exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool File::DirectoryExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool File::CreateDirectory(const std::string& path) {
    if (path.empty()) return Fail("Cannot create folder", path, "empty path");
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The outcome decides, not the error code: a folder that already existed counts as success,
    // and the code only words the failure.
    if (DirectoryExists(path)) return true;
    return Fail("Cannot create folder", path, ec ? ec.message() : "not a folder");
}

std::optional<std::vector<uint8_t>> File::ReadAllBytes(const std::string& path) {
    // Without blocking, so a named pipe put in a file's place cannot hold
    // the program at its open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        FailErrno("Cannot read", path);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // If fstat itself failed, st is still zeroed and this is false.
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        Fail("Cannot read", path, folder ? "is a folder" : "not a regular file");
        return std::nullopt;
    }
    // The size is only a hint for the allocation. The loop reads until end of file, so a file that
    // grows meanwhile or reports size zero is still read to its end.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            FailErrno("Cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool File::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (!IsReplaceable(path)) return false;
    std::string dir = DirectoryOf(path);

    // Keep the permissions of the file being replaced.
    mode_t mode = 0644;
    struct stat st{};
    // The mask drops the file type bits: 0100600 becomes 0600.
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return FailErrno("Cannot write", path);

    // The flush must precede the rename; otherwise a crash could leave the new name pointing at
    // content that never reached the disk.
    bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved now because the close and unlink below may overwrite errno, and the first failure is
    // the one to report.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = savedErrno;
        return FailErrno("Cannot write", path);
    }
    SyncDirectory(dir);
    gLastError.clear();
    return true;
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Tries a real file creation instead of inspecting permission bits. No content is written, so a
// later write can still fail, for instance on a full disk.
bool File::CanReplace(const std::string& path) {
    if (!IsReplaceable(path)) return false;
    std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return FailErrno("Cannot write", path);
    ::close(fd);
    ::unlink(temp.c_str());
    gLastError.clear();
    return true;
}

bool File::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return FailErrno("Cannot delete", path);
}

std::optional<std::string> File::KeepAside(const std::string& path) {
    const DateTime now = Clock::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = path + ".unreadable-" + stamp;
    std::string aside = base;
    std::error_code ec;
    // A rename would replace an existing target, so taken names are skipped: a second file set
    // aside within the same second gets "-1". The link itself is examined, so a dangling one also
    // counts as taken.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)) && n < 1000; ++n)
        aside = base + "-" + std::to_string(n);
    // Success clears ec, so a code left by the name search is not mistaken for a failed rename.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        gLastError = ec.message();
        return std::nullopt;
    }
    return aside;
}

std::string File::DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    // Cutting at the slash would give an empty string for "/x", which elsewhere here means the
    // current directory.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string File::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    // "a//" and "/b" give "a/b". The trimming keeps one character, so a root of "/" survives and
    // gets no second slash.
    std::string out(a);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    if (out != "/") out += '/';
    out += b;
    return out;
}

const std::string& File::LastError() { return gLastError; }

// Stays in force for every later write until it is set again; a negative value turns it off.
void File::FailWritesAfterBytes(long long bytes) { gFailAfterBytes = bytes; }

}  // namespace eng

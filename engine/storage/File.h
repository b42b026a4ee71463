#pragma once
// Plain files for the player record and other small saves. Nothing here
// throws: every call reports success and logs a failure, and LastError()
// holds the system's message of the most recent failure for callers that
// print their own lines.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class File {
public:
    static bool Exists(const std::string& path);           // a regular file
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and any missing parents; true when it exists after.
    static bool CreateDirectory(const std::string& path);

    // Regular files only: a folder, a named pipe or a device at the path is
    // refused at once.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Atomic replace: the bytes go to a temporary file in the same folder,
    // which is flushed to disk and then renamed over the target. A failure at
    // any point leaves the previous file whole and removes the temporary.
    // The folder must exist.
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool WriteAllText(const std::string& path, std::string_view text);
    // Whether such a write could replace the file now: its folder exists and
    // takes a new file, and the path is no folder. Leaves nothing behind.
    static bool CanReplace(const std::string& path);

    static bool Delete(const std::string& path);
    // Renames a file that cannot be read as data to "<path>.unreadable-" plus
    // the UTC time of the engine clock, with "-<n>" added when that name is
    // taken, so it is neither lost nor read again and an earlier one is never
    // replaced. The name it was kept under; none (LastError() says why) when
    // it could not be renamed.
    static std::optional<std::string> KeepAside(const std::string& path);

    // "a/b/c.txt" -> "a/b"; "c.txt" -> "".
    static std::string DirectoryOf(const std::string& path);
    // Joins with exactly one '/' between the parts.
    static std::string Combine(std::string_view a, std::string_view b);

    static const std::string& LastError();

    // Test seam: the next atomic writes fail once this many bytes of the new
    // content have reached the temporary file (negative: never fail).
    static void FailWritesAfterBytes(long long bytes);
};

}  // namespace eng

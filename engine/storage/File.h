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

    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Atomic replace: the bytes go to a temporary file in the same folder,
    // which is flushed to disk and then renamed over the target. A failure at
    // any point leaves the previous file whole and removes the temporary.
    // The folder must exist.
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool WriteAllText(const std::string& path, std::string_view text);

    static bool Delete(const std::string& path);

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

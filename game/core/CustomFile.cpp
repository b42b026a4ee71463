/*
 * Turns JSON text into an ASCII file and back. Saving encodes the text, makes the folder, writes
 * the file and only then its backup, so a failed save leaves the backup untouched. Loading reads
 * the file and turns to the backup when the read fails, the file is empty or its text is not a
 * JSON object. The reason in a message comes from File's last error, read straight after the call
 * that failed.
 */
#include "game/core/CustomFile.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

namespace customfile {
namespace {

// Length of the UTF-8 sequence starting at s[i], 0 when it is not a valid one.
size_t SequenceLength(std::string_view s, size_t i, uint32_t& codePoint) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    size_t len = 0;
    // The bytes 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong
    // two-byte forms, so none of them is accepted as a first byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        codePoint = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        codePoint = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        codePoint = b0 & 0x07;
    } else {
        return 0;
    }
    // Tested before the loop reads ahead, so a sequence cut off by the end of the text is rejected
    // instead of read past the view.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    // A longer form than the value needs is invalid: E0 80 AF would decode to 0x2F, which fits in
    // one byte. The upper limit below is needed too, since F4 90 80 80 gives 0x110000.
    const bool overlong = (len == 3 && codePoint < 0x800) || (len == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return len;
}

std::string Reason() {
    const std::string& e = eng::File::LastError();
    return e.empty() ? "unknown failure" : e;
}

void KeepAside(const std::string& path) {
    if (auto aside = eng::File::KeepAside(path)) {
        eng::Log::Warning("Unreadable data in: " + path + ", kept aside as: " + *aside);
        return;
    }
    eng::Log::Warning("Unreadable data in: " + path + " (could not be kept aside: " + Reason() + ")");
}

// The copy of the last save beside the file: the same text, written after
// the file itself.
std::string BackupPath(const std::string& path) { return path + ".bak"; }

std::string AsciiText(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) text += b < 0x80 ? static_cast<char>(b) : '?';
    return text;
}

// The copy of the last save, when the file itself gave nothing usable and the
// copy reads as an object; said on the console.
std::optional<eng::Json> LoadBackup(const std::string& path) {
    const std::string backup = BackupPath(path);
    if (!eng::File::Exists(backup)) return std::nullopt;
    auto bytes = eng::File::ReadAllBytes(backup);
    if (!bytes || bytes->empty()) return std::nullopt;
    auto json = eng::TryParseJson(AsciiText(*bytes));
    // An unusable backup is left where it is; only the main file is ever moved aside.
    if (!json || !json->is_object()) return std::nullopt;
    eng::Log::Warning("No usable data in: " + path + ", the copy of its last save is read instead: " + backup);
    return json;
}

}  // namespace

std::string FilePath(std::string_view folderName, std::string_view fileName) {
    std::string path = eng::File::Combine(eng::DataFolder::Get(), "data/" + std::string(folderName));
    if (!fileName.empty()) path = eng::File::Combine(path, std::string(fileName) + ".txt");
    return path;
}

std::string ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const size_t len = SequenceLength(utf8, i, cp);
        // Only one byte is skipped, so the byte after a broken start is examined again: C3 41
        // gives "?A", and the "A" is not lost.
        if (len == 0) {
            out += '?';
            ++i;
            continue;
        }
        out += cp >= 0x10000 ? "??" : "?";
        i += len;
    }
    return out;
}

bool MakeFolderOf(const std::string& path) {
    const std::string folder = eng::File::DirectoryOf(path);
    return eng::File::DirectoryExists(folder) || eng::File::CreateDirectory(folder);
}

bool CanSave(const std::string& path) { return MakeFolderOf(path) && eng::File::CanReplace(path); }

void SaveText(const std::string& path, std::string_view json) {
    const std::string ascii = ToAscii(json);
    // The write is attempted only once the folder exists, so on failure Reason() speaks of the
    // step that stopped the save.
    const bool ok = MakeFolderOf(path) && eng::File::WriteAllText(path, ascii);
    if (ok) {
        eng::Log::Info("Save data to: " + path);
        // A second whole copy, for a file later cut or damaged from outside
        // (File reports a copy that cannot be written).
        eng::File::WriteAllText(BackupPath(path), ascii);
        return;
    }
    eng::Log::Error("Failed to save data to: " + path);
    eng::Log::Error("Error " + Reason());
}

void ReportWrongKinds(const std::string& path, const std::vector<std::string>& members) {
    if (members.empty()) return;
    std::string names;
    for (const std::string& m : members) names += (names.empty() ? "" : ", ") + m;
    eng::Log::Warning("Data in " + path + ": the wrong kind of value for " + names + "; the default is used");
}

std::optional<eng::Json> LoadObject(const std::string& path) {
    // The backup lies in the same folder, so without the folder there is nothing to fall back to.
    if (!eng::File::DirectoryExists(eng::File::DirectoryOf(path))) {
        eng::Log::Warning("File or path does not exist! " + path);
        return std::nullopt;
    }
    auto bytes = eng::File::ReadAllBytes(path);
    // A failed read says nothing about the content, so the file stays in place and is not moved
    // aside.
    if (!bytes) {
        eng::Log::Warning("Failed to load data from: " + path);
        eng::Log::Warning("Error: " + Reason());
        return LoadBackup(path);
    }
    // Says only that the bytes were read: a file that turns out empty or unparsable logs this line
    // too, followed by its fallback.
    eng::Log::Info("<color=green>Loaded all data from: </color>" + path);
    if (bytes->empty()) return LoadBackup(path);

    auto json = eng::ParseJson(AsciiText(*bytes), path);
    if (!json || !json->is_object()) {
        KeepAside(path);
        return LoadBackup(path);
    }
    return json;
}

}  // namespace customfile

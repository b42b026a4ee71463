#pragma once
// One record saved as JSON text in "data/<folder>/<file>.txt" under the
// persistent data folder: one line, members in declaration order, stored as
// 7-bit ASCII (a character outside ASCII is stored as "?").
//
// Saving replaces the file atomically, so a kill in the middle of a save
// leaves the previous file whole, and then writes the same text to
// "<file>.txt.bak". Text that is not a JSON object is moved aside (the file
// name plus ".unreadable-" and the UTC time, "-<n>" added when that name is
// taken) so it is neither lost nor read again, and a later damaged file
// never replaces an earlier one. A file missing, empty, cut or damaged from
// outside is read from that copy of its last save instead, with a console
// line; loading gives none when neither gives a JSON object. Members
// missing from the text, or of the wrong kind, keep the record's defaults;
// those of the wrong kind are named on the console.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace customfile {
// The folder "data/<folder>" in the data folder; with a file name, the file
// "<file>.txt" in it.
std::string FilePath(std::string_view folderName, std::string_view fileName);
// Encodes as ASCII, creates the folder and writes; logs the outcome.
void SaveText(const std::string& path, std::string_view json);
// Whether the file at `path` can be saved now: its folder is made when
// missing and must take a new file (the reason is then File::LastError()).
bool CanSave(const std::string& path);
// Reads and parses, falling back to the copy of the last save; none (with
// console lines) when neither is there and a JSON object.
std::optional<eng::Json> LoadObject(const std::string& path);
// One console line naming the members that kept their defaults because the
// file gave them a value of the wrong kind; nothing when there are none.
void ReportWrongKinds(const std::string& path, const std::vector<std::string>& members);
// Each character outside 7-bit ASCII (a code point, or a byte that is not
// valid UTF-8) becomes "?"; a character beyond the basic plane takes two,
// one per UTF-16 unit, as the stored files always had it.
std::string ToAscii(std::string_view utf8);
}  // namespace customfile

template <eng::JsonRecordType T>
class CustomFile {
public:
    static std::string GetFilePath(std::string_view FolderName, std::string_view FileName) {
        return customfile::FilePath(FolderName, FileName);
    }

    static void Save(const T& data, std::string_view folder, std::string_view file) {
        customfile::SaveText(GetFilePath(folder, file), eng::ToJson(data));
    }

    static std::optional<T> Load(std::string_view folder, std::string_view file) {
        const std::string path = GetFilePath(folder, file);
        auto json = customfile::LoadObject(path);
        if (!json) return std::nullopt;
        T record{};
        eng::jsonrec::WrongKinds wrong;
        eng::OverwriteFromJson(*json, record);
        customfile::ReportWrongKinds(path, wrong.names());
        return record;
    }
};

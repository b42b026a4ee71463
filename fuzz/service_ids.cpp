// The service ids file: whatever it holds, asking for an id never crashes
// and never loses what was there. An id the file holds is the one given; a
// file that is not a JSON object is kept aside whole; the id given is the
// one the next call gives.
#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzTarget.h"
#include "services/analytics/StoredIds.h"

void fuzz::Run(std::string_view input) {
    static const std::string folder = [] {
        std::string f = fuzz::Scratch() + "/ids";
        eng::DataFolder::Set(f);
        return f;
    }();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(e.path(), ec);
    const std::string path = folder + "/" + svc::kStoredIdsFileName;
    fuzz::Check(eng::File::WriteAllText(path, input), "cannot write the ids file");

    const auto before = eng::TryParseJson(input);
    const bool readable = before && before->is_object();
    const std::string id = svc::StoredId("installation_id", svc::IdShape::Installation);
    fuzz::Check(!id.empty(), "no id");

    if (readable) {
        auto it = before->find("installation_id");
        const bool held = it != before->end() && it->is_string() && !it->get_ref<const std::string&>().empty();
        if (held) fuzz::Check(id == it->get<std::string>(), "the stored id was replaced", id);
        // The other ids stay with the new one.
        auto text = eng::File::ReadAllText(path);
        auto after = text ? eng::TryParseJson(*text) : std::nullopt;
        fuzz::Check(after && after->is_object(), "the ids file no longer holds ids");
        for (const auto& [key, value] : before->items())
            if (value.is_string() && key != "installation_id")
                fuzz::Check(after->value(key, eng::Json()) == value, "a stored id was lost", key);
    } else {
        bool kept = false;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            if (e.path().filename().string().starts_with(std::string(svc::kStoredIdsFileName) + ".unreadable-"))
                kept = kept || eng::File::ReadAllText(e.path().string()) == std::string(input);
        fuzz::Check(kept, "an unreadable ids file was not kept aside whole");
    }
    fuzz::Check(svc::StoredId("installation_id", svc::IdShape::Installation) == id, "the id changed between calls");
}

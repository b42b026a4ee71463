#include "services/analytics/StoredIds.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"

namespace svc {

namespace {

std::string MakeId(IdShape shape) {
    static eng::RandomSource random;  // seeded from the system: ids differ between installs
    static constexpr char kBase64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    if (shape == IdShape::Installation) {
        for (int i = 0; i < 22; ++i) id.push_back(kBase64Url[random.Next(64)]);
    } else {
        for (int i = 0; i < 32; ++i) id.push_back(kHex[random.Next(16)]);
    }
    return id;
}

}  // namespace

std::string StoredId(std::string_view key, IdShape shape) {
    const std::string path = eng::DataFolder::PathOf(kStoredIdsFileName);
    eng::Json ids = eng::Json::object();
    // A file that holds no readable ids is kept aside, never written over:
    // the ids it held are this install's, which analytics and attribution
    // know it by.
    bool writable = true;
    if (eng::File::Exists(path)) {
        auto text = eng::File::ReadAllText(path);
        auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
        if (json && json->is_object()) {
            ids = std::move(*json);
        } else if (auto aside = eng::File::KeepAside(path)) {
            eng::Log::Warning("StoredIds: " + path + " holds no readable ids; kept aside as " + *aside +
                              " and new ids are made");
        } else {
            eng::Log::Warning("StoredIds: " + path + " holds no readable ids and cannot be kept aside (" +
                              eng::File::LastError() + "); it is left as it is");
            writable = false;
        }
    }
    const std::string name(key);
    // Ids that could not be stored, so that they at least hold for the run.
    static std::map<std::string, std::string> unstored;
    if (auto it = unstored.find(path + '\n' + name); it != unstored.end()) return it->second;
    if (auto it = ids.find(name); it != ids.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        return it->get<std::string>();

    std::string id = MakeId(shape);
    ids[name] = id;
    if (!writable || !eng::File::WriteAllText(path, eng::DumpJson(ids))) {
        eng::Log::Warning("StoredIds: could not store the " + name + " in " + path + "; it holds for this run only");
        unstored[path + '\n' + name] = id;
    }
    return id;
}

}  // namespace svc

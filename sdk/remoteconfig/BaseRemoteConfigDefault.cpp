/*
 * Reads remote config defaults from asset JSON or from code, answers them by type, and keeps a
 * cached copy of fetched values in the player preferences. SavePlayerPref writes that copy after a
 * fetch, and the GetDefault methods read it back when asked to use the cache. Both sides go by the
 * same store key and the same store type, so a change to one needs the same change to the other.
 */
#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"

#include <optional>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"

namespace Veltra {

namespace {

// The position of each name is the numeric value of its DataType member, and the code casts
// between the two in both directions, so the order must follow the enumeration.
constexpr std::string_view kDataTypeNames[] = {"String", "Int", "Float", "Boolean", "Json"};

// A number is taken as it stands, even outside the enumeration; SavePlayerPref reports such a type
// when it meets it. Names must match exactly, letter case included.
std::optional<DataType> DataTypeFrom(const eng::Json& json) {
    if (json.is_number_integer()) return static_cast<DataType>(json.get<int32_t>());
    if (json.is_string())
        for (size_t i = 0; i < std::size(kDataTypeNames); ++i)
            if (json.get_ref<const std::string&>() == kDataTypeNames[i]) return static_cast<DataType>(i);
    return std::nullopt;
}

// The key names are the members from 0 up; the first value without a name
// gives its decimal text.
std::optional<RemoteConfigKey> KeyFrom(const eng::Json& json) {
    if (json.is_number_integer()) return static_cast<RemoteConfigKey>(json.get<int32_t>());
    if (!json.is_string()) return std::nullopt;
    const auto& name = json.get_ref<const std::string&>();
    // The search relies on the named keys having no gaps: a number without a name ends it, and any
    // names after the gap would not be found.
    for (int32_t i = 0;; ++i) {
        std::string member = ToString(static_cast<RemoteConfigKey>(i));
        if (member == std::to_string(i)) return std::nullopt;
        if (member == name) return static_cast<RemoteConfigKey>(i);
    }
}

// An absent member leaves the field alone without a word, so the defaults of the class apply; only
// a wrong kind is logged.
template <typename T>
void TakeMember(const eng::Json& json, const char* name, T& out, std::string_view where) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!eng::jsonrec::Take(*it, out))
        eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + "." + name + " has the wrong kind; kept");
}

}  // namespace

std::string ToString(DataType type) {
    auto i = static_cast<int32_t>(type);
    if (i >= 0 && static_cast<size_t>(i) < std::size(kDataTypeNames)) return std::string(kDataTypeNames[i]);
    return std::to_string(i);
}

int BaseRemoteConfigDefault::GetDefaultInt(bool useCache) const {
    return useCache ? eng::PlayerPrefs::GetInt(PlayerPrefKey(), defaultInt) : defaultInt;
}

float BaseRemoteConfigDefault::GetDefaultFloat(bool useCache) const {
    return useCache ? eng::PlayerPrefs::GetFloat(PlayerPrefKey(), defaultFloat) : defaultFloat;
}

bool BaseRemoteConfigDefault::GetDefaultBoolean(bool useCache) const {
    if (!useCache) return defaultBoolean;
    // The store keeps a truth value as the int 1 or 0, as SavePlayerPref writes it, so the default
    // is put in the same form before the lookup.
    return eng::PlayerPrefs::GetInt(PlayerPrefKey(), defaultBoolean ? 1 : 0) != 0;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool useCache) const {
    // A Json entry whose asset is missing or failed to load falls back to defaultString.
    std::string fallback = dataType == DataType::Json && jsonTextAsset ? jsonTextAsset->text : defaultString;
    if (!useCache) return fallback;
    std::string cached = eng::PlayerPrefs::GetString(PlayerPrefKey(), fallback);
    // The comparison with the fallback matters when nothing is cached: a default longer than the
    // limit comes back from the lookup, and without this test it would be reported and deleted as
    // if it were an oversized copy.
    if (cached.size() <= VeltraFirebaseRemoteConfig::kMaxCachedTextBytes || cached == fallback) return cached;
    // Kept by a build without the limit: read, and checked, at every start.
    eng::Log::Warning("Remote config: the cached copy of " + GetKey() + " holds " + std::to_string(cached.size()) +
                      " bytes, more than the store keeps; it is dropped and the default answers");
    // With the copy gone, later reads get the fallback directly and the warning is not repeated
    // until a new copy is stored.
    eng::PlayerPrefs::DeleteKey(PlayerPrefKey());
    return fallback;
}

void BaseRemoteConfigDefault::SavePlayerPref(const VeltraFirebaseRemoteConfig& remote) const {
    std::string key = GetKey();
    // Without a value from the server for this key there is nothing to store, and an older cached
    // copy stays in place.
    if (VeltraFirebaseRemoteConfig::FetchStatus != ConfigFetchStatus::Fetched || !remote.RemoteHasValue(key)) return;
    switch (dataType) {
        case DataType::String:
        case DataType::Json:
            // The text is fetched once and then offered to CanCache, so what was checked is
            // exactly what is written.
            if (const std::string text = remote.GetValue(key).StringValue(); remote.CanCache(key, text))
                eng::PlayerPrefs::SetString(PlayerPrefKey(), text);
            return;
        case DataType::Int:
            if (auto v = remote.RemoteInt(key)) eng::PlayerPrefs::SetInt(PlayerPrefKey(), *v);
            return;
        case DataType::Float:
            if (auto v = remote.RemoteFloat(key)) eng::PlayerPrefs::SetFloat(PlayerPrefKey(), *v);
            return;
        case DataType::Boolean:
            if (auto v = remote.RemoteBool(key)) eng::PlayerPrefs::SetInt(PlayerPrefKey(), *v ? 1 : 0);
            return;
    }
    // Each named type returns inside the switch, so only a number outside the enumeration gets
    // here, for example a dataType of 7 in the asset.
    eng::Log::Error("remote config: " + key + " has the unknown data type " + ToString(dataType) + "; not cached");
}

// Reads an entry member by member, so one bad member costs only itself and the rest still apply.
// The where text only names the entry in the warnings.
RemoteConfigDefaultByString RemoteConfigDefaultByString::FromJson(const eng::Json& json, std::string_view where) {
    RemoteConfigDefaultByString entry;
    if (!json.is_object()) {
        eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + " is not an object; an empty entry");
        return entry;
    }
    TakeMember(json, "active", entry.active, where);
    TakeMember(json, "key", entry.key, where);
    TakeMember(json, "customKey", entry.customKey, where);
    TakeMember(json, "defaultString", entry.defaultString, where);
    TakeMember(json, "defaultInt", entry.defaultInt, where);
    TakeMember(json, "defaultFloat", entry.defaultFloat, where);
    TakeMember(json, "defaultBoolean", entry.defaultBoolean, where);
    if (auto it = json.find("keyEnum"); it != json.end()) {
        if (auto k = KeyFrom(*it)) entry.keyEnum = *k;
        else eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + ".keyEnum names no key; kept");
    }
    if (auto it = json.find("dataType"); it != json.end()) {
        if (auto t = DataTypeFrom(*it)) entry.dataType = *t;
        else eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + ".dataType names no type; kept");
    }
    // A null here means no asset and is not reported.
    if (auto it = json.find("jsonTextAsset"); it != json.end() && !it->is_null()) {
        if (it->is_string()) {
            const auto& path = it->get_ref<const std::string&>();
            // When the load finds nothing the pointer stays empty, and GetDefaultString then
            // answers defaultString.
            entry.jsonTextAsset = eng::Resources::LoadText(path);
            if (!entry.jsonTextAsset)
                eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + ".jsonTextAsset " + path +
                                  " is not a text asset");
        } else {
            eng::Log::Warning("VeltraFirebaseConfig: " + std::string(where) + ".jsonTextAsset is not a path");
        }
    }
    return entry;
}

// Each of these constructors sets the data type along with the one default field that belongs to
// it; the other default fields keep their initial values.
RemoteConfigDefaultByKey::RemoteConfigDefaultByKey(RemoteConfigKey key, int defaultValue) : key(key) {
    dataType = DataType::Int;
    defaultInt = defaultValue;
}

RemoteConfigDefaultByKey::RemoteConfigDefaultByKey(RemoteConfigKey key, std::string defaultValue) : key(key) {
    dataType = DataType::String;
    defaultString = std::move(defaultValue);
}

// A string literal would convert to bool ahead of std::string and land here, were it not for the
// const char* overload in the header.
RemoteConfigDefaultByKey::RemoteConfigDefaultByKey(RemoteConfigKey key, bool defaultValue) : key(key) {
    dataType = DataType::Boolean;
    defaultBoolean = defaultValue;
}

// The argument has to be a real float such as 1.5f: a plain 1.5 is a double, which converts
// equally well to int, bool and float, so the call would be ambiguous.
RemoteConfigDefaultByKey::RemoteConfigDefaultByKey(RemoteConfigKey key, float defaultValue) : key(key) {
    dataType = DataType::Float;
    defaultFloat = defaultValue;
}

}  // namespace Veltra

/*
 * Builds a settings object from JSON by starting with the defaults and overwriting one member at a
 * time. Members are independent: one of the wrong kind is reported and the rest are still read.
 * Log types are read apart, because each array entry has to be mapped to an enum value first.
 */
#include "sdk/settings/VeltraSdkSettings.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace Veltra {

namespace {

// Accepts an entry by its exact, case-sensitive name or by the enum's integer value. Both go
// through the table, so an integer that matches no listed type gives nullopt instead of an enum
// value nobody declared.
std::optional<VeltraDebugType> DebugTypeFrom(const eng::Json& j) {
    static constexpr std::array<std::pair<std::string_view, VeltraDebugType>, 8> names = {{
        {"Common", VeltraDebugType::Common},
        {"Ads", VeltraDebugType::Ads},
        {"Tracking", VeltraDebugType::Tracking},
        {"RemoteConfig", VeltraDebugType::RemoteConfig},
        {"Editor", VeltraDebugType::Editor},
        {"Firebase", VeltraDebugType::Firebase},
        {"Development", VeltraDebugType::Development},
        {"All", VeltraDebugType::All},
    }};
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& [name, value] : names)
            if (name == text) return value;
        return std::nullopt;
    }
    if (j.is_number_integer()) {
        auto raw = j.get<int64_t>();
        for (const auto& [name, value] : names)
            if (static_cast<int64_t>(value) == raw) return value;
    }
    return std::nullopt;
}

// A missing member returns before the warning, so an asset may leave members out without filling
// the log.
template <typename T>
void TakeMember(const eng::Json& json, const char* name, T& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!eng::jsonrec::Take(*it, field))
        eng::Log::Warning(std::string("VeltraSdkSettings: ") + name + " has the wrong kind; its default is kept");
}

}  // namespace

VeltraSdkSettings VeltraSdkSettings::FromJson(const eng::Json& json) {
    VeltraSdkSettings settings;
    if (!json.is_object()) {
        eng::Log::Warning("VeltraSdkSettings: the asset is not an object; defaults are used");
        return settings;
    }
    TakeMember(json, "appID_Android", settings.appID_Android);
    TakeMember(json, "appID_IOS", settings.appID_IOS);
    TakeMember(json, "timeout", settings.timeout);
    TakeMember(json, "internetConnection", settings.internetConnection);
    TakeMember(json, "developerTools", settings.developerTools);
    TakeMember(json, "inspectorStorageHost", settings.inspectorStorageHost);
    TakeMember(json, "inspectorStorageBucket", settings.inspectorStorageBucket);
    TakeMember(json, "inspectorLookupService", settings.inspectorLookupService);
    TakeMember(json, "appsFlyerDevKey", settings.appsFlyerDevKey);
    TakeMember(json, "orvelloAndroidApiKey", settings.orvelloAndroidApiKey);
    TakeMember(json, "orvelloIosApiKey", settings.orvelloIosApiKey);
    if (auto it = json.find("logTypes"); it != json.end()) {
        if (it->is_array()) {
            // The default list holds All, so it is emptied first; otherwise a list naming only Ads
            // would still include All. Unrecognised entries are skipped silently, and an empty
            // array leaves no log types.
            settings.logTypes.clear();
            for (const auto& e : *it)
                if (auto type = DebugTypeFrom(e)) settings.logTypes.push_back(*type);
        } else {
            eng::Log::Warning("VeltraSdkSettings: logTypes has the wrong kind; its default is kept");
        }
    }
    return settings;
}

}  // namespace Veltra

/*
 * Loads the analytics asset into a config object and answers the milestone lists from it. Loading
 * goes from the resource store through FromJson, which starts from the member defaults and
 * overwrites what the asset supplies in the right kind. Each list getter pairs its own remote key
 * with the asset's text and passes both to ListOf, which parses the text only when it has changed.
 */
#include "sdk/remoteconfig/VeltraFirebaseConfig.h"

#include <map>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "sdk/core/VeltraSdkHelper.h"

namespace Veltra {

namespace {

// The lists are asked for at every level's end, and their texts change only
// with a fetch: each key keeps the list of the text it last read.
std::vector<int> ListOf(RemoteConfigKey key, const std::string& defaultText) {
    struct Kept {
        std::string text;
        std::vector<int> list;
    };
    // Shared by all config objects and keyed by the remote key alone. That holds up because an
    // entry is reused only when its stored text equals the text just read.
    static std::map<RemoteConfigKey, Kept> kept;
    std::string text = VeltraSdkHelper::GetString(key, defaultText);
    // Empty text gives an empty list without touching the kept entry, so the same text coming back
    // later needs no new parse.
    if (text.empty()) return {};
    auto it = kept.find(key);
    if (it == kept.end() || it->second.text != text)
        it = kept.insert_or_assign(key, Kept{text, VeltraSdkHelper::GetIntListFromRegex(text)}).first;
    return it->second.list;
}

template <typename T>
void TakeMember(const eng::Json& json, const char* name, T& out) {
    // An absent member is silently left at its default, while one of the wrong kind also logs a
    // warning.
    auto it = json.find(name);
    if (it != json.end() && !eng::jsonrec::Take(*it, out))
        eng::Log::Warning(std::string("VeltraFirebaseConfig: ") + name + " has the wrong kind; kept");
}

}  // namespace

std::vector<int> VeltraFirebaseConfig::CompleteLevelsLog() const {
    return ListOf(RemoteConfigKey::complete_level_logs, completeLevelsLogs);
}
std::vector<int> VeltraFirebaseConfig::CompleteRewardAdsLog() const {
    return ListOf(RemoteConfigKey::complete_rw_ads_logs, completeRewardAdsLogs);
}
std::vector<int> VeltraFirebaseConfig::PaidAdImpressionLog() const {
    return ListOf(RemoteConfigKey::paid_ad_impression_logs, paidAdImpressionLogs);
}
std::vector<int> VeltraFirebaseConfig::LevelLogAfIaaIaa() const {
    return ListOf(RemoteConfigKey::levels_log_iaa_iap, levelsLogAfIaaIap);
}

VeltraFirebaseConfig VeltraFirebaseConfig::FromJson(const eng::Json& json) {
    VeltraFirebaseConfig config;
    // A wrong top-level kind still yields a usable config holding the defaults, so Load returns
    // null only when the asset itself cannot be loaded.
    if (!json.is_object()) {
        eng::Log::Error("VeltraFirebaseConfig: the asset is not an object");
        return config;
    }
    TakeMember(json, "completeLevelsLogs", config.completeLevelsLogs);
    TakeMember(json, "completeRewardAdsLogs", config.completeRewardAdsLogs);
    TakeMember(json, "paidAdImpressionLogs", config.paidAdImpressionLogs);
    TakeMember(json, "levelsLogAfIaaIap", config.levelsLogAfIaaIap);
    TakeMember(json, "sessionTime", config.sessionTime);
    if (auto it = json.find("defaultConfigs"); it != json.end()) {
        if (!it->is_array()) {
            eng::Log::Warning("VeltraFirebaseConfig: defaultConfigs is not a list; kept empty");
        } else {
            config.defaultConfigs.reserve(it->size());
            // Numbers the entries from 0 so that each is parsed under a label such as
            // "defaultConfigs[2]".
            size_t i = 0;
            for (const auto& entry : *it)
                config.defaultConfigs.push_back(
                    RemoteConfigDefaultByString::FromJson(entry, "defaultConfigs[" + std::to_string(i++) + "]"));
        }
    }
    return config;
}

std::shared_ptr<const VeltraFirebaseConfig> VeltraFirebaseConfig::Load(std::string_view path) {
    auto json = eng::Resources::LoadJson(path);
    if (!json) {
        eng::Log::Error("VeltraFirebaseConfig: no asset " + std::string(path));
        return nullptr;
    }
    return std::make_shared<const VeltraFirebaseConfig>(FromJson(*json));
}

}  // namespace Veltra

#pragma once
// The analytics configuration asset ("VeltraFirebaseConfig" in the content
// store): the default texts of the milestone lists and the in-app defaults
// of remote configuration.
//
//   {"completeLevelsLogs": "[1-10]", "completeRewardAdsLogs": "1,[5-50%5]",
//    "paidAdImpressionLogs": "...", "levelsLogAfIaaIap": "...", "sessionTime": 30,
//    "defaultConfigs": [ ...entries, see RemoteConfigDefaultByString... ]}
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"

namespace Veltra {

class VeltraFirebaseConfig {
public:
    // Default texts of the milestone lists, in the integer-list format
    // (1,[5-10],[20-100%10]).
    std::string completeLevelsLogs;
    std::string completeRewardAdsLogs;
    std::string paidAdImpressionLogs;
    std::string levelsLogAfIaaIap;
    // Kept in the asset; nothing reads it.
    int32_t sessionTime = 30;
    std::vector<RemoteConfigDefaultByString> defaultConfigs;

    // The milestone lists: the remote text of the list's key, with the
    // asset's text as default, read as an integer list (none for empty text).
    // A new list at every call.
    std::vector<int> CompleteLevelsLog() const;
    std::vector<int> CompleteRewardAdsLog() const;
    std::vector<int> PaidAdImpressionLog() const;
    std::vector<int> LevelLogAfIaaIaa() const;

    // Members the object leaves out keep the values above; members of the
    // wrong kind are reported and kept.
    static VeltraFirebaseConfig FromJson(const eng::Json& json);
    // The asset under `path`; null (with a console line) when there is none.
    static std::shared_ptr<const VeltraFirebaseConfig> Load(std::string_view path = kAssetPath);
    static constexpr const char* kAssetPath = "VeltraFirebaseConfig";
};

}  // namespace Veltra

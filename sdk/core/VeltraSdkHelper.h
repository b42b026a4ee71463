#pragma once
// Small shared helpers of the SDK: typed remote getters keyed by
// RemoteConfigKey, map and list helpers, epoch days, and the text forms the
// analytics side uses (tracking names, the integer-list format of remote
// milestone lists).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "sdk/ads/AdType.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

class VeltraSdkHelper {
public:
    // Remote values under the key named by the enumeration value, through the
    // run's remote-configuration object, with the caller's default.
    static int GetInt(RemoteConfigKey key, int defaultValue);
    static float GetFloat(RemoteConfigKey key, float defaultValue);
    static std::string GetString(RemoteConfigKey key, std::string_view defaultValue);
    static bool GetBool(RemoteConfigKey key, bool defaultValue);
    template <typename T>
    static T Get(RemoteConfigKey key, T defaultValue) {
        return VeltraFirebase::remote.GetRemoteConfig<T>(ToString(key), std::move(defaultValue));
    }

    // Map helpers.
    template <typename Map, typename K, typename V>
    static void TrySetValue(Map& map, const K& key, V&& value) {
        map.insert_or_assign(key, std::forward<V>(value));
    }
    // Removes the first entry, in the map's own order, whose value equals
    // `value`; only one entry goes.
    template <typename Map, typename V>
    static void TryRemoveValue(Map& map, const V& value) {
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->second == value) {
                map.erase(it);
                return;
            }
        }
    }

    static bool HasDuplicate(const std::vector<int>& list);

    // An editor notion: nothing to mark outside the editor.
    template <typename T>
    static void SetDirty(const T&) {}

    // Whole days from 1970-01-01 00:00 to `date` (today's local date),
    // truncated toward zero.
    static int GetEpochDate(const eng::DateTime& date);
    static int GetEpochDate();

    // The text with its first character lower-cased (empty text stays empty).
    static std::string LowercaseFirstLetter(std::string_view text);
    // The text with every white-space character removed.
    static std::string RemoveWhiteSpace(std::string_view text);

    // The analytics form of an identifier: parenthesised groups and the blanks
    // before them go, and each upper-case letter after the first character
    // becomes "_" and its lower case (AppOpen -> app_open, "NativeAd (Clone)"
    // -> native_ad, MREC -> m_r_e_c).
    static std::string ToTrackingName(std::string_view text);

    // The analytics names of a mediation and of an ad format. A mediation
    // other than Max and IronSource counts as Admob; a format without an
    // analytics name (InterstitialVideo, values outside the enumeration) is
    // undefined.
    static AdsPlatform ToAdsPlatform(AdsModule::MediationType mediation);
    static AdTypeLog ToAdTypeLog(AdsModule::AdType type);

    // The integer-list format of remote lists: pieces separated by ",", each a
    // number, a range "[from-to]" or a stepped range "[from-to%step]"; blanks
    // anywhere are ignored and pieces that are none of these add nothing. A
    // range of more than kMaxRangeEntries numbers is refused with a console
    // line and adds nothing. The whole list keeps its first kMaxListEntries
    // numbers, with one console line for the rest.
    static std::vector<int> GetIntListFromRegex(std::string_view text);
    static constexpr long long kMaxRangeEntries = 10000;
    static constexpr size_t kMaxListEntries = 10000;
};

}  // namespace Veltra

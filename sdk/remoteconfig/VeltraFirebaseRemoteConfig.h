#pragma once
// The one door to remote configuration. It installs the in-app defaults of
// the configuration asset, fetches the server's values when the analytics
// service starts and again on later pauses (at most once per 300 s window of
// running time), activates them, keeps a copy of each listed key's fetched
// value in the persistent store for the start of the next run, and answers
// typed reads, each with the caller's default, in one order of fallbacks:
//
//   1. once a fetch has finished (successful or not), the service's current
//      value when its text is not empty and converts to the asked type;
//   2. else, for a key with a default entry, the copy cached by an earlier
//      successful fetch, else the entry's default;
//   3. else the caller's default.
//
// A getter always answers. A text that does not convert goes on to step 2
// with one console line per key and fetch.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"
#include "sdk/remoteconfig/RemoteDataByLevel.h"
#include "sdk/remoteconfig/RemoteJson.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Veltra {

class VeltraFirebase;

enum class ConfigFetchStatus : int32_t {
    NotStarted = 0,
    Fetching = 1,
    Fetched = 2,
    FetchedFail = 3,
};

class VeltraFirebaseRemoteConfig {
public:
    // NotStarted at launch, Fetching from Initialize, then Fetched or
    // FetchedFail by how each fetch ends (a cancelled one changes nothing).
    static inline ConfigFetchStatus FetchStatus = ConfigFetchStatus::NotStarted;
    static constexpr int kRefetchWindowSeconds = 300;
    // How long a successful fetch waits for the service to activate its
    // values before it goes on without the answer (real time).
    static constexpr float kActivationWaitSeconds = 1.0f;

    // The default entries: empty until Initialize takes the configuration
    // asset's list. The filtered list and the key map are built from a copy
    // of it at their first use (and again at Initialize) and kept, so a
    // later change of this list cannot leave them pointing at gone entries.
    std::vector<RemoteConfigDefaultByString> defaultConfigs;

    // Takes the service's configuration asset (the content store's
    // "VeltraFirebaseConfig" when the service has none), installs its
    // defaults and starts the first fetch. Called once, by the analytics
    // service's start.
    void Initialize(VeltraFirebase& veltraFirebase);
    // A pause in a later 300 s window than the last refetch starts one.
    void OnApplicationPause(bool pauseStatus);

    int GetRemoteInt(std::string_view key, int defaultValue) const;
    float GetRemoteFloat(std::string_view key, float defaultValue) const;
    double GetRemoteDouble(std::string_view key, double defaultValue) const;
    bool GetRemoteBool(std::string_view key, bool defaultValue) const;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;

    // A structured value decoded from the key's text (the order above, with
    // no caller default): an enumeration by member name in any letter case,
    // anything else as JSON into a new T (see RemoteJson). Empty text gives
    // the default; so does text that does not decode, with a console line.
    template <typename T>
    T GetRemoteConfig(std::string_view key, T defaultValue) const {
        std::string text = GetRemoteString(key, {});
        if (text.empty()) return defaultValue;
        T value{};
        bool read = false;
        if constexpr (std::is_enum_v<T>) {
            auto member = RemoteJson::EnumFromName<T>(text);
            if (member) value = *member;
            read = member.has_value();
        } else {
            read = RemoteJson::ReadText(text, value);
        }
        if (read) return value;
        ReportUnreadable(key, text, "the asked type");
        return defaultValue;
    }

    // The default entry of a key: the first listed entry whose key it is,
    // else the first whose `key` text it is; null when none.
    const BaseRemoteConfigDefault* GetDefault(std::string_view key) const;
    const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key) const;
    // A fetch has finished and the service holds a non-empty text for the key.
    bool RemoteHasValue(std::string_view key) const;
    bool RemoteHasValue(RemoteConfigKey key) const;
    // The service's current value converted, none when it does not convert
    // (with the console line), without any fallback: for readers that keep
    // what they have when the remote text is unusable.
    std::optional<int> RemoteInt(std::string_view key) const;
    std::optional<double> RemoteDouble(std::string_view key) const;
    // A number in the float range; beyond it (1e300) it is reported, not
    // read as an infinity.
    std::optional<float> RemoteFloat(std::string_view key) const;
    std::optional<bool> RemoteBool(std::string_view key) const;
    // The longest remote text kept in the store for the next run. A longer
    // one serves this run only, and a copy that long left in the store by
    // an earlier build is dropped when it is read.
    static constexpr size_t kMaxCachedTextBytes = 64 * 1024;
    // Whether `text`, the remote value of `key`, may be kept in the store;
    // when not, one console line per key and fetch.
    bool CanCache(std::string_view key, const std::string& text) const;
    // The service's record of the key, unconverted.
    svc::ConfigValue GetValue(std::string_view key) const;
    svc::ConfigValue GetValue(RemoteConfigKey key) const;

    // ---- values by level and by campaign segment ----
    // Tables are JSON texts: by level {"data": {"1": 10, "5": 20}}, by
    // segment and level {"Organic": {"data": {...}}, "IAA": {...}}, by segment
    // {"Organic": 3, "IAA": 5}. The first non-empty text of a by-level key
    // read in a run fixes its table for the run; by-segment texts are decoded
    // at each read. A text that is not of its shape, or a value that does not
    // convert, gives the default (one console line per key and fetch). The
    // short forms take the level of mode "classic" and the stored campaign
    // segment at the moment of the call.
    template <typename T>
    T GetValueByLevel(std::string_view key, int level, T defaultValue) const {
        const RemoteDataByLevel* table = TableByLevel(key);
        return table ? table->GetValueByLevel<T>(level, std::move(defaultValue)) : defaultValue;
    }
    template <typename T>
    T GetValueByLevel(std::string_view key, T defaultValue) const {
        return GetValueByLevel<T>(key, ClassicLevel(), std::move(defaultValue));
    }
    template <typename T>
    T GetValueByLevel(RemoteConfigKey key, T defaultValue) const {
        return GetValueByLevel<T>(ToString(key), std::move(defaultValue));
    }
    template <typename T>
    T GetValueByLevelSegment(std::string_view key, std::string_view segment, int level, T defaultValue) const {
        const RemoteDataByLevel* table = TableByLevelSegment(key, segment);
        return table ? table->GetValueByLevel<T>(level, std::move(defaultValue)) : defaultValue;
    }
    template <typename T>
    T GetValueByLevelSegment(std::string_view key, T defaultValue) const {
        return GetValueByLevelSegment<T>(key, CampaignSegment(), ClassicLevel(), std::move(defaultValue));
    }
    template <typename T>
    T GetValueBySegment(std::string_view key, std::string_view segment, T defaultValue) const {
        std::optional<eng::Json> member = SegmentMember(key, segment);
        if (!member) return defaultValue;
        T value{};
        if (RemoteJson::Read(*member, value)) return value;
        ReportUnreadable(key, eng::DumpJson(*member), "the asked type");
        return defaultValue;
    }
    template <typename T>
    T GetValueBySegment(std::string_view key, T defaultValue) const {
        return GetValueBySegment<T>(key, CampaignSegment(), std::move(defaultValue));
    }

    // A new run's state (tests): status NotStarted, no defaults, no tables,
    // no pending fetch, the refetch window back to 0.
    void ResetForTesting();

private:
    friend class BaseRemoteConfigDefault;

    struct Lists {
        std::vector<RemoteConfigDefaultByString> all;  // the filtered list, owned
        std::map<std::string, size_t, std::less<>> byKey;  // key to its first place in `all`
    };

    const Lists& DefaultLists() const;
    void SetDefaults();
    void FetchDataAsync(bool first);
    void FetchComplete(svc::FetchOutcome outcome);
    void OnFetchEnded();
    // Each listed key's fetched value into its cached copy.
    void CacheFetchedValues();
    bool FetchFinished() const;

    void ReportUnreadable(std::string_view key, std::string_view text, std::string_view asked) const;

    const RemoteDataByLevel* TableByLevel(std::string_view key) const;
    const RemoteDataByLevel* TableByLevelSegment(std::string_view key, std::string_view segment) const;
    std::optional<eng::Json> SegmentMember(std::string_view key, std::string_view segment) const;
    static int ClassicLevel();
    static std::string CampaignSegment();

    VeltraFirebase* veltraFirebase = nullptr;
    int fetchTime = 0;
    mutable std::optional<Lists> lists_;
    mutable std::map<std::string, RemoteDataByLevel, std::less<>> remoteDataByLevels;
    mutable std::map<std::string, std::map<std::string, RemoteDataByLevel, std::less<>>, std::less<>>
        remoteDataByLevelsSegment;
    // Keys whose text was reported (unreadable, or too long to keep) since
    // the last finished fetch.
    mutable std::set<std::string, std::less<>> reported_;
    // Continuations of a fetch check it, so an object reset or gone in the
    // meantime is left alone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Veltra

/*
 * Runs the remote configuration from start to read. Initialize takes the default entries from the
 * asset, hands them to the service and starts a fetch; when a fetch succeeds, its values are
 * activated, copied to player prefs and announced as ready. The typed getters ask the service
 * first once a fetch has finished, then the default entry of the key, then the caller's default.
 * Tables by level and segment are parsed from the string getter's text. Callbacks hold a weak
 * pointer to alive_, so they do nothing once the object is gone or has been reset.
 */
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/settings/UserData.h"

namespace Veltra {

namespace {

svc::IRemoteConfig& Service() { return svc::RemoteConfigInstance(); }

// Long texts are cut in console lines.
std::string Excerpt(std::string_view text) {
    // Counts bytes, not characters; a cut text is 83 bytes long with its dots.
    constexpr size_t kMax = 80;
    if (text.size() <= kMax) return std::string(text);
    return std::string(text.substr(0, kMax)) + "...";
}

}  // namespace

// ---- default entries --------------------------------------------------------

const VeltraFirebaseRemoteConfig::Lists& VeltraFirebaseRemoteConfig::DefaultLists() const {
    // Built on first use and kept until lists_ is reset, so any change to defaultConfigs must be
    // followed by a reset, as Initialize does.
    if (!lists_) {
        Lists lists;
        for (const auto& entry : defaultConfigs) {
            // Leaving out Json entries without an asset is what lets SetDefaults read
            // jsonTextAsset->text without a check.
            if (entry.dataType == DataType::Json && !entry.jsonTextAsset) continue;
            // The index is taken before the push, so it is the position the entry is about to get.
            // try_emplace keeps the first entry of a key: with the same key at 0 and 1, lookups
            // give 0, while both stay in the full list for SetDefaults to report.
            lists.byKey.try_emplace(entry.GetKey(), lists.all.size());
            lists.all.push_back(entry);
        }
        lists_ = std::move(lists);
    }
    return *lists_;
}

// The pointer leads into lists_ or defaultConfigs, so it must not be kept across Initialize or
// ResetForTesting, which replace both.
const BaseRemoteConfigDefault* VeltraFirebaseRemoteConfig::GetDefault(std::string_view key) const {
    const Lists& lists = DefaultLists();
    if (auto it = lists.byKey.find(key); it != lists.byKey.end()) return &lists.all[it->second];
    // Second chance for entries the lists leave out, or whose own key field differs from what
    // GetKey returns.
    for (const auto& entry : defaultConfigs)
        if (entry.key == key) return &entry;
    return nullptr;
}

const BaseRemoteConfigDefault* VeltraFirebaseRemoteConfig::GetDefault(RemoteConfigKey key) const {
    return GetDefault(ToString(key));
}

// ---- start, fetch and refetch -----------------------------------------------

void VeltraFirebaseRemoteConfig::Initialize(VeltraFirebase& service) {
    veltraFirebase = &service;
    // Uses the config the service already holds and loads the asset only without one. If that
    // fails too, the defaults are empty and reads fall through to the callers' defaults.
    auto config = service.config ? service.config : VeltraFirebaseConfig::Load();
    defaultConfigs = config ? config->defaultConfigs : std::vector<RemoteConfigDefaultByString>{};
    // A getter that ran before this built the lists from the empty list of
    // that moment; they follow the asset from now on.
    lists_.reset();
    // The defaults are handed over before the fetch is requested; neither call is waited for here.
    SetDefaults();
    FetchDataAsync(true);
}

void VeltraFirebaseRemoteConfig::SetDefaults() {
    svc::DefaultValues defaults;
    const auto& all = DefaultLists().all;
    for (size_t i = 0; i < all.size(); ++i) {
        const BaseRemoteConfigDefault& entry = all[i];
        std::string key = entry.GetKey();
        // The first entry of a key wins, matching the lookup in DefaultLists, so the service and
        // the local fallback agree on the default.
        if (defaults.contains(key)) {
            eng::Log::Error("duplicate key " + key + " at " + std::to_string(i));
            continue;
        }
        switch (entry.dataType) {
            case DataType::String: defaults.emplace(key, entry.defaultString); break;
            case DataType::Int: defaults.emplace(key, static_cast<int64_t>(entry.defaultInt)); break;
            case DataType::Float: defaults.emplace(key, entry.defaultFloat); break;
            case DataType::Boolean: defaults.emplace(key, entry.defaultBoolean); break;
            case DataType::Json: defaults.emplace(key, entry.jsonTextAsset->text); break;
            default:
                eng::Log::Error("remote config: " + key + " has the unknown data type " + ToString(entry.dataType) +
                                "; no in-app default");
        }
    }
    Service().SetDefaultsAsync(std::move(defaults));
}

void VeltraFirebaseRemoteConfig::FetchDataAsync(bool first) {
    // A first fetch moves the status to Fetching, which keeps the getters off the service until it
    // ends. A refetch leaves the status alone, so values already fetched stay readable meanwhile.
    if (first) FetchStatus = ConfigFetchStatus::Fetching;
    // The callback captures a raw this, so it must test the weak pointer before touching any
    // member.
    std::weak_ptr<int> alive = alive_;
    Service().FetchAsync(0, [this, alive](svc::FetchOutcome outcome) {
        if (!alive.expired()) FetchComplete(outcome);
    });
}

void VeltraFirebaseRemoteConfig::FetchComplete(svc::FetchOutcome outcome) {
    switch (outcome) {
        case svc::FetchOutcome::Cancelled:
            // Leaves FetchStatus as it was, unlike the other two outcomes.
            VeltraDebugger::Log(VeltraDebugType::RemoteConfig, "Fetch cancelled");
            break;
        case svc::FetchOutcome::Faulted:
            VeltraDebugger::Log(VeltraDebugType::RemoteConfig, "Fetch faulted");
            FetchStatus = ConfigFetchStatus::FetchedFail;
            break;
        case svc::FetchOutcome::Completed:
            VeltraDebugger::Log(VeltraDebugType::RemoteConfig, "Fetch completed");
            FetchStatus = ConfigFetchStatus::Fetched;
            break;
    }
    // A new fetch may bring new texts: their faults are worth a new line.
    reported_.clear();

    // Readiness depends on the service's own last status, not on the outcome passed in. Without
    // success nothing is activated or copied, but the launch event is still sent.
    if (Service().Info().lastFetchStatus != svc::LastFetchStatus::Success) {
        OnFetchEnded();
        return;
    }
    // The copies are written and readiness is raised once the fetched values
    // are current, so what is cached is what was fetched. A service that
    // answers the activation late or never must not hold readiness and
    // "LaunchApp" back: after kActivationWaitSeconds of real time the fetch
    // ends with the values the service holds then. Whichever comes first
    // ends it, once; a late answer only refreshes the copies.
    std::weak_ptr<int> alive = alive_;
    // Held through a shared pointer because the lambdas are copied: the activation callback and
    // the timer must see the same flag for the ending to happen once.
    auto ended = std::make_shared<bool>(false);
    auto end = [this, alive, ended] {
        if (alive.expired() || *ended) return;
        *ended = true;
        CacheFetchedValues();
        VeltraFirebase::FirebaseRemoteReady = true;
        OnFetchEnded();
    };
    // The bool answer is not looked at; any answer ends the fetch with the values the service then
    // holds.
    Service().ActivateAsync([this, alive, ended, end](bool) {
        if (alive.expired()) return;
        if (*ended)
            CacheFetchedValues();
        else
            end();
    });
    // A service may call back inside ActivateAsync itself; the ending has then already run and no
    // timer is needed.
    if (*ended) return;  // answered at once
    eng::Tween::DelayedCall(kActivationWaitSeconds, [alive, ended, end] {
        if (alive.expired() || *ended) return;
        eng::Log::Warning("remote config: the activation has not answered within " +
                          std::to_string(static_cast<int>(kActivationWaitSeconds)) +
                          " s; going on with the values the service holds");
        end();
    });
}

void VeltraFirebaseRemoteConfig::CacheFetchedValues() {
    // Passes this object to each entry, so the entries can read their current values through the
    // getters. Entries missing from the lists get no copy.
    for (const BaseRemoteConfigDefault& entry : DefaultLists().all) entry.SavePlayerPref(*this);
}

void VeltraFirebaseRemoteConfig::OnFetchEnded() { VeltraAppsFlyer::SendEvent("LaunchApp"); }

void VeltraFirebaseRemoteConfig::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) return;
    // Without a start there is no service to ask: the run keeps the callers'
    // defaults.
    if (!veltraFirebase) return;
    // Numbers the stretches of kRefetchWindowSeconds since startup: at 2.5 windows this gives 2. A
    // pause refetches only when that number is above the last one used, so there is at most one
    // refetch per window, and none in window 0 while fetchTime is 0.
    auto window = static_cast<int>(std::floor(eng::Time::realtimeSinceStartup() / kRefetchWindowSeconds));
    if (window <= fetchTime) return;
    fetchTime = window;
    // Until a fetch has succeeded, a retry counts as a first one and sets the status back to
    // Fetching.
    FetchDataAsync(!VeltraFirebase::FirebaseRemoteReady);
}

// ---- reads ------------------------------------------------------------------

bool VeltraFirebaseRemoteConfig::FetchFinished() const {
    // A failed fetch counts as finished too, so the getters may then read whatever the service
    // holds.
    return FetchStatus == ConfigFetchStatus::Fetched || FetchStatus == ConfigFetchStatus::FetchedFail;
}

bool VeltraFirebaseRemoteConfig::RemoteHasValue(std::string_view key) const {
    // The status is tested first, so the service is not asked before a fetch ends. An empty text
    // counts as no value, which sends the getters on to the defaults.
    return FetchFinished() && !Service().GetValue(key).StringValue().empty();
}

bool VeltraFirebaseRemoteConfig::RemoteHasValue(RemoteConfigKey key) const { return RemoteHasValue(ToString(key)); }

svc::ConfigValue VeltraFirebaseRemoteConfig::GetValue(std::string_view key) const { return Service().GetValue(key); }

svc::ConfigValue VeltraFirebaseRemoteConfig::GetValue(RemoteConfigKey key) const {
    // Only warns; the service is still read. The overload taking text does not warn.
    if (!FetchFinished())
        VeltraDebugger::LogWarning(VeltraDebugType::RemoteConfig, "Remote config read before a fetch has finished");
    return GetValue(ToString(key));
}

void VeltraFirebaseRemoteConfig::ReportUnreadable(std::string_view key, std::string_view text,
                                                  std::string_view asked) const {
    // One line per key until the next fetch completes and clears the set. CanCache marks keys in
    // the same set, so a key reported by either is not reported again by the other.
    if (!reported_.emplace(key).second) return;
    eng::Log::Warning("Remote config: the value \"" + Excerpt(text) + "\" of " + std::string(key) + " is not " +
                      std::string(asked) + "; the fallback answers");
}

bool VeltraFirebaseRemoteConfig::CanCache(std::string_view key, const std::string& text) const {
    // A text of exactly the limit is still accepted.
    if (text.size() <= kMaxCachedTextBytes) return true;
    if (reported_.emplace(key).second)
        eng::Log::Warning("Remote config: the value of " + std::string(key) + " holds " + std::to_string(text.size()) +
                          " bytes, more than the " + std::to_string(kMaxCachedTextBytes) +
                          " kept for the next run; it serves this run only");
    return false;
}

// Meant for keys that RemoteHasValue has accepted; none means the text is no integer. Integers
// beyond 32 bits wrap instead of failing: 4294967297 becomes 1 and 3000000000 becomes -1294967296.
std::optional<int> VeltraFirebaseRemoteConfig::RemoteInt(std::string_view key) const {
    svc::ConfigValue value = GetValue(key);
    auto v = value.LongValue();
    if (!v) {
        ReportUnreadable(key, value.StringValue(), "an integer");
        return std::nullopt;
    }
    // The low 32 bits, as a signed int.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*v)));
}

std::optional<double> VeltraFirebaseRemoteConfig::RemoteDouble(std::string_view key) const {
    svc::ConfigValue value = GetValue(key);
    auto v = value.DoubleValue();
    if (!v) ReportUnreadable(key, value.StringValue(), "a number");
    return v;
}

std::optional<float> VeltraFirebaseRemoteConfig::RemoteFloat(std::string_view key) const {
    auto v = RemoteDouble(key);
    if (!v) return std::nullopt;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with infinities and values such as 1e39. The check must precede the cast,
    // since converting an out-of-range double to float is undefined.
    if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) {
        ReportUnreadable(key, GetValue(key).StringValue(), "a number in the float range");
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

std::optional<bool> VeltraFirebaseRemoteConfig::RemoteBool(std::string_view key) const {
    svc::ConfigValue value = GetValue(key);
    auto v = value.BooleanValue();
    if (!v) ReportUnreadable(key, value.StringValue(), "a bool");
    return v;
}

// The order is remote value, default entry, caller's default. A remote text that is no integer is
// reported by RemoteInt and falls through to the entry, so the caller's default answers only for
// keys without one. The float, double and bool getters follow the same steps.
int VeltraFirebaseRemoteConfig::GetRemoteInt(std::string_view key, int defaultValue) const {
    if (RemoteHasValue(key))
        if (auto v = RemoteInt(key)) return *v;
    if (const auto* entry = GetDefault(key)) return entry->GetDefaultInt(true);
    return defaultValue;
}

float VeltraFirebaseRemoteConfig::GetRemoteFloat(std::string_view key, float defaultValue) const {
    if (RemoteHasValue(key))
        if (auto v = RemoteFloat(key)) return *v;
    if (const auto* entry = GetDefault(key)) return entry->GetDefaultFloat(true);
    return defaultValue;
}

double VeltraFirebaseRemoteConfig::GetRemoteDouble(std::string_view key, double defaultValue) const {
    if (RemoteHasValue(key))
        if (auto v = RemoteDouble(key)) return *v;
    if (const auto* entry = GetDefault(key)) return entry->GetDefaultFloat(true);
    return defaultValue;
}

bool VeltraFirebaseRemoteConfig::GetRemoteBool(std::string_view key, bool defaultValue) const {
    if (RemoteHasValue(key))
        if (auto v = RemoteBool(key)) return *v;
    if (const auto* entry = GetDefault(key)) return entry->GetDefaultBoolean(true);
    return defaultValue;
}

std::string VeltraFirebaseRemoteConfig::GetRemoteString(std::string_view key, std::string_view defaultValue) const {
    // Any non-empty text is a valid string, so there is no conversion that could fail and fall
    // through.
    if (RemoteHasValue(key)) return GetValue(key).StringValue();
    if (const auto* entry = GetDefault(key)) return entry->GetDefaultString(true);
    return std::string(defaultValue);
}

// ---- values by level and segment --------------------------------------------

int VeltraFirebaseRemoteConfig::ClassicLevel() { return UserData::GetLevel("classic"); }

std::string VeltraFirebaseRemoteConfig::CampaignSegment() { return UserData::UserCampaignSegment.Value(); }

// Parses the key's text on first success and answers from the cache afterwards. Empty or
// unreadable text gives null and is not cached, so a later call reads the text again.
const RemoteDataByLevel* VeltraFirebaseRemoteConfig::TableByLevel(std::string_view key) const {
    if (auto it = remoteDataByLevels.find(key); it != remoteDataByLevels.end()) return &it->second;
    std::string text = GetRemoteString(key, {});
    if (text.empty()) return nullptr;
    auto json = RemoteJson::Parse(text);
    // Malformed JSON and JSON of the wrong shape both end as an empty optional, so one report
    // covers them.
    auto table = json ? RemoteDataByLevel::FromJson(*json) : std::nullopt;
    if (!table) {
        ReportUnreadable(key, text, "a table by level");
        return nullptr;
    }
    return &remoteDataByLevels.emplace(std::string(key), std::move(*table)).first->second;
}

const RemoteDataByLevel* VeltraFirebaseRemoteConfig::TableByLevelSegment(std::string_view key,
                                                                         std::string_view segment) const {
    // The cache holds all segments of a key together, so asking for a second segment needs no new
    // parse.
    auto cached = remoteDataByLevelsSegment.find(key);
    if (cached == remoteDataByLevelsSegment.end()) {
        std::string text = GetRemoteString(key, {});
        if (text.empty()) return nullptr;
        auto json = RemoteJson::Parse(text);
        bool ok = json && json->is_object();
        std::map<std::string, RemoteDataByLevel, std::less<>> tables;
        if (ok) {
            for (const auto& [name, value] : json->items()) {
                auto table = RemoteDataByLevel::FromJson(value);
                if (!table) {
                    // One bad segment rejects the whole text, even when the bad one is not the
                    // segment asked for; nothing partial reaches the cache.
                    ok = false;
                    break;
                }
                tables.insert_or_assign(name, std::move(*table));
            }
        }
        if (!ok) {
            ReportUnreadable(key, text, "a table by segment and level");
            return nullptr;
        }
        cached = remoteDataByLevelsSegment.emplace(std::string(key), std::move(tables)).first;
    }
    // A segment missing from a readable table is an ordinary miss: null, with no report.
    auto it = cached->second.find(segment);
    return it == cached->second.end() ? nullptr : &it->second;
}

// Returns a copy because the parsed document is local and ends with the call. Nothing is cached,
// so every call parses the text again.
std::optional<eng::Json> VeltraFirebaseRemoteConfig::SegmentMember(std::string_view key,
                                                                   std::string_view segment) const {
    std::string text = GetRemoteString(key, {});
    if (text.empty()) return std::nullopt;
    auto json = RemoteJson::Parse(text);
    if (!json || !json->is_object()) {
        ReportUnreadable(key, text, "a table by segment");
        return std::nullopt;
    }
    auto it = json->find(std::string(segment));
    if (it == json->end()) return std::nullopt;
    return *it;
}

// ---- tests ------------------------------------------------------------------

void VeltraFirebaseRemoteConfig::ResetForTesting() {
    FetchStatus = ConfigFetchStatus::NotStarted;
    veltraFirebase = nullptr;
    fetchTime = 0;
    defaultConfigs.clear();
    lists_.reset();
    remoteDataByLevels.clear();
    remoteDataByLevelsSegment.clear();
    reported_.clear();
    // Replacing the pointer expires the weak copies held by callbacks of earlier fetches and
    // timers, so none of them can write into the reset state.
    alive_ = std::make_shared<int>(0);
}

}  // namespace Veltra

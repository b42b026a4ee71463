/*
 * Carries a unit through request, retry, show and close for the concrete classes. Initialize fills
 * the id list, the subclass's RequestAds loads the id at adIdIndex, and a failed load either steps
 * to the next id or waits in RetryRequestAds. A show parks the caller's callback until
 * CloseAndReload or FailShowAndReload settles it and starts the cycle again from the first id.
 * State changes are made at once, while listeners and callbacks are reached through posted steps.
 */
#include "sdk/ads/AdUnit.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Time.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra::AdsModule {

namespace {


int MillisecondsSince(float start) {
    // The cast drops the fraction, so 1.2345 s gives 1234.
    return static_cast<int>((eng::Time::time() - start) * 1000.0f);
}

}  // namespace

void AdUnit::Initialize(const AdUnitId& adUnitId) {
    adIds = ResolveAdIds(adUnitId);
    adIdIndex = 0;
}

std::vector<std::string> AdUnit::ResolveAdIds(const AdUnitId& adUnitId) {
    // Exact ids skip remote configuration altogether.
    if (adUnitId.useExactIds) return CleanAdIds(adUnitId.ids);

    const auto& remote = VeltraFirebase::remote;
    // For an Admob interstitial the stem is Admob_Interstitial. The lookups are then
    // by_level_admob_interstitial_ids, Admob_Interstitial_ids, and last the two single-id keys.
    // The first list found replaces the record's ids entirely.
    const std::string stem = ToString(Mediation()) + "_" + ToString(AdType());

    auto byLevelList = remote.GetValueByLevel<std::vector<std::string>>(VeltraSdkUtils::ToLowerAscii("by_level_" + stem + "_ids"), {});
    if (!byLevelList.empty()) return CleanAdIds(byLevelList);

    auto list = remote.GetRemoteConfig<std::vector<std::string>>(stem + "_ids", {});
    if (!list.empty()) return CleanAdIds(list);

    // The fallbacks nest: the by-level id, else the plain remote id, else the record's own id. The
    // record's remaining ids follow as lower steps of the waterfall: remote x with record a, x, b
    // gives x, a, b.
    std::string single = remote.GetValueByLevel<std::string>(
        VeltraSdkUtils::ToLowerAscii("by_level_" + stem + "_id"), remote.GetRemoteString(stem + "_id", adUnitId.id().value_or("")));
    std::vector<std::string> ids;
    if (!single.empty()) ids.push_back(single);
    for (const auto& id : adUnitId.ids)
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

std::vector<std::string> AdUnit::CleanAdIds(const std::vector<std::string>& ids) {
    std::vector<std::string> clean;
    std::unordered_set<std::string> taken;
    // insert reports false for an id already taken, so a, empty, b, a becomes a, b with the first
    // positions kept.
    for (const auto& id : ids)
        if (!id.empty() && taken.insert(id).second) clean.push_back(id);
    return clean;
}

bool AdUnit::PreCheck() {
    if (CurrentAdId().empty()) return false;
    if (!VeltraSdkManager::IsInternetConnection()) return false;
    if (!VeltraAds::ConsentReady()) return false;
    return true;
}

float AdUnit::RetryDelay(int retryAttempt) {
    // Attempts 0 and 1 both wait 2 s, 3 waits 8 s, and from 5 on the wait stays at 32 s.
    return std::pow(2.0f, static_cast<float>(std::clamp(retryAttempt, 1, 5)));
}

void AdUnit::RetryRequestAds() {
    // A second retry while one waits would put two requests in flight.
    if (retryPending_) return;
    // Set before posting, so a second call made before the posted step runs is already turned
    // away.
    retryPending_ = true;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    VeltraSdkManager::MainThreadCall([weak] {
        auto unit = weak.lock();
        if (!unit) return;
        VeltraSdkUtils::DoActionDelay(
            [weak] {
                auto unit = weak.lock();
                if (!unit) return;
                // Cleared before the request, because RequestAds may fail its PreCheck and call
                // RetryRequestAds again, which a set flag would swallow.
                unit->retryPending_ = false;
                // A request made meanwhile (a show, LoadAd) is still in flight.
                if (unit->adState != AdState::Requesting) unit->RequestAds();
            },
            RetryDelay(unit->retryAttempt));
        // Counted after the delay was computed: successive retries from 0 wait 2, 2, 4, 8 s.
        ++unit->retryAttempt;
    });
}

void AdUnit::Teardown() { DestroyAd(); }

void AdUnit::Post(std::function<void()> step) { VeltraSdkManager::MainThreadCall(std::move(step)); }

void AdUnit::AnswerLater(const ShowCallback& callback, bool result) {
    if (!callback) return;
    VeltraSdkManager::MainThreadCall([callback, result] { callback(result); });
}

bool AdUnit::RequestInFlightOrReady() const {
    return adState == AdState::Requesting || adState == AdState::Loaded || adState == AdState::Showing ||
           adState == AdState::Hidden;
}

bool AdUnit::AcceptShow(AdPlacement placement, const ShowCallback& callback) {
    placement_ = placement;
    active = true;
    if (Ready()) return true;
    AnswerLater(callback, false);
    return false;
}

void AdUnit::CloseAndReload(bool result) {
    adState = AdState::Closed;
    // The event record holds a shared pointer, so the unit outlives the posted step even if the
    // service drops it meanwhile.
    RaiseOnMainThread(&AdUnit::OnAdClosed, AdClosedData(Self()));
    InvokeAdClosedCallback(result);
    DestroyAd();
    // The index goes back before the retry is scheduled, so the next ad starts with the first id.
    adIdIndex = 0;
    RetryRequestAds();
}

void AdUnit::FailShowAndReload(int errorCode) {
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdShowFailed, AdShowFailedData(Self(), errorCode));
    InvokeAdClosedCallback(false);
    DestroyAd();
    adIdIndex = 0;
    RetryRequestAds();
}

void AdUnit::BeginFullScreenShow(ShowCallback callback, bool afterLoading, std::function<void(AdUnit&)> present) {
    onAdClosedCallback = std::move(callback);
    // Showing is set before any loading wait, so RequestInFlightOrReady already blocks a new
    // request during it.
    adState = AdState::Showing;
    if (!afterLoading) {
        // It covers the screen as the others do, and its close says so
        // too: the host hears both ends.
        VeltraAds::SetFullScreenAd(true);
        OnStartShowAd();
        present(*this);
        return;
    }
    VeltraAds::SetFullScreenAd(true);
    const VeltraAdsConfig* config = VeltraAds::Config();
    // Without a configuration the wait is 0, but the show still goes through DelayCall.
    const float loading = config ? config->TimeShowLoading() : 0.0f;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    VeltraSdkManager::DelayCall(loading, [weak, present = std::move(present)] {
        auto unit = weak.lock();
        if (!unit) return;
        unit->OnStartShowAd();
        present(*unit);
    });
}

void AdUnit::OnStartRequestAd() { timeLoadAd = eng::Time::time(); }
void AdUnit::OnStartShowAd() { timeShowAd = eng::Time::time(); }
int AdUnit::TimeLoadAd() const { return MillisecondsSince(timeLoadAd); }
int AdUnit::TimeShowAd() const { return MillisecondsSince(timeShowAd); }

bool AdUnit::TryRequestNextAdId() {
    // With two ids, the first failure moves the index from 0 to 1; the second finds 2 < 2 false
    // and rewinds. A caller must leave Requesting before the posted request runs, or a unit gated
    // by RequestInFlightOrReady ignores it.
    if (adIdIndex + 1 < static_cast<int>(adIds.size())) {
        ++adIdIndex;
        std::weak_ptr<AdUnit> weak = weak_from_this();
        VeltraSdkManager::MainThreadCall([weak] {
            if (auto unit = weak.lock()) unit->RequestAds();
        });
        return true;
    }
    adIdIndex = 0;
    return false;
}

void AdUnit::InvokeAdClosedCallback(bool result) {
    ShowCallback callback = std::move(onAdClosedCallback);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a second
    // settle then finds nothing and cannot answer the caller twice.
    onAdClosedCallback = nullptr;
    if (!callback) return;
    VeltraSdkManager::MainThreadCall([callback = std::move(callback), result] { callback(result); });
}

bool AdUnit::SharesAdId(const AdUnit* other) const {
    if (!other) return false;
    for (const auto& id : adIds)
        if (!id.empty() && std::find(other->adIds.begin(), other->adIds.end(), id) != other->adIds.end()) return true;
    return false;
}

std::string AdUnit::adId() const {
    // An empty waterfall has index 0 and size 0, so it yields an empty id, which PreCheck refuses.
    if (adIdIndex < 0 || adIdIndex >= static_cast<int>(adIds.size())) return {};
    return adIds[adIdIndex];
}

}  // namespace Veltra::AdsModule

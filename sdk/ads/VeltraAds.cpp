/*
 * Runs the ads service: it starts the mediations, keeps their units by format, and decides whether
 * and with which unit a placement is shown. Initialize starts the mediations after a delay; they
 * add units through AddUnit, and the service becomes ready once each started one has reported. A
 * show passes the gates in CheckCanShow, maps the placement to a format, takes a ready unit and
 * wraps the callback with the follow-up ads. The static entry points work on `instance`, and
 * delayed work checks alive_ before touching the service.
 */
#include "sdk/ads/VeltraAds.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdUnitFactory.h"
#include "sdk/ads/MaxMediation.h"
#include "sdk/ads/admob/AdUnitNativeAdmob.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogAdEvents.h"
#include "sdk/core/FuncExtensions.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/remoteconfig/RemoteIntAtLeast.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "sdk/remoteconfig/RemoteJson.h"
#include "sdk/settings/UserData.h"

namespace Veltra::AdsModule {

namespace {

// Units returns a reference, so a format without units needs an empty list that outlives the call.
const std::vector<std::shared_ptr<AdUnit>> kNoUnits;

// Answers a caller on the main thread, never inside the call that answers.
void Answer(const VeltraAds::Callback& callback, bool result) {
    if (!callback) return;
    VeltraSdkManager::MainThreadCall([callback, result] { callback(result); });
}

// The callback answered at most once, whatever the unit does.
VeltraAds::Callback Once(VeltraAds::Callback callback) {
    // The flag is shared because std::function can be copied: copies of the guarded callback must
    // count as one. It is set before the call, so a callback that leads back here is not answered
    // again.
    auto answered = std::make_shared<bool>(false);
    return [callback = std::move(callback), answered](bool result) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(result);
    };
}

// Native ads are drawn into a scene object the caller gives; the plain show
// road has none, so a placement mapped to them cannot show there.
bool ShowsThroughShowRoad(AdType type) { return type != AdType::NativeAds; }

}  // namespace

VeltraAds::VeltraAds() = default;

VeltraAds::~VeltraAds() {
    // Another service may have taken the place since, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

std::unique_ptr<VeltraService> VeltraAds::FromJson(const eng::Json& fields) {
    auto ads = std::make_unique<VeltraAds>();
    if (auto it = fields.find("testAds"); it != fields.end()) eng::jsonrec::Take(*it, ads->testAds);
    if (auto it = fields.find("config"); it != fields.end() && !eng::OverwriteFromJson(*it, ads->config))
        eng::Log::Warning("VeltraAds: the registry entry's \"config\" is not an object; the new values are used");
    if (auto it = fields.find("mediations"); it != fields.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // The end iterator stands for a missing type, whether the entry is no object or lacks
            // the key; either way the name stays empty and the entry is skipped with a warning.
            auto type = entry.is_object() ? entry.find("type") : entry.end();
            const std::string name = type != entry.end() && type->is_string() ? type->get<std::string>() : "";
            if (name == "Max") {
                ads->mediations.push_back(MaxMediation::FromJson(entry));
                continue;
            }
            if (name == "Admob") {
                ads->mediations.push_back(AdmobMediation::FromJson(entry));
                continue;
            }
            eng::Log::Warning("VeltraAds: a \"mediations\" entry names no known mediation; skipped");
        }
    }
    return ads;
}

// ---- start-up -----------------------------------------------------------------

void VeltraAds::Initialize(InitializedCallback onInitialized) {
    // The static entry points answer with a refusal while this is null, so it is set before
    // anything else runs.
    instance = this;
    VeltraService::Initialize(std::move(onInitialized));
    // Must exist before units arrive: RegisterAdUnit connects the event handlers only when it is
    // set.
    adsEvents = std::make_unique<VeltraAdsEvents>(this);
    UserData::RefreshUserDay();
    // Starts from the answer stored by SetConsentReady in an earlier run; nothing stored counts as
    // not ready.
    consentReady = eng::PlayerPrefs::GetInt(ConsentReadyKey, 0) == 1;
    // The configuration can only switch the flag off here; a caller that cleared it before the
    // start keeps it cleared.
    if (needShowAppOpenAds) needShowAppOpenAds = config.AutoShowAppOpenAds();
    std::weak_ptr<int> alive = alive_;
    VeltraSdkUtils::DoActionDelay(
        [this, alive] {
            if (alive.lock()) InitializeMediations();
        },
        MediationStartDelay);
}

void VeltraAds::InitializeMediations() {
    // Chooses which mediations start and in what order. With Admob and Max listed and Max as
    // priority, forcing starts Max alone, while without forcing both start, Max first. If the
    // forced mediation is not listed, the list is still empty afterwards and the others start as
    // usual.
    std::vector<VeltraMediation*> toStart;
    MediationType priority = config.PriorityMediation();
    if (priority != MediationType::None) {
        if (config.ForceMediationPlacement()) {
            for (const auto& m : mediations)
                if (m && m->GetMediationType() == priority) {
                    toStart.push_back(m.get());
                    break;
                }
        }
        // A stable sort moves the priority mediation to the front and leaves the rest in their
        // listed order.
        if (toStart.empty())
            std::stable_sort(mediations.begin(), mediations.end(), [priority](const auto& a, const auto& b) {
                auto score = [priority](const auto& m) { return m && m->GetMediationType() == priority ? 100 : 0; };
                return score(a) > score(b);
            });
    }
    if (toStart.empty())
        for (const auto& m : mediations)
            if (m) toStart.push_back(m.get());

    // The whole list is known before any mediation starts, since one may
    // report inside its Initialize.
    started_ = toStart;
    // Reports are counted against started_, so the count begins at zero together with the new
    // list.
    reported_.clear();
    if (started_.empty()) {
        eng::Log::Info("VeltraAds: no mediation is listed; the service is ready with no ads to show");
        BecomeReady();
        return;
    }
    for (VeltraMediation* m : toStart) StartMediation(m);
}

bool VeltraAds::IsMediationStarted(MediationType mediationType) const {
    return std::any_of(started_.begin(), started_.end(),
                       [mediationType](const VeltraMediation* m) { return m && m->GetMediationType() == mediationType; });
}

void VeltraAds::StartMediation(VeltraMediation* mediation) {
    std::weak_ptr<int> alive = alive_;
    // Connected before Initialize, because a mediation that reports inside that call would
    // otherwise go unheard and the service would keep waiting.
    mediation->OnInitialized += [this, alive](VeltraMediation* reported) {
        if (alive.lock()) OnMediationInitialized(reported);
    };
    mediation->Initialize(this);
}

void VeltraAds::OnMediationInitialized(VeltraMediation* mediation) {
    if (ready_) return;
    // Each started mediation counts once, however often it reports.
    if (std::find(started_.begin(), started_.end(), mediation) == started_.end()) return;
    // With two mediations started, the first report gives 1 of 2 and the second makes the service
    // ready. Max's timeout report counts like a real start, so a silent network does not block
    // this.
    reported_.insert(mediation);
    if (reported_.size() == started_.size()) BecomeReady();
}

void VeltraAds::BecomeReady() {
    // The order matters to listeners: by the time OnInitialized runs, the placement map is built
    // and the fallback units are listed, so a listener may show an ad right away.
    SetReady(true);
    BuildPlacementAdTypeMap();
    SetupRemoteFallbackAds();
    OnInitialized.Invoke(this);
}

// ---- units ----------------------------------------------------------------------

void VeltraAds::AddUnit(std::shared_ptr<AdUnit> adUnit, bool newUnit) {
    if (!adUnit) return;
    auto& list = adUnits[adUnit->AdType()];
    // Older units that share an ad id are removed before the new one is listed, so the newcomer
    // takes their place.
    if (newUnit) RemoveDuplicateAdIdUnits(list, adUnit.get());
    // A unit the factory made before (one primary id named twice) is already
    // listed: it is only re-ordered, never listed twice.
    if (std::find(list.begin(), list.end(), adUnit) == list.end()) list.push_back(adUnit);
    // Higher priority comes first and equal ones keep their order of arrival. GetReadyUnit and
    // ProgressLazyLoading walk the list from the front and rely on this.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->priority > b->priority; });

    switch (adUnit->AdType()) {
        case AdType::CollapsibleBanner: adUnit->active = false; break;
        case AdType::AppOpenAd: adUnit->active = config.AutoShowAppOpenAds(); break;
        case AdType::Banner:
            // A banner starts active only if automatic showing is on and the player has reached
            // the start level; at level 4 with a start level of 5 it stays inactive.
            adUnit->active = config.AutoShowBanner() &&
                             UserData::GetLevel() >= config.GetRemoteLevelStartShowAdsBySegment(AdPlacement::Banner);
            break;
        default: break;
    }
    // A unit that is already known must not be registered again, or each of its events would be
    // handled twice.
    if (newUnit) RegisterAdUnit(adUnit);
}

void VeltraAds::RegisterAdUnit(const std::shared_ptr<AdUnit>& adUnit) {
    if (!adUnit) return;
    if (adsEvents) {
        // The handlers live as long as the service; a unit that outlives it
        // finds them gone.
        std::weak_ptr<int> alive = alive_;
        VeltraAdsEvents* events = adsEvents.get();
        // Wraps a handler of whatever data type with the same check, so the raw events pointer is
        // used only while the service lives.
        auto hook = [alive, events](auto handler) {
            return [alive, events, handler](const auto& data) {
                if (alive.lock()) (events->*handler)(data);
            };
        };
        adUnit->OnAdLoaded += hook(&VeltraAdsEvents::OnAdLoaded);
        adUnit->OnAdLoadFailed += hook(&VeltraAdsEvents::OnAdFailedToLoad);
        adUnit->OnAdOpened += hook(&VeltraAdsEvents::OnAdOpened);
        adUnit->OnAdShowFailed += hook(&VeltraAdsEvents::OnAdFailedToShow);
        adUnit->OnAdClosed += hook(&VeltraAdsEvents::OnAdClosed);
        adUnit->OnAdClicked += hook(&VeltraAdsEvents::OnAdClicked);
        adUnit->OnEarnedReward += hook(&VeltraAdsEvents::OnEarnedReward);
        adUnit->OnAdPaid += hook(&VeltraAdsEvents::OnAdPaid);
    }
    // Requested last, so that the result of the first load already finds its handlers.
    RequestAd(adUnit);
}

void VeltraAds::RemoveDuplicateAdIdUnits(std::vector<std::shared_ptr<AdUnit>>& units, const AdUnit* incoming) {
    // Walks from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = units.size(); i-- > 0;) {
        // This copy keeps the unit alive after the erase, until Teardown has finished.
        std::shared_ptr<AdUnit> older = units[i];
        // Ids are compared only within one mediation; the same text under another mediation is no
        // duplicate.
        if (older.get() == incoming || older->Mediation() != incoming->Mediation() || !incoming->SharesAdId(older.get()))
            continue;
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        older->Teardown();
    }
}

float VeltraAds::FirstRequestDelay(AdType adType) {
    // Spreads the first requests by format: banners after 1 s, native and MREC ads after 2,
    // rewarded after 3, app-open after 4 and interstitials after 5.
    switch (adType) {
        case AdType::Interstitial: return 5;
        case AdType::Rewarded: return 3;
        case AdType::Banner:
        case AdType::LargeBanner:
        case AdType::CollapsibleBanner: return 1;
        case AdType::NativeAds:
        case AdType::MREC:
        case AdType::NativeAdsAdvanced: return 2;
        case AdType::AppOpenAd: return 4;
        case AdType::InterstitialVideo: return 5;
    }
    return 5;
}

void VeltraAds::RequestAd(const std::shared_ptr<AdUnit>& adUnit) {
    // Lazy units wait until ProgressLazyLoading picks them.
    if (adUnit->lazyLoad) return;
    RequestAfterFirstDelay(adUnit, false);
}

void VeltraAds::RequestAfterFirstDelay(const std::shared_ptr<AdUnit>& adUnit, bool onlyWhenDestroyed) {
    std::weak_ptr<AdUnit> weak = adUnit;
    std::weak_ptr<int> alive = alive_;
    VeltraSdkUtils::DoActionDelay(
        [this, weak, alive, onlyWhenDestroyed] {
            auto unit = weak.lock();
            if (!unit || !alive.lock()) return;
            // A unit dropped meanwhile (a duplicate, a destroyed format) may
            // still be held elsewhere; it must not start loading.
            const auto& list = Units(unit->AdType());
            if (std::find(list.begin(), list.end(), unit) == list.end()) return;
            // ClearAds asks for the Destroyed check: a unit that something else requested during
            // the delay has left that state and is not asked again.
            if (!onlyWhenDestroyed || unit->State() == AdState::Destroyed) unit->RequestAds();
        },
        FirstRequestDelay(adUnit->AdType()));
}

bool VeltraAds::ProgressLazyLoading(AdType adType) {
    auto it = adUnits.find(adType);
    if (it == adUnits.end()) return false;
    // Starts at most one waiting unit per call, the one with the highest priority. With three
    // untouched lazy units, three calls start them one after another and a fourth returns false.
    for (const auto& unit : it->second) {
        if (unit->lazyLoad && unit->State() == AdState::NotStart) {
            unit->RequestAds();
            return true;
        }
    }
    return false;
}

bool VeltraAds::HasMediation(const VeltraAds& ads, MediationType type) {
    // Looks at the listed mediations, whether or not they were started.
    return std::any_of(ads.mediations.begin(), ads.mediations.end(),
                       [type](const auto& m) { return m && m->GetMediationType() == type; });
}

void VeltraAds::SetupRemoteFallbackAds() {
    if (remoteFallbackSetup) return;
    // Set before the remote value is read, so an empty or unusable value also counts as the one
    // attempt.
    remoteFallbackSetup = true;
    // Malformed text gives the empty default with a console line.
    eng::Json fallback = VeltraFirebase::remote.GetRemoteConfig<eng::Json>(RemoteFallbackKey, eng::Json());
    if (fallback.is_null() || fallback.empty()) return;
    if (!fallback.is_object()) {
        eng::Log::Warning(std::string("VeltraAds: remote \"") + RemoteFallbackKey +
                          "\" is not an object of formats; no fallback ads");
        return;
    }
    // Each key names a format and its value lists ad ids in order of preference. Entries that
    // cannot be used are skipped one by one, so one bad id does not cost the others.
    for (const auto& [name, ids] : fallback.items()) {
        auto type = RemoteJson::EnumFromName<AdType>(name);
        if (!type) continue;
        if (IsNoAds() && *type != AdType::Rewarded) continue;
        if (!ids.is_array()) continue;
        bool added = false;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!ids[i].is_string()) continue;
            std::string id = VeltraSdkHelper::RemoveWhiteSpace(ids[i].get_ref<const std::string&>());
            if (id.empty()) continue;
            // The id's prefix alone decides which mediation the fallback unit belongs to.
            MediationType mediation = id.starts_with(AdmobIdPrefix) ? MediationType::Admob : MediationType::Max;
            if (!HasMediation(*this, mediation)) continue;
            AdUnitId record;
            record.ids = {id};
            record.adType = *type;
            record.useExactIds = true;
            // Earlier ids get the higher priority: the first gets the base value, the third the
            // base minus 2. AddUnit's sort thus keeps the remote order, even where entries in
            // between were skipped.
            record.priority = RemoteFallbackPriorityBase - static_cast<int>(i);
            bool newUnit = false;
            auto unit = AdUnitFactory::CreateAdUnit(mediation, &record, newUnit, true);
            if (!unit) continue;
            // Must be set before AddUnit, which would otherwise schedule a request for a new unit
            // straight away.
            unit->lazyLoad = true;
            AddUnit(unit, newUnit);
            added = true;
        }
        // Only the first waiting unit of the format loads now; the others follow as shows succeed
        // or fail.
        if (added) ProgressLazyLoading(*type);
    }
}

void VeltraAds::BuildPlacementAdTypeMap() {
    std::map<AdPlacement, AdType> map;
    // Editor rows go in first and remote entries overwrite them one placement at a time, so a
    // placement the remote value does not name keeps its editor row. If a placement has two rows,
    // the later one wins.
    for (const auto& row : config.placementMappings) map.insert_or_assign(row.placement, row.adType);
    eng::Json remote = VeltraFirebase::remote.GetRemoteConfig<eng::Json>(PlacementMappingKey, eng::Json());
    if (remote.is_object()) {
        for (const auto& [name, value] : remote.items()) {
            auto placement = RemoteJson::EnumFromName<AdPlacement>(name);
            AdType type{};
            if (!placement || !RemoteJson::Read(value, type)) {
                eng::Log::Warning(std::string("VeltraAds: remote \"") + PlacementMappingKey + "\" entry \"" + name +
                                  "\" names no placement and format; skipped");
                continue;
            }
            map.insert_or_assign(*placement, type);
        }
    } else if (!remote.is_null()) {
        eng::Log::Warning(std::string("VeltraAds: remote \"") + PlacementMappingKey +
                          "\" is not an object; the editor placement map is used");
    }
    // The new map is built aside and put in place whole, so a lookup never meets a half-filled
    // one.
    placementAdTypeMap = std::move(map);
}

AdType VeltraAds::GetAdTypeForPlacement(AdPlacement placement) const {
    // The built-in default answers in two cases: before the map is built, and for a placement the
    // map does not name.
    if (placementAdTypeMap)
        if (auto it = placementAdTypeMap->find(placement); it != placementAdTypeMap->end()) return it->second;
    return VeltraAdsConfig::DefaultAdTypeForPlacement(placement);
}

const std::vector<std::shared_ptr<AdUnit>>& VeltraAds::Units(AdType adType) const {
    // Hands out the live list, so callers that invoke unit methods which may change it copy it
    // first.
    auto it = adUnits.find(adType);
    return it != adUnits.end() ? it->second : kNoUnits;
}

std::shared_ptr<AdUnit> VeltraAds::GetReadyUnit(AdType adType, AdPlacement placement) {
    // Returns the first ready unit of the preferred mediation and keeps the first ready one of
    // another as a substitute. If Max is preferred and both an Admob unit of priority 10 and a Max
    // unit of priority 5 are ready, Max wins; if only Admob is ready, it is used. Lazy units are
    // taken whatever their mediation, and no preference means plain list order.
    MediationType preferred = config.MediationForPlacement(placement);
    std::shared_ptr<AdUnit> other;
    const auto units = Units(adType);  // a unit's Ready may change the list
    for (const auto& unit : units) {
        if (!unit->Ready()) continue;
        if (unit->lazyLoad || unit->Mediation() == preferred || preferred == MediationType::None ||
            preferred == MediationType::All)
            return unit;
        if (!other) other = unit;
    }
    return other;
}

void VeltraAds::ClearAds() {
    for (auto& [type, units] : adUnits) {
        // Works on a copy, since destroying a unit may change the list.
        for (const auto& unit : std::vector(units)) {
            // A lazy unit that never started waits for the service, as before.
            const bool started = !unit->lazyLoad || unit->State() != AdState::NotStart;
            // Destroying overwrites the state, which is why the start was looked up first.
            // Full-screen Max units become Destroyed, the state the delayed request looks for.
            unit->DestroyAd();
            // Requested again unless something else did meanwhile.
            if (started) RequestAfterFirstDelay(unit, true);
        }
    }
}

// ---- gates ----------------------------------------------------------------------

bool VeltraAds::CheckCanShow(AdPlacement placement) {
    // Rewarded shows skip the no-ads check and the time gaps below, but still have to pass the
    // level, the day and the outside conditions.
    if (placement != AdPlacement::Rewarded) {
        if (IsNoAds()) return false;
        // Holds back the AppOpen placement alone; AppOpenFallback, used after other ads, is not
        // bound by this flag.
        if (placement == AdPlacement::AppOpen && !needShowAppOpenAds) return false;
    }
    using P = AdPlacement;
    switch (placement) {
        case P::Interstitial:
            if (!PassTimeGap(placement, {P::Interstitial, P::Rewarded, P::OnFocus, P::AdsBreak, P::AppOpen})) return false;
            break;
        case P::OnFocus:
            if (!PassTimeGap(placement, {P::Interstitial, P::OnFocus, P::Rewarded, P::AdsBreak, P::AppOpen})) return false;
            break;
        case P::AdsBreak:
            if (!PassTimeGap(placement, {P::Rewarded, P::AdsBreak, P::OnFocus, P::Interstitial})) return false;
            break;
        default: break;
    }
    if (UserData::GetLevel() < config.GetRemoteLevelStartShowAdsBySegment(placement)) return false;
    // Brings the day count up to date first, so a session that runs past a day change is not
    // judged by the old day.
    UserData::RefreshUserDay();
    if (UserData::UserDay.Value() < config.GetRemoteDayStartShowAdsBySegment(placement)) return false;
    // Outside conditions are asked last, only for shows that passed the built-in gates.
    return FuncExtensions::InvokeAnd(externConditionShowAds, placement);
}

bool VeltraAds::PassTimeGap(AdPlacement placement, std::initializer_list<AdPlacement> others) const {
    // Each pair of placements has its own gap. If an interstitial must wait 30 s after a rewarded
    // ad shown at 100, it is refused at 120, since 20 < 30, and passes at 130. A gap of zero or
    // less is off, and a placement not shown yet blocks nothing.
    const float now = eng::Time::time();
    for (AdPlacement other : others) {
        int gap = config.GetRemoteTimeGapByLevelSegment(placement, other);
        if (gap <= 0) continue;
        auto it = lastTimeShowAds.find(other);
        if (it != lastTimeShowAds.end() && now - it->second < static_cast<float>(gap)) return false;
    }
    return true;
}

bool VeltraAds::IsNoAds() { return UserData::IsNoads.BoolValue() || FuncExtensions::InvokeOr(externalNoAds); }

void VeltraAds::SetNoAds(bool value) {
    // Stored before it is announced, so a listener that asks IsNoAds gets the new value.
    UserData::IsNoads.SetBoolValue(value);
    OnNoAdsUpdate.Invoke(value);
    if (!value) return;
    // Takes down ads that may be on screen now; new shows are refused by CheckCanShow. Setting the
    // value back to false does not bring these units back.
    DestroyAd(AdPlacement::Banner);
    DestroyAd(AdPlacement::Native);
    DestroyAd(AdPlacement::CollapsibleBanner);
}

// ---- the show road ----------------------------------------------------------

bool VeltraAds::ShowRoad(AdPlacement placement, Callback callback, VeltraLogBase* log) {
    // A refused gate skips straight to the negative answer, without logging a failure or starting
    // a lazy unit.
    if (CheckCanShow(placement)) {
        AdType type = GetAdTypeForPlacement(placement);
        auto unit = ShowsThroughShowRoad(type) ? GetReadyUnit(type, placement) : nullptr;
        if (unit) {
            // Using a regular unit starts loading the next waiting lazy one; showing a lazy unit
            // does not.
            if (!unit->lazyLoad) ProgressLazyLoading(type);
            // One banner at a time: another unit of the format that was
            // asked to show earlier (and would show itself once loaded) or
            // still shows gives way to this one.
            if (type == AdType::Banner || type == AdType::LargeBanner || type == AdType::CollapsibleBanner)
                for (const auto& other : std::vector(Units(type)))
                    if (other != unit) other->Hide();
            // Stamped when the show begins, so PassTimeGap measures from there and not from the
            // close.
            lastTimeShowAds[placement] = eng::Time::time();
            // The unit posts its result to the main thread; the guard keeps
            // the caller's answer to one.
            unit->Show(placement, WithAfterAdChain(placement, Once(std::move(callback))));
            if (log) log->Post(true);
            // True means a unit was given the show; how it ended comes later through the callback.
            return true;
        }
        // The log names the unit whose load failed last, whatever its format, and is left out if
        // there was no failure.
        if (adsEvents && adsEvents->lastAdLoadFailedData && adsEvents->lastAdLoadFailedData->adUnit)
            std::make_shared<VeltraLogShowAd>(false, adsEvents->lastAdLoadFailedData->adUnit.get(), 0)->Post(false);
        // Nothing was ready, so a waiting lazy unit is started to give a later show a better
        // chance.
        ProgressLazyLoading(type);
    }
    // The callback is still intact here: it is moved only in the branch that has already returned.
    Answer(callback, false);
    return false;
}

// ---- after-ad chains -------------------------------------------------------

VeltraAds::Callback VeltraAds::WithAfterAdChain(AdPlacement placement, Callback callback) {
    // Puts the follow-up ads between an ad's end and the caller's answer: first the app-open
    // fallback, then the full-screen native ad, then the callback. The follow-ups are shown under
    // placements that get no chain themselves, so the chain cannot start itself again. If the
    // service is gone at a step, the caller is answered at once.
    std::weak_ptr<int> alive = alive_;
    if (placement == AdPlacement::Rewarded) {
        return [this, alive, callback](bool earned) {
            // Without a reward there is no follow-up. Once it is earned the answer stays true,
            // however the follow-up ads end.
            if (!earned || !alive.lock()) return callback(earned);
            CheckShowAppOpenFallback("after_rewarded", [this, alive, callback] {
                if (!alive.lock()) return callback(true);
                CheckShowNativeFullScreenAfter(RewardedNativeCountKey, "by_level_show_native_advanced_after_rwd_segment",
                                               "after_rewarded", [callback](bool) { callback(true); });
            });
        };
    }
    if (placement == AdPlacement::Interstitial) {
        // Unlike the rewarded chain, this one runs whatever the result was, and carries that
        // result unchanged to the caller.
        return [this, alive, callback](bool shown) {
            if (!alive.lock()) return callback(shown);
            CheckShowAppOpenFallback("after_interstitial", [this, alive, callback, shown] {
                if (!alive.lock()) return callback(shown);
                CheckShowNativeFullScreenAfter(InterstitialNativeCountKey,
                                               "by_level_show_native_advanced_after_inter_segment",
                                               "after_interstitial", [callback, shown](bool) { callback(shown); });
            });
        };
    }
    return callback;
}

void VeltraAds::CheckShowAppOpenFallback(const std::string& placementLog, std::function<void()> onComplete) {
    // Off unless the remote value turns it on. Either way onComplete runs, since a refused ShowAd
    // also answers its callback; without that the caller's answer would be lost.
    if (!VeltraFirebase::remote.GetRemoteBool("show_app_open_fallback", false)) {
        onComplete();
        return;
    }
    ShowAd(AdPlacement::AppOpenFallback, placementLog, [onComplete](bool) { onComplete(); });
}

void VeltraAds::CheckShowNativeFullScreenAfter(const char* countKey, const char* thresholdKey,
                                               const char* placementLog, Callback callback) {
    // Counts ended ads in PlayerPrefs, so the count carries over between sessions. With a
    // threshold of 3 the first two calls answer true at once and the third tries the native ad;
    // with 0 each call tries it.
    const int count = eng::PlayerPrefs::GetInt(countKey, 0) + 1;
    eng::PlayerPrefs::SetInt(countKey, count);
    const int threshold = VeltraFirebase::remote.GetValueByLevelSegment<int>(thresholdKey, 0);
    if (count < threshold) {
        callback(true);
        return;
    }
    // A refusal has answered the callback with false; the count stays, so
    // the next ended ad tries again.
    if (ShowAd(AdPlacement::NativeAdsFullScreen, placementLog, std::move(callback)))
        eng::PlayerPrefs::SetInt(countKey, 0);
}

// ---- focus ----------------------------------------------------------------

void VeltraAds::OnApplicationPause(bool pauseStatus) {
    // Notes the start of the absence, which OnApplicationFocus measures on return. It uses real
    // time, which the time scale does not affect.
    if (pauseStatus) lastTimeLostFocus = eng::Time::realtimeSinceStartup();
}

void VeltraAds::OnApplicationFocus(bool hasFocus) {
    // Whatever stopped time while the app was away (a sign-in screen over
    // the game that never said it was gone) ends with the return.
    if (hasFocus) eng::Time::SetTimeScale(1);
    if (!hasFocus) {
        lastTimeLostFocus = eng::Time::realtimeSinceStartup();
        return;
    }
    // Skips one return only: SetFullScreenAd sets the flag for a full-screen ad, and coming back
    // from it uses the flag up instead of bringing the next ad.
    if (blockOnFocusAds) {
        blockOnFocusAds = false;
        return;
    }
    if (!Ready()) return;
    if (VeltraFirebase::remote.GetRemoteBool("turn_off_focus_ads", false)) return;
    const float away = eng::Time::realtimeSinceStartup() - lastTimeLostFocus;
    // After a long absence the held ads are dropped and requested anew, and no ad is shown on this
    // return. The limit applies only once the remote values are ready.
    if (VeltraFirebase::FirebaseRemoteReady &&
        away > static_cast<float>(GetRemoteIntAtLeast(VeltraFirebase::remote, "seconds_to_dispose_ads", 0, 999999))) {
        ClearAds();
        return;
    }
    // No focus ad within the first 5 s of game time.
    if (eng::Time::time() < 5.0f) return;
    // With the defaults of 10 and 3600, an absence of 4 s brings no ad, one of 60 s does, and one
    // of two hours does not.
    if (away > static_cast<float>(VeltraFirebase::remote.GetRemoteInt("max_seconds_out_focus", 3600))) return;
    if (away < static_cast<float>(VeltraFirebase::remote.GetRemoteInt("min_seconds_out_focus", 10))) return;
    ShowAdsOnFocus();
}

void VeltraAds::ShowAdsOnFocus() {
    std::weak_ptr<int> alive = alive_;
    // The show is put off by 0.1 s, so it runs outside the focus event itself.
    VeltraSdkUtils::DoActionDelay(
        [this, alive] {
            if (!alive.lock()) return;
            auto log = std::make_shared<VeltraLogShowInterstitial>();
            log->placement = "on_focus";
            ShowRoad(AdPlacement::OnFocus, nullptr, log.get());
        },
        0.1f);
}

bool VeltraAds::ShowAd(AdPlacement adPlacement, const std::string& placementLog, Callback callback,
                       std::shared_ptr<VeltraLogBase> log) {
    // The comma runs Answer first and then returns false: the caller gets the refusal both as the
    // return value and, later, through the callback.
    if (!instance) return Answer(callback, false), false;
    // Noted before the show, so whatever reads the label during it finds the current one. It is
    // replaced even if the show is then refused.
    instance->adShowPlacement[adPlacement] = placementLog;
    return instance->ShowRoad(adPlacement, std::move(callback), log.get());
}

bool VeltraAds::ShowInterstitial(Callback callback, std::shared_ptr<VeltraLogShowInterstitial> log) {
    if (!instance) return Answer(callback, false), false;
    instance->adShowPlacement[AdPlacement::Interstitial] = log ? log->placement : std::string();
    return instance->ShowRoad(AdPlacement::Interstitial, std::move(callback), log.get());
}

bool VeltraAds::ShowRewardedAds(Callback callback, std::shared_ptr<VeltraLogVideoRewarded> log) {
    if (!instance) return Answer(callback, false), false;
    // The log goes to the event handlers and ShowRoad gets none, since ShowRoad would post it as
    // soon as the show begins.
    if (instance->adsEvents) instance->adsEvents->rewardedVideoLog = log;
    instance->adShowPlacement[AdPlacement::Rewarded] = log ? log->placement : std::string();
    return instance->ShowRoad(AdPlacement::Rewarded, std::move(callback), nullptr);
}

bool VeltraAds::ShowBanner(Callback callback, const std::string& placement) {
    if (!instance) return Answer(callback, false), false;
    // A banner already on screen counts as success, without passing the gates again or changing
    // the label and the show time.
    for (const auto& unit : instance->Units(AdType::Banner))
        if (unit->State() == AdState::Showing) return Answer(callback, true), true;
    instance->adShowPlacement[AdPlacement::Banner] = placement;
    return instance->ShowRoad(AdPlacement::Banner, std::move(callback), nullptr);
}

bool VeltraAds::ShowNative(Callback callback, const std::string& placement) {
    return ShowAd(AdPlacement::Native, placement, std::move(callback));
}

bool VeltraAds::ShowNative(eng::GameObject* adObject, Callback callback, const std::string& placement) {
    // Without a scene object only the plain road is left, which refuses a placement mapped to
    // native ads.
    if (!adObject) return ShowNative(std::move(callback), placement);
    if (!instance) return Answer(callback, false), false;
    instance->adShowPlacement[AdPlacement::Native] = placement;
    return instance->ShowAdmobNativeAd(adObject, std::move(callback));
}

bool VeltraAds::ShowAdmobNativeAd(eng::GameObject* adObject, Callback callback) {
    // Follows ShowRoad's gates and time stamp, but takes the first ready Admob native unit in list
    // order. The preferred mediation is not consulted and no follow-up ads are chained.
    if (CheckCanShow(AdPlacement::Native)) {
        const auto units = Units(GetAdTypeForPlacement(AdPlacement::Native));
        for (const auto& unit : units) {
            if (unit->Mediation() != MediationType::Admob || unit->AdType() != AdType::NativeAds || !unit->Ready())
                continue;
            // The format alone does not prove the class, and ShowNativeAds exists on this class,
            // so a unit of another class is passed over.
            auto native = std::dynamic_pointer_cast<AdUnitNativeAdmob>(unit);
            if (!native) continue;
            lastTimeShowAds[AdPlacement::Native] = eng::Time::time();
            native->ShowNativeAds(adObject, Once(std::move(callback)));
            return true;
        }
    }
    Answer(callback, false);
    return false;
}

bool VeltraAds::ShowAdsBreak(Callback callback, std::shared_ptr<VeltraLogBase> log) {
    return ShowAd(AdPlacement::AdsBreak, "ads_break", std::move(callback), std::move(log));
}

bool VeltraAds::ShowCollapsibleBanner(Callback callback, const std::string& placement) {
    return ShowAd(AdPlacement::CollapsibleBanner, placement, std::move(callback));
}

// ---- other entry points -----------------------------------------------------

bool VeltraAds::IsAdsReady(AdPlacement placement) { return GetAdUnit(placement) != nullptr; }

bool VeltraAds::CanShowAds(AdPlacement placement) {
    // Needs open gates as well as a ready unit; IsAdsReady alone tells nothing about the gates.
    return instance && instance->CheckCanShow(placement) && IsAdsReady(placement);
}

void VeltraAds::LoadAd(AdPlacement placement) {
    if (!instance) return;
    AdType type = instance->GetAdTypeForPlacement(placement);
    for (const auto& unit : std::vector(instance->Units(type)))
        // A unit whose request is in flight is not asked twice.
        if (!unit->lazyLoad && unit->State() != AdState::Requesting) unit->RequestAds();
    // Besides the regular units, one waiting lazy unit is started per call.
    instance->ProgressLazyLoading(type);
}

void VeltraAds::HideAd(AdPlacement placement) {
    if (!instance) return;
    // Works on the whole format, so other placements mapped to the same format are hidden too.
    for (const auto& unit : std::vector(instance->Units(instance->GetAdTypeForPlacement(placement)))) unit->Hide();
}

void VeltraAds::DestroyAd(AdPlacement placement) {
    if (!instance) return;
    auto it = instance->adUnits.find(instance->GetAdTypeForPlacement(placement));
    if (it == instance->adUnits.end()) return;
    // The list is emptied before the units are destroyed, so a delayed request that is still
    // pending no longer finds them listed and does not load them again.
    auto units = std::move(it->second);
    it->second.clear();
    for (const auto& unit : units) unit->DestroyAd();
}

float VeltraAds::GetBannerHeight() {
    auto unit = GetAdUnit(AdPlacement::Banner);
    // The cast gives null both for no ready unit and for a unit that is no banner; the height is
    // then 0.
    auto* banner = dynamic_cast<IAdUnitBanner*>(unit.get());
    return banner ? banner->GetBannerHeight() : 0.0f;
}

std::shared_ptr<AdUnit> VeltraAds::GetAdUnit(AdPlacement placement) {
    if (!instance) return nullptr;
    return instance->GetReadyUnit(instance->GetAdTypeForPlacement(placement), placement);
}

VeltraMediation* VeltraAds::GetMediation(MediationType mediationType) {
    if (!instance) return nullptr;
    for (const auto& m : instance->mediations)
        if (m && m->GetMediationType() == mediationType) return m.get();
    return nullptr;
}

float VeltraAds::LastTimeShowAds(AdPlacement placement) {
    if (!instance) return 0;
    auto it = instance->lastTimeShowAds.find(placement);
    // The lowest float means "not shown yet": the time since then is huge, so a caller's own gap
    // test passes. A 0 would look like a show at the start of the game.
    return it != instance->lastTimeShowAds.end() ? it->second : std::numeric_limits<float>::lowest();
}

void VeltraAds::SetFullScreenAd(bool show) {
    // Only ever set here; the next return of focus clears it, so the end of the ad must not reset
    // it.
    if (show) blockOnFocusAds = true;
    OnFullScreenAd.Invoke(show);
}

bool VeltraAds::CheckAdPlacement(const AdUnit* adUnit, AdPlacement placement) {
    if (!instance || !adUnit) return false;
    // Compares formats, not shows: a unit matches each placement that is mapped to its format.
    const auto& units = instance->Units(instance->GetAdTypeForPlacement(placement));
    return std::any_of(units.begin(), units.end(), [adUnit](const auto& u) { return u.get() == adUnit; });
}

// Before Initialize or SetConsentReady has given a value, consent counts as not ready.
bool VeltraAds::ConsentReady() { return consentReady.value_or(false); }

void VeltraAds::SetConsentReady(bool value) {
    consentReady = value;
    // Stored as 1 or 0, the form Initialize reads back on the next start.
    eng::PlayerPrefs::SetInt(ConsentReadyKey, value ? 1 : 0);
}

}  // namespace Veltra::AdsModule

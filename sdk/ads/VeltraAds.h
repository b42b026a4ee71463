#pragma once
// The SDK's ads service. The registry starts it; half a second later it
// starts its mediations, collects the units they create into one list per
// format (highest priority first, equal priorities in order of arrival),
// requests each new unit after a delay fixed per format, and becomes ready
// once every started mediation has reported. At readiness it builds the
// placement map (editor rows, then the remote "placement_ad_type_mapping")
// and adds lazily loaded fallback units from the remote "fallback_ad_ids".
//
// The game reaches it through the static entry points. A show entry answers
// whether a unit was asked to show, and its callback answers exactly once,
// always posted to the main thread (never inside the call): false at once
// when nothing can show, else the unit's result when it settles.
//
// With no mediation listed the service is ready at once, with nothing to
// show, so start-up does not wait for the registry's time-out.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnit.h"
#include "sdk/ads/VeltraAdsConfig.h"
#include "sdk/ads/VeltraAdsEvents.h"
#include "sdk/ads/VeltraMediation.h"
#include "sdk/analytics/VeltraLogBase.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"
#include "sdk/core/MulticastFunc.h"
#include "sdk/core/VeltraService.h"

namespace eng {
class GameObject;
}

namespace Veltra::AdsModule {

class VeltraAds : public VeltraService {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* PlacementMappingKey = "placement_ad_type_mapping";
    static constexpr const char* RemoteFallbackKey = "fallback_ad_ids";
    static constexpr const char* AdmobIdPrefix = "ca-app-pub";
    static constexpr int RemoteFallbackPriorityBase = 100000;
    static constexpr const char* ConsentReadyKey = "ConsentReady";
    // Seconds between Initialize and the start of the mediations.
    static constexpr float MediationStartDelay = 0.5f;

    // The running service; set by Initialize.
    static inline VeltraAds* instance = nullptr;
    static inline const int instanceTeardown = eng::ResetAtTeardown(instance);

    // Editor data.
    bool testAds = false;
    std::vector<std::shared_ptr<VeltraMediation>> mediations;
    VeltraAdsConfig config;

    // An app-open ad is still owed for this start.
    static inline bool needShowAppOpenAds = true;
    static inline const int needShowAppOpenAdsTeardown = eng::ResetAtTeardown(needShowAppOpenAds);
    static inline bool blockOnFocusAds = false;
    static inline const int blockOnFocusAdsTeardown = eng::ResetAtTeardown(blockOnFocusAds);
    // Host conditions: any true answer means no ads; any false refuses a show.
    static inline MulticastFunc<> externalNoAds;
    static inline const int externalNoAdsTeardown = eng::AtTeardown([] { externalNoAds = {}; });
    static inline MulticastFunc<AdPlacement> externConditionShowAds;
    static inline const int externConditionTeardown = eng::AtTeardown([] { externConditionShowAds = {}; });
    // A full-screen ad starts (true) or ends (false).
    static inline eng::Event<bool> OnFullScreenAd;
    static inline const int onFullScreenAdTeardown = eng::AtTeardown([] { OnFullScreenAd.Clear(); });
    // The no-ads flag was written.
    static inline eng::Event<bool> OnNoAdsUpdate;
    static inline const int onNoAdsUpdateTeardown = eng::AtTeardown([] { OnNoAdsUpdate.Clear(); });
    // A full-screen ad of this placement closed.
    static inline eng::Event<AdPlacement> OnAdShowComplete;
    static inline const int onAdShowCompleteTeardown = eng::AtTeardown([] { OnAdShowComplete.Clear(); });

    VeltraAds();
    ~VeltraAds() override;
    // The service an entry of the registry asset describes: "testAds" and
    // "config" (a VeltraAdsConfig record) and "mediations" (entries such as
    // {"type": "Max", ...} and {"type": "Admob", ...}, see MaxMediation::FromJson
    // and AdmobMediation::FromJson); members it does not name keep
    // their new values.
    static std::unique_ptr<VeltraService> FromJson(const eng::Json& fields);

    VeltraServiceType ServiceType() const override { return VeltraServiceType::AdsService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    void Initialize(InitializedCallback onInitialized) override;
    // Leaving and coming back: every return sets the time scale back to 1; a
    // return after a while shows an on-focus ad, one after a very long
    // absence throws the loaded ads away (and loads new ones).
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

    // ---- the mediations' side ----
    virtual void InitializeMediations();
    // Takes a unit from the factory: older units of its mediation sharing an
    // id with a new unit are torn down, the list is re-ordered, the unit's
    // start value of `active` set, and a new unit is requested after its
    // format's delay (lazy units only when the service asks).
    virtual void AddUnit(std::shared_ptr<AdUnit> adUnit, bool newUnit);
    virtual void OnMediationInitialized(VeltraMediation* mediation);
    // The last step of AddUnit for a unit added some other way.
    void RegisterAdUnit(const std::shared_ptr<AdUnit>& adUnit);
    // Whether a mediation of the type was started by this service.
    bool IsMediationStarted(MediationType mediationType) const;

    // Consent to request ads; stored under "ConsentReady".
    static bool ConsentReady();
    static void SetConsentReady(bool value);
    static VeltraAdsConfig* Config() { return instance ? &instance->config : nullptr; }

    // ---- the game's entry points ----
    static bool ShowAd(AdPlacement adPlacement, const std::string& placementLog, Callback callback,
                       std::shared_ptr<VeltraLogBase> log = nullptr);
    static bool ShowInterstitial(Callback callback, std::shared_ptr<VeltraLogShowInterstitial> log = nullptr);
    static bool ShowRewardedAds(Callback callback, std::shared_ptr<VeltraLogVideoRewarded> log = nullptr);
    static bool ShowBanner(Callback callback, const std::string& placement);
    static bool ShowNative(Callback callback, const std::string& placement);
    // Draws a native ad into a given panel (a scene object with a UI image
    // and text): when the gates of placement Native pass, the first ready
    // Admob unit of format NativeAds in the list of the format Native maps
    // to draws into `adObject` and the callback answers whether the ad is on
    // screen. The default map (Native to MREC) holds no such unit, so it
    // answers false. Without a panel it is the plain show above.
    static bool ShowNative(eng::GameObject* adObject, Callback callback, const std::string& placement = {});
    static bool ShowAdsBreak(Callback callback, std::shared_ptr<VeltraLogBase> log = nullptr);
    static bool ShowCollapsibleBanner(Callback callback, const std::string& placement);
    static bool IsAdsReady(AdPlacement placement);
    static bool CanShowAds(AdPlacement placement);
    static void LoadAd(AdPlacement placement);
    static void HideAd(AdPlacement placement);
    // The units of the placement's format are destroyed and gone for the run.
    static void DestroyAd(AdPlacement placement);
    static float GetBannerHeight();
    static std::shared_ptr<AdUnit> GetAdUnit(AdPlacement placement);
    static VeltraMediation* GetMediation(MediationType mediationType);
    // Game clock of the placement's last show; the lowest float when never.
    static float LastTimeShowAds(AdPlacement placement);
    static void SetFullScreenAd(bool show);
    static bool CheckAdPlacement(const AdUnit* adUnit, AdPlacement placement);
    // The stored no-ads flag, or any host condition answering true.
    static bool IsNoAds();
    // Stores the flag, tells OnNoAdsUpdate (on every call), and when set
    // destroys for the run the units of the formats the placements Banner,
    // Native (MREC unless the map says otherwise) and CollapsibleBanner map to.
    static void SetNoAds(bool value);

    // ---- what the service holds ----
    const std::vector<std::shared_ptr<AdUnit>>& Units(AdType adType) const;
    AdType GetAdTypeForPlacement(AdPlacement placement) const;
    bool HasPlacementMap() const { return placementAdTypeMap.has_value(); }
    const std::map<AdPlacement, std::string>& AdShowPlacement() const { return adShowPlacement; }
    // The first ready unit by the placement's preferred mediation (a lazy one
    // always qualifies), else the first ready unit of another; null when none.
    std::shared_ptr<AdUnit> GetReadyUnit(AdType adType, AdPlacement placement);
    // Requests the first lazy unit of the format that never started.
    bool ProgressLazyLoading(AdType adType);
    // Destroys every unit's ad; the lists keep the units, and each one that
    // had started loading is requested again after its format's first
    // delay, so ads go on for the rest of the run.
    void ClearAds();
    VeltraAdsEvents* AdsEvents() { return adsEvents.get(); }
    float LastTimeLostFocus() const { return lastTimeLostFocus; }

    static constexpr const char* InterstitialNativeCountKey = "VeltraAdsInterstitialCount";
    static constexpr const char* RewardedNativeCountKey = "VeltraAdsRewardedCount";
    // The gates a placement passes before a unit is asked to show.
    bool CheckCanShow(AdPlacement placement);

    // The wait before a new unit's first request.
    static float FirstRequestDelay(AdType adType);

private:
    bool ShowRoad(AdPlacement placement, Callback callback, VeltraLogBase* log);
    bool ShowAdmobNativeAd(eng::GameObject* adObject, Callback callback);
    // The caller's callback behind the after-ad chain of its placement.
    Callback WithAfterAdChain(AdPlacement placement, Callback callback);
    void ShowAdsOnFocus();
    void CheckShowAppOpenFallback(const std::string& placementLog, std::function<void()> onComplete);
    void CheckShowNativeFullScreenAfter(const char* countKey, const char* thresholdKey, const char* placementLog,
                                        Callback callback);
    // Requests a unit after its format's first delay while it is still
    // listed (and, when asked, only if its ad is still destroyed then).
    void RequestAfterFirstDelay(const std::shared_ptr<AdUnit>& adUnit, bool onlyWhenDestroyed);
    void RequestAd(const std::shared_ptr<AdUnit>& adUnit);
    void RemoveDuplicateAdIdUnits(std::vector<std::shared_ptr<AdUnit>>& units, const AdUnit* incoming);
    void StartMediation(VeltraMediation* mediation);
    void BecomeReady();
    void BuildPlacementAdTypeMap();
    void SetupRemoteFallbackAds();
    bool PassTimeGap(AdPlacement placement, std::initializer_list<AdPlacement> others) const;
    static bool HasMediation(const VeltraAds& ads, MediationType type);

    bool ready_ = false;
    std::map<AdType, std::vector<std::shared_ptr<AdUnit>>> adUnits;
    std::optional<std::map<AdPlacement, AdType>> placementAdTypeMap;
    bool remoteFallbackSetup = false;
    std::map<AdPlacement, float> lastTimeShowAds;
    std::map<AdPlacement, std::string> adShowPlacement;
    std::unique_ptr<VeltraAdsEvents> adsEvents;
    float lastTimeLostFocus = 0;
    // The mediations started, and those of them that reported.
    std::vector<VeltraMediation*> started_;
    std::set<VeltraMediation*> reported_;
    // Delayed steps check it, so a service gone meanwhile is left alone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    static inline std::optional<bool> consentReady;
    static inline const int consentReadyTeardown = eng::ResetAtTeardown(consentReady);
};

}  // namespace Veltra::AdsModule

/*
 * Decides whether an ad may run, forwards the request to VeltraAds and makes sure the caller's
 * continuation follows. TimeGapInter is the state the ad kinds share: rewarded ads and shown
 * interstitials restart it, and InterstitialWanted measures from it. ShowMREC and HideMREC work as
 * a pair around one popup and swap the normal banner out and back in when the native ad is not
 * used.
 */
#include "game/core/VeltraCorvaneAdsManager.h"

#include <charconv>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/ui/UIControl.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/VeltraFirebase.h"

using Veltra::AdsModule::AdPlacement;
using Veltra::AdsModule::VeltraAds;

namespace {

// Puts special scenes past the start level, unless the remote value is set above 1000.
constexpr int kSpecialLevelValue = 1000;
constexpr int kNeverInterstitialScene = 8;
constexpr int kPrefixLength = 5;  // "Level", "SPCLV", "Decor"

// The number after the scene name's first five characters; none (0) for a
// scene that carries no number, such as the boot scene.
int SceneNumber(const std::string& name) {
    if (name.size() <= kPrefixLength) return 0;
    int n = 0;
    const char* first = name.data() + kPrefixLength;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, n);
    // The whole rest must be a number that fits an int: "Level12" gives 12, while "Level12b" and
    // an overflowing number give 0.
    return error == std::errc{} && end == last ? n : 0;
}

int SecondsSinceGapClock() { return Module::GetTimeTotalSecond(VeltraCorvaneAdsManager::TimeGapInter, Module::NowUtcText()); }

bool UsingMrec() { return GameManager::Instance && GameManager::Instance->usingMREC; }

void AfterOneSecond(VeltraCorvaneAdsManager::Action done) {
    if (GameManager* gm = GameManager::Instance.get()) {
        // Hands the callback over by move, so the return below is needed: the fallback would
        // otherwise get an emptied action.
        gm->DelayAction(std::move(done));
        return;
    }
    // Without the boot object the promise of one call still holds.
    eng::Tween::DelayedCall(1.0f, [done = std::move(done)] {
        if (done) done();
    });
}

}  // namespace

void VeltraCorvaneAdsManager::ShowMREC() {
    // Records the request, not whether an ad appeared.
    popupAdShown = true;
    if (UsingMrec()) {
        VeltraAds::ShowNative({}, "native");
        return;
    }
    // The normal banner gives way first; HideMREC brings it back.
    VeltraAds::HideAd(AdPlacement::Banner);
    VeltraAds::ShowAd(AdPlacement::CollapsibleBanner, "collapsibleBanner", [](bool) {});
}

void VeltraCorvaneAdsManager::HideMREC() {
    popupAdShown = false;
    if (UsingMrec()) {
        VeltraAds::HideAd(AdPlacement::Native);
        return;
    }
    VeltraAds::HideAd(AdPlacement::CollapsibleBanner);
    VeltraAds::ShowBanner({}, "banner");
}

void VeltraCorvaneAdsManager::ShowVideoAds(Action eventDone, Action eventFail,
                                           std::shared_ptr<Veltra::VeltraLogVideoRewarded> log,
                                           Action eventTrackingDone) {
    VeltraAds::ShowRewardedAds(
        [eventDone = std::move(eventDone), eventFail = std::move(eventFail),
         eventTrackingDone = std::move(eventTrackingDone)](bool earned) {
            if (!earned) {
                if (eventFail) eventFail();
                return;
            }
            // Restarted before eventDone, so an interstitial requested from that callback already
            // counts from this ad.
            TimeGapInter = Module::NowUtcText();
            if (eventDone) eventDone();
            if (eventTrackingDone) eventTrackingDone();
        },
        std::move(log));
}

bool VeltraCorvaneAdsManager::InterstitialWanted(const std::string& sceneName) {
    const bool special = sceneName.compare(0, kPrefixLength, "SPCLV") == 0;
    const int n = SceneNumber(sceneName);
    const auto& remote = Veltra::VeltraFirebase::remote;
    const int startLevel = remote.GetRemoteInt("start_level_show_interstitial", 3);
    const int gap = remote.GetRemoteInt("interstitial_time_gap", 30);
    const int since = SecondsSinceGapClock();
    // Reported before the gates are tested, so the figure is updated on refusals too.
    if (UIControl::Instance) UIControl::Instance->SetTextaa(std::to_string(since));
    if (n == kNeverInterstitialScene && !special) return false;
    // With the default start level 3, "Level2" is refused and "Level3" passes; "SPCLV2" counts as
    // 1000 and passes.
    if ((special ? kSpecialLevelValue : n) < startLevel) return false;
    return since >= gap;
}

void VeltraCorvaneAdsManager::ShowInterstitial(Action eventDone, std::shared_ptr<Veltra::VeltraLogShowInterstitial> log) {
    // An unset clock starts at this request, so with the default gap of 30 seconds the request
    // itself is refused.
    if (TimeGapInter.empty()) TimeGapInter = Module::NowUtcText();
    if (!InterstitialWanted(eng::SceneManager::ActiveSceneName())) {
        if (eventDone) eventDone();
        return;
    }
    // The lambda is mutable so that eventDone can be moved out of it.
    VeltraAds::ShowInterstitial(
        [eventDone = std::move(eventDone)](bool shown) mutable {
            // A failed ad leaves the clock alone, so it does not delay the next attempt.
            if (shown) TimeGapInter = Module::NowUtcText();
            AfterOneSecond(std::move(eventDone));
        },
        std::move(log));
}

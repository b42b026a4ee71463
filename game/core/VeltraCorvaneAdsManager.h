#pragma once
// The game's door to the ads service: the popup ad, rewarded ads and
// interstitials pass here, and the game's own gates (the level gate, the
// time gap since the last ad, the rule for the scene numbered 8) are
// applied before a request reaches the SDK.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Teardown.h"

namespace Veltra {
class VeltraLogShowInterstitial;
class VeltraLogVideoRewarded;
}  // namespace Veltra

class VeltraCorvaneAdsManager {
public:
    using Action = std::function<void()>;

    // The gap clock: the UTC date text of the last interstitial or completed
    // rewarded ad (the boot time at start). Not saved.
    static inline std::string TimeGapInter;
    static inline const int timeGapInterTeardown = eng::ResetAtTeardown(TimeGapInter);

    // The popup ad: the native ad when the boot object uses it, else a
    // collapsible banner in place of the normal banner.
    static void ShowMREC();
    static void HideMREC();
    // The popup ad was last shown rather than hidden.
    static bool PopupAdShown() { return popupAdShown; }

    // A rewarded ad. Earned: the gap clock restarts, then eventDone and
    // eventTrackingDone run, in that order. Declined or failed: eventFail.
    // Each runs only when given.
    static void ShowVideoAds(Action eventDone, Action eventFail, std::shared_ptr<Veltra::VeltraLogVideoRewarded> log,
                             Action eventTrackingDone = {});

    // A gated interstitial. eventDone runs exactly once: at once when no ad
    // is wanted, else 1 s (real time) after the ad closed or failed. A shown
    // ad restarts the gap clock.
    static void ShowInterstitial(Action eventDone, std::shared_ptr<Veltra::VeltraLogShowInterstitial> log);

    // Whether the gates let an interstitial through on the scene `sceneName`
    // now: not on a non-special scene numbered 8, a level value (1000 for a
    // special scene, else its number; 0 for a scene without one) of at least
    // the remote "start_level_show_interstitial", and at least the remote
    // "interstitial_time_gap" seconds since the gap clock.
    static bool InterstitialWanted(const std::string& sceneName);

    // Does nothing; the game controller calls it on its first frame.
    static void SetFalseAutoCheckInternet() {}

private:
    static inline bool popupAdShown = false;
    static inline const int popupAdShownTeardown = eng::ResetAtTeardown(popupAdShown);
};

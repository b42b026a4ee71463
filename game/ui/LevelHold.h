#pragma once
// The one rule for LevelManager::PendingGame (countdown and level input
// held) shared by the HUD and the popups: whoever holds the level sets it,
// and a release clears it only when nothing else still holds the level, so
// closing one popup or ending one ad never frees play under another popup
// that is still showing or an ad that is still up, nor revives a level that
// has already been won or lost.
//
// Rewarded ads asked for here are counted while they show. Tests may put a
// scripted answer in place of the ads facade (requester).
#include <functional>
#include <memory>

#include "engine/core/Teardown.h"

class Dialog;

namespace Veltra {
class VeltraLogVideoRewarded;
}

class LevelHold {
public:
    using Action = std::function<void()>;
    // Answers one rewarded request: true when the reward was earned.
    using Answer = std::function<void(bool earned)>;
    using Requester = std::function<void(std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, Answer answer)>;

    static void Hold();
    // Clears PendingGame unless the level is still held by something other
    // than `closing`: a showing popup, a rewarded ad asked for here that has
    // not answered yet, or the level no longer being played.
    static void Release(const Dialog* closing = nullptr);
    static bool HeldByOther(const Dialog* closing = nullptr);

    // A rewarded ad through the ads facade (or the requester): earned runs
    // eventDone then eventTrackingDone, otherwise eventFail; the ad counts
    // as showing until it answers.
    static void ShowVideoAds(Action eventDone, Action eventFail, std::shared_ptr<Veltra::VeltraLogVideoRewarded> log,
                             Action eventTrackingDone = {});
    static int AdsShowing() { return adsShowing; }

    // Follows the ads facade's full-screen ads (app-open, interstitial,
    // rewarded): while one covers the screen the level is held, and its end
    // lets the level go unless something else still holds it. Once a run.
    static void FollowFullScreenAds();
    static bool FullScreenAdShowing() { return fullScreenAd; }

    static inline Requester requester;
    static inline const int requesterTeardown = eng::AtTeardown([] { requester = nullptr; });

private:
    static inline int adsShowing = 0;
    static inline const int adsShowingTeardown = eng::ResetAtTeardown(adsShowing);
    static inline bool fullScreenAd = false;
    static inline const int fullScreenAdTeardown = eng::ResetAtTeardown(fullScreenAd);
    static inline bool following = false;
    static inline const int followingTeardown = eng::ResetAtTeardown(following);
};

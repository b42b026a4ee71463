/*
 * Measures one ad at a time from clock readings kept between calls. A show clears the previous
 * figures, clicks and trips out of the app add to them, and the dismissal works out the result, so
 * the show has to be reported first.
 */
#include "sdk/analytics/AdDurationTracker.h"

#include <cmath>

#include "engine/core/Teardown.h"
#include "engine/platform/Clock.h"

namespace Veltra {

AdDurationTracker& AdDurationTracker::Instance() {
    static AdDurationTracker tracker;
    static const int teardown = eng::AtTeardown([] { tracker.Reset(); });
    (void)teardown;
    return tracker;
}

void AdDurationTracker::OnAdShowedFullScreenContent() {
    leaveDuration = 0;
    numberOfClicks = 0;
    adShowedTime = eng::Clock::LocalNow();
    adDismissedTime.reset();
    adClickedTime.reset();
    adBounceBackTime.reset();
    userLeaveTime.reset();
    userReturnTime.reset();
}

void AdDurationTracker::OnUserClickedAd() {
    ++numberOfClicks;
    // The first click's time is kept, rounded up: 2.1 seconds after the show is stored as 3. Later
    // clicks only raise the count, unless the stored time is 0.
    if (adClickedTime && *adClickedTime > 0) return;
    if (!adShowedTime) return;
    adClickedTime = static_cast<int>(std::ceil((eng::Clock::LocalNow() - *adShowedTime).TotalSeconds()));
}

void AdDurationTracker::OnUserLeavesApp() { userLeaveTime = eng::Clock::LocalNow(); }

void AdDurationTracker::OnUserReturnsToApp() {
    if (!userLeaveTime) return;
    userReturnTime = eng::Clock::LocalNow();
    const double span = (*userReturnTime - *userLeaveTime).TotalSeconds();
    leaveDuration += span;
    // Stays of 4.7 and then 2.5 seconds add up to 7.2 in leaveDuration, while this holds just the
    // last one, cut to 2.
    adBounceBackTime = static_cast<int>(span);
}

AdDurationTracker::AdMetrics AdDurationTracker::OnAdDismissedFullScreenContent() {
    if (!adShowedTime) return AdMetrics(0, 0, std::nullopt, std::nullopt);
    adDismissedTime = eng::Clock::LocalNow();
    // An ad up for 30 seconds with 7.5 spent outside gives 22.5, which is reported as 22.
    const double duration = (*adDismissedTime - *adShowedTime).TotalSeconds() - leaveDuration;
    // Halves go to the even neighbour.
    const int rounded = static_cast<int>(std::nearbyint(duration));
    return AdMetrics(rounded, numberOfClicks, adClickedTime, adBounceBackTime);
}

}  // namespace Veltra

#pragma once
// Measures one full-screen ad from its show to its dismissal: time on
// screen less the time spent outside the app, clicks, seconds to the first
// click and the length of the last stay outside the app. Times are read from
// the local wall clock. One tracker serves the whole app.
#include <optional>

#include "engine/platform/DateTime.h"

namespace Veltra {

class AdDurationTracker {
public:
    struct AdMetrics {
        AdMetrics(int adDuration, int adClickCount, std::optional<int> adClickTime, std::optional<int> adBounceBackTime)
            : AdDuration(adDuration),
              AdClickCount(adClickCount),
              AdClickTime(adClickTime),
              AdBounceBackTime(adBounceBackTime) {}
        int AdDuration;
        int AdClickCount;
        std::optional<int> AdClickTime;
        std::optional<int> AdBounceBackTime;
    };

    static AdDurationTracker& Instance();

    void OnAdShowedFullScreenContent();
    void OnUserClickedAd();
    void OnUserLeavesApp();
    void OnUserReturnsToApp();
    // The record of the ad, or zeros when no show was recorded.
    AdMetrics OnAdDismissedFullScreenContent();

    // A fresh tracker (tests).
    void Reset() { *this = AdDurationTracker(); }

private:
    double leaveDuration = 0;
    int numberOfClicks = 0;
    std::optional<eng::DateTime> adShowedTime;
    std::optional<eng::DateTime> adDismissedTime;
    std::optional<int> adClickedTime;
    std::optional<int> adBounceBackTime;
    std::optional<eng::DateTime> userLeaveTime;
    std::optional<eng::DateTime> userReturnTime;
};

}  // namespace Veltra

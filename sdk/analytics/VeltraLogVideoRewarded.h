#pragma once
// "video_rewarded": head; "placement"; "item_type" and "item_id" when not
// empty; "location", "screen". Built by the game and kept by the ads service,
// which posts it on the ad's events. Each one sent raises the stored count of
// rewarded views and sets the user property "rwd_count" to it.
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

class VeltraLogVideoRewarded : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogVideoRewarded, "video_rewarded")

    static constexpr const char* RewardedCountKey = "VELTRA_RWD_COUNT";

    std::string placement;
    std::string item_type;
    std::string item_id;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra

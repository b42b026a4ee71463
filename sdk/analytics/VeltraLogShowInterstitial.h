#pragma once
// "show_interstitial": head; "placement", "location", "screen", all text,
// always. Built by the game and posted by the ads service when the ad starts.
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

class VeltraLogShowInterstitial : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogShowInterstitial, "show_interstitial")

    std::string placement;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra

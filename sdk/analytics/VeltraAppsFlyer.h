#pragma once
// The attribution service. In this build it only takes the in-app events
// that other modules hand to it, in order, and keeps them for the run (the
// attribution stand-in and the module's start come later).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/VeltraService.h"

namespace Veltra {

class VeltraAppsFlyer : public VeltraService {
public:
    using EventValues = std::map<std::string, std::string>;
    struct SentEvent {
        std::string eventName;
        EventValues eventValues;
        bool operator==(const SentEvent&) const = default;
    };

    VeltraServiceType ServiceType() const override { return VeltraServiceType::AppsFlyerService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }

    // An in-app event, handed over at once: no readiness test, no queue.
    static void SendEvent(std::string_view eventName, const EventValues& eventValues);
    static void SendEvent(std::string_view eventName);

    // One ad impression's revenue for the attribution service's ad-revenue
    // call: the monetization network, the mediation network's code, the
    // currency, the revenue and the extra values.
    struct AdRevenue {
        std::string monetizationNetwork;
        int mediationNetwork = 0;
        std::string currencyIso4217Code;
        double eventRevenue = 0;
        EventValues additionalParameters;
        bool operator==(const AdRevenue&) const = default;
    };
    static void LogAdRevenue(const AdRevenue& adRevenue);
    static const std::vector<AdRevenue>& AdRevenues();

    // The events handed over so far in this run, oldest first.
    static const std::vector<SentEvent>& SentEvents();
    static void ClearSentEventsForTesting();

private:
    bool ready_ = false;
};

}  // namespace Veltra

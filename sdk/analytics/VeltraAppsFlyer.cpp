#include "sdk/analytics/VeltraAppsFlyer.h"

#include "engine/core/Teardown.h"

namespace Veltra {

namespace {
std::vector<VeltraAppsFlyer::SentEvent>& Sent() {
    static std::vector<VeltraAppsFlyer::SentEvent> sent;
    static const int teardown = eng::AtTeardown([] { sent.clear(); });
    (void)teardown;
    return sent;
}
std::vector<VeltraAppsFlyer::AdRevenue>& Revenues() {
    static std::vector<VeltraAppsFlyer::AdRevenue> revenues;
    static const int teardown = eng::AtTeardown([] { revenues.clear(); });
    (void)teardown;
    return revenues;
}
}  // namespace

void VeltraAppsFlyer::LogAdRevenue(const AdRevenue& adRevenue) { Revenues().push_back(adRevenue); }

const std::vector<VeltraAppsFlyer::AdRevenue>& VeltraAppsFlyer::AdRevenues() { return Revenues(); }

void VeltraAppsFlyer::SendEvent(std::string_view eventName, const EventValues& eventValues) {
    Sent().push_back({std::string(eventName), eventValues});
}

void VeltraAppsFlyer::SendEvent(std::string_view eventName) { SendEvent(eventName, {}); }

const std::vector<VeltraAppsFlyer::SentEvent>& VeltraAppsFlyer::SentEvents() { return Sent(); }

void VeltraAppsFlyer::ClearSentEventsForTesting() {
    Sent().clear();
    Revenues().clear();
}

}  // namespace Veltra

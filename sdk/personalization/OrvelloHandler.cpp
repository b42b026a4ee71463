/*
 * Attaches a handler to one analytics wrapper at a time and takes its log events and user
 * properties. Events with an empty key or an auto-tracked name are dropped, and the others go no
 * further either.
 */
#include "sdk/personalization/OrvelloHandler.h"

#include "sdk/analytics/VeltraFirebaseAnalytic.h"

namespace Veltra {

const std::set<std::string, std::less<>>& OrvelloHandler::k_AutoTrackedEvents() {
    static const std::set<std::string, std::less<>> events{"session_start", "first_open", "app_focus_start",
                                                           "app_focus_end"};
    return events;
}

void OrvelloHandler::Initialize(VeltraFirebaseAnalytic& analytic) {
    // Detaching first keeps a repeated call from overwriting live tokens below, which would leave
    // the old subscriptions impossible to remove.
    Dispose();
    firebaseAnalytic = &analytic;
    logToken_ = analytic.OnLogEvent.Subscribe([this](const EventLogData& data) { HandleLogEvent(&data); });
    propertyToken_ = analytic.OnSetUserProperty.Subscribe(
        [this](const std::string& property, const std::string& value) { HandleSetUserProperty(property, value); });
}

void OrvelloHandler::Dispose() {
    // The pointer doubles as the attached flag, so a second call does nothing. While it is set,
    // the wrapper must still exist, because both unsubscriptions go through it.
    if (!firebaseAnalytic) return;
    firebaseAnalytic->OnLogEvent.Unsubscribe(logToken_);
    firebaseAnalytic->OnSetUserProperty.Unsubscribe(propertyToken_);
    firebaseAnalytic = nullptr;
}

void OrvelloHandler::HandleLogEvent(const EventLogData* logData) {
    if (!logData || logData->key.empty() || k_AutoTrackedEvents().contains(logData->key)) return;
    // The parameters are where forwarding would start; there is no transport.
    [[maybe_unused]] const auto& parameters = logData->parameters;
}

void OrvelloHandler::HandleSetUserProperty(const std::string&, const std::string&) {}

}  // namespace Veltra

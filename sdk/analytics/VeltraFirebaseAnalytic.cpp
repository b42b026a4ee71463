/*
 * Sends events and user properties to the analytics service and tells listeners what was sent. The
 * LogEvent overloads end in Send; Send and SetUserProperty both ask Available first, so neither
 * the service nor the listeners hear of a call made while DependencyStatusAvailable is false.
 * Initialize enables collection, opens the tracker's FirebaseReady gate and logs the opening
 * events. The crash calls do not pass through the availability test.
 */
#include "sdk/analytics/VeltraFirebaseAnalytic.h"

#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/settings/UserData.h"
#include "services/analytics/Analytics.h"

namespace Veltra {

// ---- EventLogData -------------------------------------------------------------

EventLogData::EventLogData(std::string key, std::string paramKey, std::string paramValue)
    : key(std::move(key)), parameters(TextMap{{std::move(paramKey), std::move(paramValue)}}) {}

EventLogData::EventLogData(std::string eventName, std::span<const LogParameter> list) : key(std::move(eventName)) {
    WithParameters(list);
}

// Replaces the earlier parameters rather than adding to them.
EventLogData& EventLogData::WithParameters(std::span<const LogParameter> list) {
    parameters = ToTextMap(list);
    return *this;
}

// ---- VeltraFirebaseAnalytic ---------------------------------------------------

bool VeltraFirebaseAnalytic::Available(std::string_view what) const {
    if (!DependencyStatusAvailable)
        VeltraDebugger::LogWarning(VeltraDebugType::Firebase,
                                   "Analytics not available; dropped " + std::string(what));
    return DependencyStatusAvailable;
}

void VeltraFirebaseAnalytic::Send(std::string_view eventName, std::span<const LogParameter> list, bool hasList) {
    if (!Available(eventName)) return;
    std::vector<svc::AnalyticsParameter> params;
    params.reserve(list.size());
    for (const auto& p : list) params.push_back(p.Param());
    svc::AnalyticsInstance().LogEvent(eventName, params);
    // Listeners are told after the service has been called, and the text copy is built only when
    // there are some.
    if (OnLogEvent.HasListeners()) {
        EventLogData data{std::string(eventName)};
        // An empty list and no list look the same to the service but differ here: without a list
        // the data keeps its initial parameters.
        if (hasList) data.WithParameters(list);
        OnLogEvent.Invoke(data);
    }
}

void VeltraFirebaseAnalytic::Initialize() {
    svc::AnalyticsInstance().SetAnalyticsCollectionEnabled(true);
    VeltraAnalyticTracker::FirebaseReady = true;
    LogEvent(EventNameEnum::app_loading);
    // The mark is stored whether or not Send dropped the event, so DependencyStatusAvailable must
    // be true before this runs, or the first-open event is lost for this install.
    if (eng::PlayerPrefs::GetInt(kFirstOpenKey, 0) == 0) {
        LogEvent(ToString(FireBaseDefaultEvent::my_first_open));
        eng::PlayerPrefs::SetInt(kFirstOpenKey, 1);
    }
}

void VeltraFirebaseAnalytic::LogEvent(std::string_view eventName, const std::vector<LogParameter>& parameters) {
    Send(eventName, parameters, true);
}

void VeltraFirebaseAnalytic::LogEvent(std::string_view eventName, const LogParameter& logParameter) {
    // The span points at the caller's parameter without copying it, which works because Send
    // converts it before returning.
    Send(eventName, std::span<const LogParameter>(&logParameter, 1), true);
}

void VeltraFirebaseAnalytic::LogEvent(std::string_view eventName, std::string_view paramName, int paramValue) {
    LogEvent(eventName, LogParameter(paramName, static_cast<int32_t>(paramValue), 0));
}

void VeltraFirebaseAnalytic::LogEvent(std::string_view eventName, std::string_view paramName, float paramValue) {
    LogEvent(eventName, LogParameter(paramName, paramValue, 0));
}

void VeltraFirebaseAnalytic::LogEvent(EventNameEnum eventName, const std::vector<LogParameter>& parameters) {
    Send(ToString(eventName), parameters, true);
}

void VeltraFirebaseAnalytic::LogEvent(EventNameEnum eventName) { Send(ToString(eventName), {}, false); }

void VeltraFirebaseAnalytic::LogEvent(std::string_view eventName) { Send(eventName, {}, false); }

void VeltraFirebaseAnalytic::SetUserProperty(std::string_view property, std::string_view value) {
    if (!Available(property)) return;
    svc::AnalyticsInstance().SetUserProperty(property, value);
    OnSetUserProperty.Invoke(std::string(property), std::string(value));
}

void VeltraFirebaseAnalytic::SetScreenView(std::string_view screenName, std::string_view screenClass) {
    LogEvent(EventNameEnum::screen_view, {LogParameter(ParameterEnum::screen_name, screenName, 0),
                                          LogParameter(ParameterEnum::screen_class, screenClass, 0)});
}

void VeltraFirebaseAnalytic::SetUserLevel(int level, std::string_view mode) {
    // The stored level and mode change even while analytics drops the property. The level goes out
    // as a user property; the mode is stored alone.
    UserData::SetLevel(level, mode);
    UserData::SetMode(mode);
    SetUserProperty(ToString(UserPropertyName::level), std::to_string(level));
}

void VeltraFirebaseAnalytic::LogCrash(std::string_view mess) { svc::CrashReporting::Log(mess); }

void VeltraFirebaseAnalytic::LogCrashException(const std::exception& mess) {
    // The text of what() is passed on without the exception's type, so the message has to identify
    // the failure by itself.
    svc::CrashReporting::LogException(mess.what());
}

}  // namespace Veltra

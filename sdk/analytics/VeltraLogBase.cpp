/*
 * Decides whether an event is sent now or waits, and builds the list that is sent. Until the
 * tracker's ready flag is set, Post hands a shared event, or a copy of an unshared one, to the
 * queue. Once it is set, Post joins the event's own parameters, the connection type and the
 * extended parameters, and gives that one list to analytics, to attribution if asked, and to the
 * listeners. The head classes supply the opening level, phase and mode entries.
 */
#include "sdk/analytics/VeltraLogBase.h"

#include <array>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "sdk/core/EnumNames.h"
#include "sdk/settings/UserData.h"

namespace Veltra {

std::string ToString(network_connect_type type) {
    using namespace std::string_view_literals;
    // Indexed by the enum's value, so the order must follow the enum: wifi is 1 and finds "wifi".
    // A new member needs its name at the matching place.
    static constexpr std::array kNames = {"none"sv, "wifi"sv, "mobile"sv, "other"sv};
    return EnumName(kNames, static_cast<int32_t>(type));
}

network_connect_type CurrentConnectType() {
    switch (eng::Platform::InternetReachability()) {
        case eng::NetworkReachability::NotReachable: return network_connect_type::none;
        case eng::NetworkReachability::ViaCarrier: return network_connect_type::mobile;
        case eng::NetworkReachability::ViaLAN: return network_connect_type::wifi;
    }
    // Reached only for a reachability value that none of the cases names.
    return network_connect_type::other;
}

// ---- VeltraLogBase ------------------------------------------------------------

void VeltraLogBase::Post(bool logAf) {
    if (!VeltraAnalyticTracker::FirebaseReady) {
        if (OnLog.HasListeners())
            OnLog.Invoke("firebase_not_ready",
                         {LogParameter("message", "Firebase not ready : VeltraAnalyticTracker.FirebaseReady, push to queued", 0)});
        // The argument would be lost once this call returns, so the choice travels with the event.
        // It is set before cloning so that the copy has it too.
        PostAf = logAf;
        // The object itself waits when its poster shares it.
        if (std::shared_ptr<VeltraLogBase> self = weak_from_this().lock()) {
            // No copy is made here, so a field the poster changes before the flush changes what is
            // sent.
            VeltraTrackingHelper::Enqueue(std::move(self));
            return;
        }
        std::shared_ptr<VeltraLogBase> copy = Clone();
        // Null is tested first, because the type comparison dereferences the copy.
        if (!copy || typeid(*copy) != typeid(*this)) {
            // A subclass without its own Clone would be queued as its base.
            eng::Log::Error(std::string("VeltraLogBase: ") + typeid(*this).name() +
                            " does not copy itself; the event " + EventName() + " is not queued");
            return;
        }
        VeltraTrackingHelper::Enqueue(std::move(copy));
        return;
    }

    std::vector<LogParameter> list = GetParameters();
    list.emplace_back("network_connect_type", ToString(CurrentConnectType()), 0);
    // Added last, which matters for repeated names. With an own "level" of "5" and an extended one
    // of "9", the analytics list holds both, while the attribution text keeps "5".
    if (_extra) list.insert(list.end(), _extra->begin(), _extra->end());
    const std::string name = EventName();
    VeltraFirebase::analytic.LogEvent(name, list);
    if (logAf) LogAf(list);
    if (OnLog.HasListeners()) OnLog.Invoke(name, list);
}

void VeltraLogBase::LogAf(const std::vector<LogParameter>& listParameters) {
    VeltraAppsFlyer::SendEvent(EventName(), ToTextMap(listParameters));
}

VeltraLogBase& VeltraLogBase::AddExtendedParameter(std::string_view name, std::string_view value) {
    return AddExtendedParameter(LogParameter(name, value, 0));
}

VeltraLogBase& VeltraLogBase::AddExtendedParameter(LogParameter parameter) {
    // The list is created on first use, and again after SetExtendedParameters was given nullopt.
    if (!_extra) _extra.emplace();
    _extra->push_back(std::move(parameter));
    return *this;
}

VeltraLogBase& VeltraLogBase::SetExtendedParameters(std::optional<std::vector<LogParameter>> extra) {
    // Replaces whatever was added before; nullopt drops it all.
    _extra = std::move(extra);
    return *this;
}

// ---- heads --------------------------------------------------------------------

VeltraLogBasic::VeltraLogBasic() : level(UserData::GetLevel()) {}

std::vector<LogParameter> VeltraLogBasic::BaseLogs() {
    std::vector<LogParameter> list;
    // Sent as text, so level 12 goes as "12", while phase stays a number.
    list.emplace_back(ParameterEnum::level, std::to_string(level), 0);
    // Phase 0 is a real phase and is sent; any negative value, the default included, is left out.
    if (phase >= 0) list.emplace_back(ParameterEnum::phase, phase, 0);
    return list;
}

VeltraLogBasicMode::VeltraLogBasicMode() : mode(UserData::GetMode()) {}

std::vector<LogParameter> VeltraLogBasicMode::BaseLogs() {
    // Extends the level head, so the order is level, phase if set, mode if set.
    std::vector<LogParameter> list = VeltraLogBasic::BaseLogs();
    if (!mode.empty()) list.emplace_back(ParameterEnum::mode, mode, 0);
    return list;
}

}  // namespace Veltra

/*
 * Brings up analytics, remote configuration and push messages, then flushes the events that were
 * queued too early. Initialize starts two separate paths: WaitRemoteConfig, which leads to the
 * ready report, and the dependency check, whose answer starts the parts and then WaitToLog.
 * Because the ready report does not wait for the dependency answer itself, a late answer cannot
 * hold it back beyond the timeout.
 */
#include "sdk/analytics/VeltraFirebase.h"

#include <utility>

#include "engine/core/Time.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/settings/UserData.h"
#include "services/analytics/Analytics.h"

namespace Veltra {

// Made in this order: remote configuration, push messages, analytics.
VeltraFirebaseRemoteConfig VeltraFirebase::remote;
VeltraFirebaseMessage VeltraFirebase::message;
VeltraFirebaseAnalytic VeltraFirebase::analytic;

namespace {
constexpr float kRemoteWaitSeconds = 5.0f;
constexpr float kReadyDelaySeconds = 0.1f;
constexpr float kFlushIntervalSeconds = 5.0f;
constexpr int kFlushTries = 5;
}  // namespace

VeltraFirebase::~VeltraFirebase() {
    *alive_ = false;
    if (instance == this) instance = nullptr;
}

void VeltraFirebase::BeginInitialize(InitializedCallback onInitialized) {
    instance = this;
    // Cleared before the wait begins, since a true left by an earlier start would end the wait at
    // its first test.
    FirebaseRemoteReady = false;
    VeltraService::Initialize(std::move(onInitialized));
}

void VeltraFirebase::Initialize(InitializedCallback onInitialized) {
    BeginInitialize(std::move(onInitialized));
    if (!config) config = VeltraFirebaseConfig::Load();
    StartCoroutine(WaitRemoteConfig());
    // The callback may outlive the service. A failed lock means the flag went with its owner, and
    // a false flag means the destructor has begun; the service is touched only after both tests.
    std::weak_ptr<bool> alive = alive_;
    svc::DependencyCheckInstance().CheckAndFixDependenciesAsync([this, alive](svc::DependencyStatus status) {
        auto living = alive.lock();
        if (living && *living) OnDependencyAnswer(status);
    });
}

void VeltraFirebase::OnDependencyAnswer(svc::DependencyStatus status) {
    dependencyStatus = status;
    if (status == svc::DependencyStatus::Available) {
        // Set before InitializeFirebase, whose first step logs events that analytics would
        // otherwise drop.
        analytic.DependencyStatusAvailable = true;
        InitializeFirebase();
    } else {
        analytic.DependencyStatusAvailable = false;
        VeltraDebugger::LogError(VeltraDebugType::Firebase,
                                 "Could not resolve all dependencies: " + std::string(svc::ToString(status)));
    }
    StartCoroutine(WaitToLog());
}

void VeltraFirebase::InitializeFirebase() {
    analytic.Initialize();
    remote.Initialize(*this);
    // Must be set before GetIdAsync, which returns without a request while it is null.
    installations = &svc::InstallationsInstance();
    GetIdAsync();
    GetAnalyticsInstanceIdAsync();
    message.Initialize();
}

void VeltraFirebase::GetIdAsync() {
    if (!installations) return;
    // The callback captures nothing and uses statics alone, so it needs no alive_ test.
    installations->GetIdAsync([](svc::TaskOutcome outcome, const std::string& id) {
        if (!LogTaskCompletion(outcome, "GetIdAsync")) return;
        UserData::FirebaseInstanceId.SetValue(id);
        analytic.SetUserProperty(ToString(ParameterEnum::fb_instance_id), id);
    });
}

void VeltraFirebase::GetAnalyticsInstanceIdAsync() {
    svc::AnalyticsInstance().GetAnalyticsInstanceIdAsync([](svc::TaskOutcome outcome, const std::string& id) {
        if (!LogTaskCompletion(outcome, "GetAnalyticsInstanceIdAsync")) return;
        UserData::AnalyticsInstanceId.SetValue(id);
    });
}

bool VeltraFirebase::LogTaskCompletion(svc::TaskOutcome outcome, std::string_view operation) {
    switch (outcome) {
        case svc::TaskOutcome::Completed: return true;
        case svc::TaskOutcome::Cancelled:
            VeltraDebugger::LogError(VeltraDebugType::Firebase, std::string(operation) + " canceled.");
            return false;
        case svc::TaskOutcome::Faulted:
            VeltraDebugger::LogError(VeltraDebugType::Firebase, std::string(operation) + " encountered an error.");
            return false;
    }
    return false;
}

eng::Routine VeltraFirebase::WaitRemoteConfig() {
    float t = 0;
    // At time scale 0 the count stands still, and then only FirebaseRemoteReady can end the loop.
    while (!FirebaseRemoteReady && t < kRemoteWaitSeconds) {
        t += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    co_await eng::WaitForSeconds(kReadyDelaySeconds);
    // Arrival and timeout both end here, so being ready does not mean that remote configuration
    // has arrived; FirebaseRemoteReady tells the two apart.
    SetReady(true);
    OnInitialized.Invoke(this);
}

eng::Routine VeltraFirebase::WaitToLog() {
    for (int i = 0;;) {
        co_await eng::WaitForSeconds(kFlushIntervalSeconds);
        if (VeltraTrackingHelper::TryToPostQueues()) co_return;
        // The count rises after a failed try, so the fifth failure, about 25 s after the routine
        // began, ends it.
        if (++i >= kFlushTries) co_return;
    }
}

void VeltraFirebase::OnApplicationPause(bool pause) {
    VeltraService::OnApplicationPause(pause);
    remote.OnApplicationPause(pause);
}

void VeltraFirebase::SetCustomUserId(std::string_view customUserId) {
    svc::AnalyticsInstance().SetUserId(customUserId);
    svc::CrashReporting::SetUserId(customUserId);
}

// The pointer is borrowed from the service's shared configuration, so do not keep it past the
// service.
const VeltraFirebaseConfig* VeltraFirebase::GetConfig() { return instance ? instance->config.get() : nullptr; }

std::vector<LogParameter> VeltraFirebase::GetAdmobParameter(int, std::vector<LogParameter> input, AdTypeLog) {
    return input;
}

// Also runs at teardown. Listeners are cleared so that those of a finished run are not called in
// the next. The instance pointer is left to the destructor, and the tracker's FirebaseReady has
// its own reset.
void VeltraFirebase::ResetForTesting() {
    FirebaseRemoteReady = false;
    dependencyStatus = svc::DependencyStatus::UnavailableOther;
    installations = nullptr;
    analytic.DependencyStatusAvailable = false;
    analytic.OnLogEvent.Clear();
    analytic.OnSetUserProperty.Clear();
    message.ResetForTesting();
    remote.ResetForTesting();
}

}  // namespace Veltra

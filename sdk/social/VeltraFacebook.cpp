/*
 * Takes the social SDK through start, log-in and log-out and passes the outcomes to the service's
 * callbacks. Initialize either starts the SDK and continues in InitCallback, or reports the start
 * at once when the SDK is already up. Log-in ends in AuthCallback; log-out is followed by a
 * routine that polls the SDK before it tells anyone.
 */
#include "sdk/social/VeltraFacebook.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace Veltra {

std::unique_ptr<VeltraService> VeltraFacebook::FromJson(const eng::Json& fields) {
    auto service = std::make_unique<VeltraFacebook>();
    if (auto it = fields.find("login"); it != fields.end()) eng::jsonrec::Take(*it, service->login);
    return service;
}

// The polling routine uses this object's callbacks when it resumes, so it must not outlive them.
VeltraFacebook::~VeltraFacebook() { StopCoroutine(logoutRoutine_); }

void VeltraFacebook::Initialize(InitializedCallback onInitialized) {
    VeltraService::Initialize(std::move(onInitialized));
    auto& sdk = svc::FacebookSdkInstance();
    if (!sdk.IsInitialized()) {
        // The lambda holds only a weak pointer. The flag dies with the service, lock() then gives
        // null, and `this` is not touched.
        std::weak_ptr<bool> alive = alive_;
        sdk.Init(
            [this, alive] {
                if (alive.lock()) InitCallback();
            },
            &VeltraFacebook::OnHideUnity);
        return;
    }
    ReportStarted();
    if (login) CheckPlayFab();
}

void VeltraFacebook::ReportStarted() {
    svc::FacebookSdkInstance().ActivateApp();
    // Set before the event, so a listener that asks Ready() already gets true.
    SetReady(true);
    OnInitialized.Invoke(this);
}

void VeltraFacebook::InitCallback() {
    if (svc::FacebookSdkInstance().IsInitialized()) {
        ReportStarted();
        CheckPlayFab();
        return;
    }
    // A failed start still answers, with an empty token, but the service is not marked ready.
    if (loggedReadyCallback) loggedReadyCallback("");
}

void VeltraFacebook::OnHideUnity(bool isGameShown) { eng::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void VeltraFacebook::CheckPlayFab() {
    auto& sdk = svc::FacebookSdkInstance();
    const std::string token = sdk.IsLoggedIn() ? sdk.CurrentAccessToken() : std::string();
    if (loggedReadyCallback) loggedReadyCallback(token);
}

void VeltraFacebook::LoginWithFacebook() {
    std::weak_ptr<bool> alive = alive_;
    svc::FacebookSdkInstance().LogInWithReadPermissions({kReadPermission},
                                                        [this, alive](const svc::FacebookLoginResult& result) {
                                                            if (alive.lock()) AuthCallback(result);
                                                        });
}

void VeltraFacebook::AuthCallback(const svc::FacebookLoginResult& result) {
    auto& sdk = svc::FacebookSdkInstance();
    // A cancelled log-in leaves nobody logged in: nothing to tell.
    if (!sdk.IsLoggedIn()) return;
    if (loggedEvent) loggedEvent(true);
    // Stored after loggedEvent and before onLoggingCallback, so only the latter finds the new
    // result in LastResult.
    _result = result;
    if (onLoggingCallback) onLoggingCallback(sdk.CurrentAccessToken());
}

void VeltraFacebook::LogOut() {
    auto& sdk = svc::FacebookSdkInstance();
    if (!sdk.IsLoggedIn()) return;
    sdk.LogOut();
    // While the SDK still reports a log-in, a second LogOut gets this far; stopping the earlier
    // poll keeps loggedOutCallback from being called twice.
    StopCoroutine(logoutRoutine_);
    logoutRoutine_ = StartCoroutine(CheckForSuccussfulLogout());
}

eng::Routine VeltraFacebook::CheckForSuccussfulLogout() {
    while (svc::FacebookSdkInstance().IsLoggedIn()) co_await eng::WaitForSeconds(0.1f);
    if (loggedEvent) loggedEvent(false);
    if (loggedOutCallback) loggedOutCallback();
}

}  // namespace Veltra

#pragma once
// The social-login service. It starts the social SDK, reports the app's
// activation to it, stops game time while the social SDK covers the game,
// and offers log-in with the basic public profile and log-out. Results go
// to whoever sets the four callbacks; each is called only when set.
//
// Access tokens are credentials: they go to the callbacks and nowhere else,
// never to the console.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraService.h"
#include "services/social/FacebookSdk.h"

namespace Veltra {

class VeltraFacebook : public VeltraService {
public:
    static constexpr const char* kReadPermission = "public_profile";

    // When true, a start that finds the social SDK already started also
    // reports the current token.
    bool login = false;
    std::function<void(const std::string&)> loggedReadyCallback;
    std::function<void(const std::string&)> onLoggingCallback;
    std::function<void()> loggedOutCallback;
    std::function<void(bool)> loggedEvent;

    // The service of a registry entry ("login").
    static std::unique_ptr<VeltraService> FromJson(const eng::Json& fields);

    ~VeltraFacebook() override;

    VeltraServiceType ServiceType() const override { return VeltraServiceType::FacebookService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    void Initialize(InitializedCallback onInitialized) override;

    void InitCallback();
    // The social SDK covers (false) or uncovers (true) the game.
    static void OnHideUnity(bool isGameShown);
    // Tells loggedReadyCallback the current token, or "".
    void CheckPlayFab();
    void LoginWithFacebook();
    void AuthCallback(const svc::FacebookLoginResult& result);
    void LogOut();
    // Polls every 0.1 s until the social SDK reports nobody logged in.
    eng::Routine CheckForSuccussfulLogout();

    // The result of the last successful log-in.
    const std::optional<svc::FacebookLoginResult>& LastResult() const { return _result; }

private:
    void ReportStarted();

    bool ready_ = false;
    std::optional<svc::FacebookLoginResult> _result;
    eng::RoutineHandle logoutRoutine_;
    // The social SDK's continuations check it, so a service gone in the
    // meantime is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Veltra

#pragma once
// The social SDK as the SDK sees it: IFacebookSdk through the injectable
// FacebookSdkInstance(); FacebookSdk is the stand-in that answers by default.
//
// The stand-in never opens a network. Its start, log-in and log-out finish
// on the main thread after the latency of its settings (real engine
// seconds), never inside the call; a log-in takes no input on the desktop
// and ends as the settings say. Tests set the settings in code and cover or
// uncover the game with ShowOverlay, which calls the hide callback handed to
// Init. Access tokens are kept for tests to read and never printed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs once the start has finished (started or not);
    // `onHideUnity` is told whether the game is shown whenever the SDK's own
    // screen covers or uncovers it.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token's text; "" when nobody is logged in.
    virtual std::string CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
};

IFacebookSdk& FacebookSdkInstance();
void SetFacebookSdkInstance(std::shared_ptr<IFacebookSdk> instance);

struct FacebookSettings {
    bool initSucceeds = true;
    double initLatency = 0.2;
    // What the player does with the log-in: log in, or cancel.
    bool loginSucceeds = true;
    double loginLatency = 0.5;
    // Seconds from a log-out request until the SDK reports nobody logged in.
    double logoutLatency = 0.25;
    std::string accessToken = "desktop-social-access-token";
};

class FacebookSdk {
public:
    static void SetSettings(std::optional<FacebookSettings> settings);
    static const FacebookSettings& Settings();

    // "init", "activate", "login", "logout", in order.
    static const std::vector<std::string>& Calls();
    // The permissions of the last log-in request.
    static const std::vector<std::string>& Permissions();
    // Starts the SDK at once, as a previous start in this run would have.
    static void MarkInitialized();
    // Logs a user in at once.
    static void MarkLoggedIn();
    // Calls the hide callback (nothing before Init).
    static void ShowOverlay(bool isGameShown);
    static void ClearRecords();
};

}  // namespace svc

#pragma once
// Push messages: one persistent disable flag, the token and message handlers
// (subscribed at start unless the flag was set then), and the two chains
// that turn push messages on or off, joining or leaving the topic "game".
//
// Tokens are handled by role only: the app asks the service to drop its
// token and issue a new one, and never stores, shows or sends the token.
#include <cstddef>
#include <optional>
#include <string_view>

#include "sdk/settings/PlayerPrefInt.h"
#include "services/analytics/Messaging.h"

namespace Veltra {

class VeltraFirebaseMessage {
public:
    static constexpr const char* DefaultTopic = "game";
    static constexpr const char* kDisableKey = "DisableNotify";

    // Called once, by the analytics service start-up when its dependencies
    // proved usable: unless the flag is set, subscribes the handlers and
    // turns on the export of delivery metrics.
    void Initialize();

    bool IsNotificationDisable();
    // Clear the flag, then delete the token, get a token and join "game",
    // each step once the one before has ended, succeeded or not.
    void EnableNotifications();
    // The same chain with the flag set, leaving "game" at the end.
    void DisableNotification();

    // With the flag set a token starts the turning-off chain, except a token
    // that arrives while a chain runs or that a chain of ours asked for:
    // those would otherwise restart the chain without end.
    void OnTokenReceived(const svc::TokenReceivedEventArgs& token);
    // Left to the service's own display.
    void OnMessageReceived(const svc::MessageReceivedEventArgs& message);

    // A new run's state (tests).
    void ResetForTesting();

private:
    void RunChain(bool enable);

    PlayerPrefInt disableNoti{kDisableKey, 0};
    bool subscribed_ = false;
    int chainsRunning_ = 0;
    // A hash of the last token a chain of ours was issued, never the token.
    std::optional<size_t> ownTokenHash_;
};

}  // namespace Veltra

/*
 * Keeps the push registration in step with a stored disable flag. Turning messages on or off
 * writes the flag, then runs an asynchronous chain: delete the token, get another, join or leave
 * the topic. A token event that finds the flag set starts the turning-off chain, and the count of
 * running chains and the hash of the last issued token keep that from repeating itself.
 */
#include "sdk/analytics/VeltraFirebaseMessage.h"

#include <functional>
#include <string>

#include "sdk/core/VeltraDebugger.h"

namespace Veltra {

void VeltraFirebaseMessage::Initialize() {
    if (IsNotificationDisable()) return;
    // Guards against double subscription: a second call only sets the metrics export again. The
    // handlers capture this object, so it must outlive them.
    if (!subscribed_) {
        subscribed_ = true;
        svc::MessagingInstance().TokenReceived().Subscribe([this](const svc::TokenReceivedEventArgs& e) { OnTokenReceived(e); });
        svc::MessagingInstance().MessageReceived().Subscribe(
            [this](const svc::MessageReceivedEventArgs& e) { OnMessageReceived(e); });
    }
    svc::MessagingInstance().SetDeliveryMetricsExportEnabled(true);
}

bool VeltraFirebaseMessage::IsNotificationDisable() { return disableNoti.BoolValue(); }

void VeltraFirebaseMessage::EnableNotifications() { RunChain(true); }

void VeltraFirebaseMessage::DisableNotification() { RunChain(false); }

void VeltraFirebaseMessage::RunChain(bool enable) {
    // Stored before the first request, because OnTokenReceived may run during the chain and reads
    // the flag.
    disableNoti.SetBoolValue(!enable);
    // A count, not a bool, as chains can overlap: with two running, the end of one leaves 1 and
    // token events are still ignored.
    ++chainsRunning_;
    svc::MessagingInstance().DeleteTokenAsync([this, enable](svc::TaskOutcome deleted) {
        VeltraDebugger::Log(VeltraDebugType::Firebase, "DeleteToken " + std::string(svc::ToString(deleted)));
        svc::MessagingInstance().GetTokenAsync([this, enable](svc::TaskOutcome got, const std::string& token) {
            VeltraDebugger::Log(VeltraDebugType::Firebase, "GetToken " + std::string(svc::ToString(got)));
            // A failed request keeps the earlier hash, and the chain goes on to the topic step
            // either way.
            if (got == svc::TaskOutcome::Completed) ownTokenHash_ = std::hash<std::string>{}(token);
            auto last = [this, enable](svc::TaskOutcome topic) {
                VeltraDebugger::Log(VeltraDebugType::Firebase, std::string(enable ? "Subscribe " : "Unsubscribe ") +
                                                                   std::string(svc::ToString(topic)));
                --chainsRunning_;
            };
            if (enable)
                svc::MessagingInstance().SubscribeAsync(DefaultTopic, last);
            else
                svc::MessagingInstance().UnsubscribeAsync(DefaultTopic, last);
        });
    });
}

void VeltraFirebaseMessage::OnTokenReceived(const svc::TokenReceivedEventArgs& token) {
    VeltraDebugger::Log(VeltraDebugType::Firebase, "Received a registration token");
    if (!IsNotificationDisable()) return;
    if (chainsRunning_ > 0) return;
    // Covers our own token being announced late, after the chain has ended and the count is back
    // to 0.
    if (ownTokenHash_ && *ownTokenHash_ == std::hash<std::string>{}(token.Token)) return;
    DisableNotification();
}

void VeltraFirebaseMessage::OnMessageReceived(const svc::MessageReceivedEventArgs& message) {
    VeltraDebugger::Log(VeltraDebugType::Firebase, "Received a new message from: " + message.Message.From);
}

void VeltraFirebaseMessage::ResetForTesting() {
    disableNoti = PlayerPrefInt(kDisableKey, 0);
    subscribed_ = false;
    chainsRunning_ = 0;
    ownTokenHash_.reset();
}

}  // namespace Veltra

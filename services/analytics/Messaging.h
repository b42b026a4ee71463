#pragma once
// The stand-in push-messaging service: registration tokens, incoming
// messages, topics and the delivery-metrics export switch.
//
// Every request is answered on the main thread with the outcome scripted for
// its kind (completed when none is scripted). A completed request does its
// work: delete drops the current token, get issues one when there is none
// (and tells the token subscribers, after answering), subscribe and
// unsubscribe join and leave the topic. A failed one changes nothing.
//
// The journal lists, in order, "request <what>" when a request is made and
// "answer <what> <outcome>" when it is answered, <what> being delete_token,
// get_token, subscribe <topic> or unsubscribe <topic>. Tokens themselves are
// never written anywhere.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

struct TokenReceivedEventArgs {
    std::string Token;
};

struct PushMessage {
    std::string From;
    std::string MessageId;
    std::string NotificationTitle;
    std::string NotificationBody;
    std::map<std::string, std::string> Data;
};

struct MessageReceivedEventArgs {
    PushMessage Message;
};

class IMessaging {
public:
    virtual ~IMessaging() = default;

    // Raised on the main thread.
    virtual eng::Event<const TokenReceivedEventArgs&>& TokenReceived() = 0;
    virtual eng::Event<const MessageReceivedEventArgs&>& MessageReceived() = 0;

    virtual void SetDeliveryMetricsExportEnabled(bool enabled) = 0;
    virtual void DeleteTokenAsync(std::function<void(TaskOutcome)> done) = 0;
    virtual void GetTokenAsync(std::function<void(TaskOutcome, const std::string& token)> done) = 0;
    virtual void SubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) = 0;
    virtual void UnsubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in below.
IMessaging& MessagingInstance();
// Null goes back to the stand-in.
void SetMessagingInstance(std::shared_ptr<IMessaging> instance);

// The stand-in, the default instance; its state is static, so a test
// scripts and reads it without holding the instance.
class Messaging {
public:
    enum class Request { DeleteToken, GetToken, Subscribe, Unsubscribe };

    // Raised on the main thread.
    static inline eng::Event<const TokenReceivedEventArgs&> TokenReceived;
    static inline eng::Event<const MessageReceivedEventArgs&> MessageReceived;

    static void SetDeliveryMetricsExportEnabled(bool enabled);
    static bool DeliveryMetricsExportEnabled();

    static void DeleteTokenAsync(std::function<void(TaskOutcome)> done);
    static void GetTokenAsync(std::function<void(TaskOutcome, const std::string& token)> done);
    static void SubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done);
    static void UnsubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done);

    // ---- the service's side (tests) ----
    static OutcomeScript& Outcomes(Request request);
    // Issues a fresh token and tells the subscribers at the next drain.
    static void DeliverToken();
    // Hands a message to the subscribers at the next drain.
    static void DeliverMessage(PushMessage message);

    static const std::vector<std::string>& Journal();
    static bool HasToken();
    static bool IsSubscribed(std::string_view topic);
    static std::vector<std::string> Topics();

    // A new life of the app (also at every runtime reset): no subscribers,
    // token, topics, scripts or journal; the export switch off.
    static void ClearRecords();
};

}  // namespace svc

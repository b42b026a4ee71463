#include "services/analytics/Messaging.h"

#include <memory>
#include <set>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/platform/Random.h"
#include "services/InjectedInstance.h"

namespace svc {

namespace {

struct State {
    bool metricsExport = false;
    std::string token;
    // The transparent comparison lets IsSubscribed() look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> topics;
    std::map<Messaging::Request, OutcomeScript> outcomes;
    std::vector<std::string> journal;
};

State& S() {
    static State state;
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { Messaging::ClearRecords(); });
    (void)resetHook;
    return state;
}

// The draw is bounded by the 64 symbols, which leaves out the array's terminating zero.
std::string NewToken() {
    static eng::RandomSource random;
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string token;
    for (int i = 0; i < 64; ++i) token.push_back(kAlphabet[random.Next(64)]);
    return token;
}

// Issues a token and tells the subscribers, on the main thread.
void IssueToken() {
    // Replaces a token that is already there, unlike GetTokenAsync(), which keeps it.
    S().token = NewToken();
    Messaging::TokenReceived.Invoke(TokenReceivedEventArgs{S().token});
}

// Journals the request and answers it with its scripted outcome; `work`
// runs first when the request completes.
void Answer(Messaging::Request kind, std::string what, std::function<void()> work,
            std::function<void(TaskOutcome)> done) {
    S().journal.push_back("request " + what);
    // Drawn at the request, so scripted outcomes match the order of requests, not of answers.
    const TaskOutcome outcome = Messaging::Outcomes(kind).Next();
    DeliverOnMainThread([what = std::move(what), outcome, work = std::move(work), done = std::move(done)] {
        // The work and the journal line come before the callback, so `done` sees the finished
        // state and its own answer in the journal.
        if (outcome == TaskOutcome::Completed && work) work();
        S().journal.push_back("answer " + what + " " + std::string(ToString(outcome)));
        if (done) done(outcome);
    });
}

}  // namespace

void Messaging::SetDeliveryMetricsExportEnabled(bool enabled) { S().metricsExport = enabled; }

bool Messaging::DeliveryMetricsExportEnabled() { return S().metricsExport; }

void Messaging::DeleteTokenAsync(std::function<void(TaskOutcome)> done) {
    Answer(Request::DeleteToken, "delete_token", [] { S().token.clear(); }, std::move(done));
}

void Messaging::GetTokenAsync(std::function<void(TaskOutcome, const std::string&)> done) {
    // The work and the callback are separate functions; this shared flag lets the first tell the
    // second that a token was made.
    auto issued = std::make_shared<bool>(false);
    Answer(
        Request::GetToken, "get_token",
        [issued] {
            // With two requests in a row and no token, the first answer issues one; the second
            // returns the same token and announces nothing.
            if (S().token.empty()) {
                S().token = NewToken();
                *issued = true;
            }
        },
        [done = std::move(done), issued](TaskOutcome outcome) {
            if (done) done(outcome, outcome == TaskOutcome::Completed ? S().token : std::string());
            // A newly issued token is also announced, as a refresh would be.
            if (*issued) TokenReceived.Invoke(TokenReceivedEventArgs{S().token});
        });
}

void Messaging::SubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) {
    // Copied because the caller's view may be gone when the answer runs.
    std::string name(topic);
    Answer(Request::Subscribe, "subscribe " + name, [name] { S().topics.insert(name); }, std::move(done));
}

void Messaging::UnsubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) {
    std::string name(topic);
    // Leaving a topic that was never joined changes nothing, yet the request still completes.
    Answer(Request::Unsubscribe, "unsubscribe " + name, [name] { S().topics.erase(name); }, std::move(done));
}

// Creates the script on first use, with nothing queued and Completed as fallback. The reference
// holds until ClearRecords().
OutcomeScript& Messaging::Outcomes(Request request) { return S().outcomes[request]; }

void Messaging::DeliverToken() { DeliverOnMainThread(IssueToken); }

void Messaging::DeliverMessage(PushMessage message) {
    DeliverOnMainThread([message = std::move(message)] { MessageReceived.Invoke(MessageReceivedEventArgs{message}); });
}

const std::vector<std::string>& Messaging::Journal() { return S().journal; }

bool Messaging::HasToken() { return !S().token.empty(); }

bool Messaging::IsSubscribed(std::string_view topic) { return S().topics.contains(topic); }

// Topics come out sorted, not in the order they were joined.
std::vector<std::string> Messaging::Topics() { return {S().topics.begin(), S().topics.end()}; }

// The events live outside State, so they need clearing on their own.
void Messaging::ClearRecords() {
    S() = State{};
    TokenReceived.Clear();
    MessageReceived.Clear();
}

namespace {

class StandInMessaging final : public IMessaging {
public:
    eng::Event<const TokenReceivedEventArgs&>& TokenReceived() override { return Messaging::TokenReceived; }
    eng::Event<const MessageReceivedEventArgs&>& MessageReceived() override { return Messaging::MessageReceived; }
    void SetDeliveryMetricsExportEnabled(bool enabled) override { Messaging::SetDeliveryMetricsExportEnabled(enabled); }
    void DeleteTokenAsync(std::function<void(TaskOutcome)> done) override {
        Messaging::DeleteTokenAsync(std::move(done));
    }
    void GetTokenAsync(std::function<void(TaskOutcome, const std::string&)> done) override {
        Messaging::GetTokenAsync(std::move(done));
    }
    void SubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) override {
        Messaging::SubscribeAsync(topic, std::move(done));
    }
    void UnsubscribeAsync(std::string_view topic, std::function<void(TaskOutcome)> done) override {
        Messaging::UnsubscribeAsync(topic, std::move(done));
    }
};

}  // namespace

// Looked up at each call, so a newly set instance serves from the next call on.
IMessaging& MessagingInstance() {
    static StandInMessaging standIn;
    auto& injected = InjectedInstance<IMessaging>();
    return injected ? *injected : standIn;
}

void SetMessagingInstance(std::shared_ptr<IMessaging> instance) { InjectedInstance<IMessaging>() = std::move(instance); }

}  // namespace svc

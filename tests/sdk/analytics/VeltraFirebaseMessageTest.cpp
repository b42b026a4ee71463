#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebaseMessage.h"

using namespace Veltra;
using svc::Messaging;
using svc::TaskOutcome;
using Lines = std::vector<std::string>;

namespace {

class PushMessages : public Testing::AnalyticsRun {
protected:
    // Frames until no request is waiting, at most a few.
    void Settle() { rt.StepFrames(8); }
    // Keeps the journal lines that begin with "request ", in their order, and leaves out the
    // answers, so one expected list fits chains whose steps succeed and chains whose steps fail.
    static Lines Requests() {
        Lines out;
        for (const auto& l : Messaging::Journal())
            if (l.rfind("request ", 0) == 0) out.push_back(l);
        return out;
    }

    VeltraFirebaseMessage message;
};

const Lines kTurnOn{"request delete_token", "request get_token", "request subscribe game"};
const Lines kTurnOff{"request delete_token", "request get_token", "request unsubscribe game"};

TEST_F(PushMessages, AFreshInstallSubscribesBothHandlersTurnsOnMetricsAndJoinsNoTopic) {
    message.Initialize();
    EXPECT_TRUE(Messaging::DeliveryMetricsExportEnabled());
    EXPECT_EQ(Messaging::TokenReceived.ListenerCount(), 1u);
    EXPECT_EQ(Messaging::MessageReceived.ListenerCount(), 1u);
    Messaging::DeliverToken();
    Messaging::DeliverMessage({.From = "server"});
    Settle();
    EXPECT_TRUE(Messaging::Journal().empty());  // flag clear: a token asks for nothing
    EXPECT_TRUE(Messaging::Topics().empty());
    EXPECT_FALSE(message.IsNotificationDisable());
}

TEST_F(PushMessages, AFlagStoredByAnEarlierRunSubscribesNothingAndEnablingJoinsWithoutHandlers) {
    eng::PlayerPrefs::SetInt("DisableNotify", 1);
    message.Initialize();
    EXPECT_FALSE(Messaging::DeliveryMetricsExportEnabled());
    EXPECT_FALSE(Messaging::TokenReceived.HasListeners());
    message.EnableNotifications();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DisableNotify", -1), 0);
    Settle();
    EXPECT_TRUE(Messaging::IsSubscribed("game"));
    EXPECT_FALSE(Messaging::TokenReceived.HasListeners());  // not before the next run
}

TEST_F(PushMessages, EachChainStepStartsOnlyWhenTheOneBeforeHasEnded) {
    message.EnableNotifications();
    // No frame has been stepped yet, so the first request stands alone. A chain that made its
    // requests together would show three lines here.
    EXPECT_EQ(Messaging::Journal(), Lines{"request delete_token"});
    Settle();
    EXPECT_EQ(Messaging::Journal(),
              (Lines{"request delete_token", "answer delete_token completed", "request get_token",
                     "answer get_token completed", "request subscribe game", "answer subscribe game completed"}));
}

TEST_F(PushMessages, EnablingWhileTheFlagIsClearStoresNothingButRunsTheWholeChain) {
    message.EnableNotifications();
    Settle();
    // With the flag already clear nothing is written, not even a 0; enabling after a stored 1 does
    // leave a 0.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("DisableNotify"));
    EXPECT_EQ(Requests(), kTurnOn);
}

TEST_F(PushMessages, DisablingStoresTheFlagAndLeavesTheTopic) {
    message.EnableNotifications();
    Settle();
    message.DisableNotification();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DisableNotify", 0), 1);
    EXPECT_TRUE(message.IsNotificationDisable());
    Settle();
    EXPECT_FALSE(Messaging::IsSubscribed("game"));
}

// A failed request does not stop its chain: the next one is made all the same.
struct FailingStep {
    const char* label;
    Messaging::Request request;
    TaskOutcome outcome;
    bool joined;  // the topic is joined at the end
};

void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.label; }

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second testing::Test base.
class PushChainWithAFailingStep : public PushMessages, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(PushChainWithAFailingStep, GoesOnToTheEnd) {
    const FailingStep& c = GetParam();
    // Queued before the chain starts, because EnableNotifications makes the first request before
    // it returns.
    Messaging::Outcomes(c.request).Push(c.outcome);
    message.EnableNotifications();
    Settle();
    EXPECT_EQ(Requests(), kTurnOn);
    EXPECT_EQ(Messaging::IsSubscribed("game"), c.joined);
    EXPECT_FALSE(message.IsNotificationDisable());
}

// A failed token request still ends with the topic joined, since the subscribe request follows
// anyway. Only a failure of the subscribe request itself leaves it unjoined.
INSTANTIATE_TEST_SUITE_P(
    Steps, PushChainWithAFailingStep,
    ::testing::Values(FailingStep{"DeleteFaults", Messaging::Request::DeleteToken, TaskOutcome::Faulted, true},
                      FailingStep{"DeleteCancelled", Messaging::Request::DeleteToken, TaskOutcome::Cancelled, true},
                      FailingStep{"GetFaults", Messaging::Request::GetToken, TaskOutcome::Faulted, true},
                      FailingStep{"JoinFaults", Messaging::Request::Subscribe, TaskOutcome::Faulted, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PushMessages, EveryFailingStepOfTheTurningOffChainStillLeavesTheFlagSet) {
    Messaging::Outcomes(Messaging::Request::DeleteToken).Push(TaskOutcome::Faulted);
    Messaging::Outcomes(Messaging::Request::GetToken).Push(TaskOutcome::Faulted);
    Messaging::Outcomes(Messaging::Request::Unsubscribe).Push(TaskOutcome::Faulted);
    message.DisableNotification();
    Settle();
    EXPECT_EQ(Requests(), kTurnOff);
    EXPECT_TRUE(message.IsNotificationDisable());
}

TEST_F(PushMessages, WithTheFlagSetDuringTheRunEachDeliveredTokenTurnsOffOnceMore) {
    // Initialize must come before DisableNotification. With the flag already stored it would
    // subscribe no token handler, and the tokens delivered below would start nothing.
    message.Initialize();
    message.DisableNotification();
    Settle();
    EXPECT_EQ(Requests(), kTurnOff);

    Messaging::DeliverToken();
    Settle();
    Lines twice = kTurnOff;
    twice.insert(twice.end(), kTurnOff.begin(), kTurnOff.end());
    // The token that the chain's own request issues does not start a third.
    EXPECT_EQ(Requests(), twice);

    Messaging::DeliverToken();
    Settle();
    // Three requests from DisableNotification and three for each of the two delivered tokens make
    // 9.
    EXPECT_EQ(Requests().size(), 9u);
}

TEST_F(PushMessages, ATokenDeliveredWhileAChainRunsStartsNoOther) {
    message.Initialize();
    message.DisableNotification();
    Messaging::DeliverToken();  // arrives at the same drain as the first answer
    Settle();
    // Six requests would mean that the token had started a second chain beside the running one.
    EXPECT_EQ(Requests(), kTurnOff);
}

}  // namespace

/*
 * Checks a messaging service whose requests are answered on a later frame and whose outcomes can
 * be scripted by kind of request. Requests change the token and the topics when they complete, and
 * leave them alone when they fail. Tokens and messages can also be delivered from the service
 * side, reaching subscribers through events at the next frame. State and subscribers are static,
 * and the fixture's fresh runtime gives each test a new life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/Messaging.h"
#include "support/TestRuntime.h"

using svc::Messaging;
using svc::TaskOutcome;
using Lines = std::vector<std::string>;

namespace {

class MessagingTest : public ::testing::Test {
protected:
    eng::test::TestRuntime rt;  // a fresh life of the service
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
};

TEST_F(MessagingTest, CompletedRequestsDoTheirWorkAndAnswerOnALaterFrame) {
    // Subscribed before the first request, since the announcement comes with the answer that
    // creates the token.
    Messaging::TokenReceived.Subscribe([this](const svc::TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });
    std::string got;
    Messaging::GetTokenAsync([&](TaskOutcome o, const std::string& token) {
        EXPECT_EQ(o, TaskOutcome::Completed);
        got = token;
    });
    EXPECT_TRUE(got.empty());
    rt.StepFrame();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(tokens, Lines{got});  // a new token is also announced
    EXPECT_TRUE(Messaging::HasToken());

    Messaging::GetTokenAsync([&](TaskOutcome, const std::string& token) { EXPECT_EQ(token, got); });
    // An empty callback is allowed: the work is done without anyone being told.
    Messaging::SubscribeAsync("game", {});
    rt.StepFrame();
    EXPECT_EQ(tokens.size(), 1u);  // the same token is not announced again
    EXPECT_TRUE(Messaging::IsSubscribed("game"));

    // Both requests take back what the first half set up, and neither shows an effect until the
    // frame is stepped.
    Messaging::DeleteTokenAsync({});
    Messaging::UnsubscribeAsync("game", {});
    rt.StepFrame();
    EXPECT_FALSE(Messaging::HasToken());
    EXPECT_EQ(Messaging::Topics(), Lines{});
}

TEST_F(MessagingTest, AFailedRequestChangesNothingAndIsJournaledWithItsOutcome) {
    // Each kind of request has its own queue, so the pushes need not follow the order of the calls
    // below.
    Messaging::Outcomes(Messaging::Request::Subscribe).Push(TaskOutcome::Faulted);
    Messaging::Outcomes(Messaging::Request::GetToken).Push(TaskOutcome::Cancelled);
    std::vector<TaskOutcome> outcomes;
    Messaging::SubscribeAsync("game", [&](TaskOutcome o) { outcomes.push_back(o); });
    Messaging::GetTokenAsync([&](TaskOutcome o, const std::string& token) {
        outcomes.push_back(o);
        // A cancelled token request still calls back, with an empty token.
        EXPECT_EQ(token, "");
    });
    rt.StepFrame();
    EXPECT_EQ(outcomes, (std::vector{TaskOutcome::Faulted, TaskOutcome::Cancelled}));
    EXPECT_FALSE(Messaging::IsSubscribed("game"));
    EXPECT_FALSE(Messaging::HasToken());
    // Both requests come before both answers because nothing is answered inside the calls. Answers
    // keep the order of the requests.
    EXPECT_EQ(Messaging::Journal(), (Lines{"request subscribe game", "request get_token",
                                           "answer subscribe game faulted", "answer get_token cancelled"}));
}

TEST_F(MessagingTest, TheServiceSideDeliversTokensAndMessagesOnTheMainThread) {
    Messaging::TokenReceived.Subscribe([this](const svc::TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });
    Messaging::MessageReceived.Subscribe(
        [this](const svc::MessageReceivedEventArgs& e) { messages.push_back(e.Message.MessageId); });
    // A delivery is queued like an answer, so subscribers hear nothing until the next frame.
    Messaging::DeliverToken();
    Messaging::DeliverMessage({.From = "server", .MessageId = "m1"});
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(messages.empty());
    rt.StepFrame();
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_EQ(messages, Lines{"m1"});
    // Unlike GetTokenAsync, which returns the existing token, a delivery replaces it.
    Messaging::DeliverToken();
    rt.StepFrame();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);  // a refresh issues a fresh token
}

TEST_F(MessagingTest, ANewLifeForgetsSubscribersTokenTopicsAndScripts) {
    Messaging::TokenReceived.Subscribe([this](const svc::TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });
    Messaging::SetDeliveryMetricsExportEnabled(true);
    Messaging::SubscribeAsync("game", {});
    // No delete request follows, so this outcome stays queued and the clear has something to
    // remove.
    Messaging::Outcomes(Messaging::Request::DeleteToken).Push(TaskOutcome::Faulted);
    rt.StepFrame();
    Messaging::ClearRecords();
    EXPECT_FALSE(Messaging::DeliveryMetricsExportEnabled());
    EXPECT_FALSE(Messaging::IsSubscribed("game"));
    EXPECT_TRUE(Messaging::Journal().empty());
    EXPECT_EQ(Messaging::Outcomes(Messaging::Request::DeleteToken).Pending(), 0u);
    // The delivery finds no subscriber, because the clear dropped the one added at the start of
    // the test.
    Messaging::DeliverToken();
    rt.StepFrame();
    EXPECT_TRUE(tokens.empty());
}

}  // namespace

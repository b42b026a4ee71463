#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/store/InAppReview.h"
#include "support/TestRuntime.h"

using svc::InAppReview;
using svc::TaskOutcome;
using Lines = std::vector<std::string>;

namespace {

class InAppReviewTest : public ::testing::Test {
protected:
    // Declared before the store reference, so the runtime is up when the instance is fetched.
    eng::test::TestRuntime rt;  // a fresh life of the service
    svc::IReviewManager& store = svc::ReviewManagerInstance();
};

TEST_F(InAppReviewTest, ARequestAndALaunchAnswerOnALaterFrameWithAFreshInfoEachTime) {
    std::optional<svc::ReviewInfo> first, second;
    // A starting text that is not empty, so an empty one later proves that the callback wrote it.
    std::string error = "unset";
    store.RequestReviewFlow([&](std::optional<svc::ReviewInfo> info, const std::string& e) {
        first = info;
        error = e;
    });
    EXPECT_FALSE(first) << "never inside the call";
    rt.StepFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(error, "");
    store.RequestReviewFlow([&](std::optional<svc::ReviewInfo> info, const std::string&) { second = info; });
    rt.StepFrame();
    ASSERT_TRUE(second);
    EXPECT_NE(first->id, second->id);

    std::optional<std::string> launched;
    store.LaunchReviewFlow(*first, [&](const std::string& e) { launched = e; });
    EXPECT_FALSE(launched);
    rt.StepFrame();
    EXPECT_EQ(launched, std::optional<std::string>(""));
    EXPECT_EQ(InAppReview::SheetsShown(), 1);
}

TEST_F(InAppReviewTest, ScriptedFailuresGiveNoInfoAnErrorAndNoSheetAndAreJournaled) {
    // Outcomes are queued per kind of request, so the two calls below do not take each other's.
    InAppReview::Outcomes(InAppReview::Request::RequestFlow).Push(TaskOutcome::Faulted);
    InAppReview::Outcomes(InAppReview::Request::LaunchFlow).Push(TaskOutcome::Cancelled);
    // Starts filled, so finding it empty shows that the callback ran and passed nothing.
    std::optional<svc::ReviewInfo> info{svc::ReviewInfo{99}};
    std::string requestError, launchError;
    store.RequestReviewFlow([&](std::optional<svc::ReviewInfo> i, const std::string& e) {
        info = i;
        requestError = e;
    });
    store.LaunchReviewFlow(svc::ReviewInfo{7}, [&](const std::string& e) { launchError = e; });
    rt.StepFrame();
    EXPECT_FALSE(info);
    EXPECT_EQ(requestError, "faulted");
    EXPECT_EQ(launchError, "cancelled");
    EXPECT_EQ(InAppReview::SheetsShown(), 0);
    // Both calls are journaled before either answer, as the answers wait for the frame.
    EXPECT_EQ(InAppReview::Journal(), (Lines{"request_flow", "launch_flow 7", "answer request_flow faulted",
                                             "answer launch_flow cancelled"}));
}

TEST_F(InAppReviewTest, AnAnswerDueWhenTheRecordsAreClearedIsDropped) {
    bool answered = false;
    store.RequestReviewFlow([&](std::optional<svc::ReviewInfo>, const std::string&) { answered = true; });
    InAppReview::ClearRecords();
    // Two frames, one more than an answer needs in the other tests.
    rt.StepFrames(2);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(InAppReview::Journal().empty());
}

}  // namespace

#pragma once
// The store's in-app review service as the game sees it: IReviewManager
// through the injectable ReviewManagerInstance(); InAppReview is the
// stand-in that answers by default.
//
// A review is two steps: requesting the review flow gives a review info
// (or an error), and launching the flow with that info shows the store's
// own rating sheet and reports when it has finished (or an error). Each
// answer comes on the main thread, never inside the call. A review info
// serves one launch.
//
// The stand-in shows nothing: a request and a launch end as the outcomes a
// test scripts for their kind (completed when none is scripted), and the
// journal lists "request_flow", "launch_flow <id>" and the answers
// "answer request_flow <outcome>" / "answer launch_flow <outcome>" in order.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/ServiceTask.h"

namespace svc {

struct ReviewInfo {
    int id = 0;
};

// An empty error is a success.
using ReviewRequestDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
using ReviewLaunchDone = std::function<void(const std::string& error)>;

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual void RequestReviewFlow(ReviewRequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, ReviewLaunchDone done) = 0;
};

IReviewManager& ReviewManagerInstance();
// Null goes back to the stand-in.
void SetReviewManagerInstance(std::shared_ptr<IReviewManager> instance);

class InAppReview {
public:
    enum class Request { RequestFlow, LaunchFlow };

    // The outcomes of the next requests of that kind.
    static OutcomeScript& Outcomes(Request request);
    static const std::vector<std::string>& Journal();
    // Launches that completed, that is rating sheets the player saw.
    static int SheetsShown();
    static void ClearRecords();
};

}  // namespace svc

/*
 * Plays the store's review service from scripted outcomes and keeps a journal of what was asked
 * and answered. A request takes its outcome from the script at once, while the journal's answer
 * line, the new id or the sheet count, and the caller's callback follow later on the main thread
 * through Answer. All of it shares one State, which ClearRecords empties, also in the engine's
 * Reset phase.
 */
#include "services/store/InAppReview.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "services/InjectedInstance.h"

namespace svc {

namespace {

struct State {
    OutcomeScript request, launch;
    std::vector<std::string> journal;
    int sheets = 0;
    int nextId = 1;
    int generation = 0;
};

State& S() {
    static State state;
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { InAppReview::ClearRecords(); });
    (void)resetHook;
    return state;
}

std::string ErrorOf(TaskOutcome outcome) {
    return outcome == TaskOutcome::Completed ? std::string() : std::string(ToString(outcome));
}

// Runs `fn` on the main thread unless the records were cleared since.
void Answer(std::function<void()> fn) {
    // Captured at the request, so an answer that outlives ClearRecords changes neither the new
    // journal nor the counts.
    const int generation = S().generation;
    DeliverOnMainThread([generation, fn = std::move(fn)] {
        if (S().generation == generation) fn();
    });
}

class StandInReviewManager final : public IReviewManager {
public:
    void RequestReviewFlow(ReviewRequestDone done) override {
        S().journal.push_back("request_flow");
        // Taken now rather than in the answer, so scripted outcomes are matched to requests in the
        // order they're made.
        const TaskOutcome outcome = S().request.Next();
        Answer([outcome, done = std::move(done)] {
            S().journal.push_back("answer request_flow " + std::string(ToString(outcome)));
            std::optional<ReviewInfo> info;
            // Only a completed request uses up an id: after a failure, the first success still
            // gets 1.
            if (outcome == TaskOutcome::Completed) info = ReviewInfo{S().nextId++};
            if (done) done(info, ErrorOf(outcome));
        });
    }
    void LaunchReviewFlow(const ReviewInfo& info, ReviewLaunchDone done) override {
        S().journal.push_back("launch_flow " + std::to_string(info.id));
        const TaskOutcome outcome = S().launch.Next();
        Answer([outcome, done = std::move(done)] {
            S().journal.push_back("answer launch_flow " + std::string(ToString(outcome)));
            if (outcome == TaskOutcome::Completed) ++S().sheets;
            if (done) done(ErrorOf(outcome));
        });
    }
};

}  // namespace

OutcomeScript& InAppReview::Outcomes(Request request) {
    return request == Request::RequestFlow ? S().request : S().launch;
}
const std::vector<std::string>& InAppReview::Journal() { return S().journal; }
int InAppReview::SheetsShown() { return S().sheets; }

// Scripted outcomes go too, and ids start at 1 again. The generation must carry on from its old
// value, or pending answers could pass the check in Answer.
void InAppReview::ClearRecords() {
    State& s = S();
    const int generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

IReviewManager& ReviewManagerInstance() {
    static StandInReviewManager standIn;
    auto& injected = InjectedInstance<IReviewManager>();
    return injected ? *injected : standIn;
}

void SetReviewManagerInstance(std::shared_ptr<IReviewManager> instance) {
    InjectedInstance<IReviewManager>() = std::move(instance);
}

}  // namespace svc

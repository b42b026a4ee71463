#include "services/analytics/ServiceTask.h"

#include <memory>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace svc {

std::string_view ToString(TaskOutcome outcome) {
    switch (outcome) {
        case TaskOutcome::Completed: return "completed";
        case TaskOutcome::Faulted: return "faulted";
        case TaskOutcome::Cancelled: return "cancelled";
    }
    return "unknown";
}

namespace {

// Posts itself again at each drain until its time has come; a post made
// during a drain waits for the next frame, so this costs one check a frame.
void PostWhenDue(std::shared_ptr<std::function<void()>> fn, double due) {
    eng::MainThread::Post([fn, due] {
        if (eng::Time::unscaledTimeAsDouble() + 1e-9 < due) {
            PostWhenDue(fn, due);
            return;
        }
        (*fn)();
    });
}

}  // namespace

void DeliverOnMainThread(std::function<void()> fn, double seconds) {
    if (!fn) return;
    if (seconds <= 0) {
        eng::MainThread::Post(std::move(fn));
        return;
    }
    PostWhenDue(std::make_shared<std::function<void()>>(std::move(fn)), eng::Time::unscaledTimeAsDouble() + seconds);
}

void OutcomeScript::Push(TaskOutcome outcome, int times) {
    for (int i = 0; i < times; ++i) queued_.push_back(outcome);
}

TaskOutcome OutcomeScript::Next() {
    if (queued_.empty()) return fallback_;
    TaskOutcome next = queued_.front();
    queued_.pop_front();
    return next;
}

void OutcomeScript::Clear() {
    queued_.clear();
    fallback_ = TaskOutcome::Completed;
}

}  // namespace svc

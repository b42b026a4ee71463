#pragma once
// What the analytics-side stand-ins share: how a request ended, the answers
// they deliver on the main thread, and the outcomes a test scripts for the
// next requests of one kind.
//
// Every answer runs on the main thread, at a frame's drain of the posting
// queue, never inside the call that made the request: the same as a service
// SDK that finishes on its own threads and hands its continuations to the
// main thread.
#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

namespace svc {

enum class TaskOutcome { Completed, Faulted, Cancelled };

std::string_view ToString(TaskOutcome outcome);

// Runs `fn` on the main thread at the first drain that comes at least
// `seconds` of real engine time after this call (0: the next drain).
void DeliverOnMainThread(std::function<void()> fn, double seconds = 0);

// The outcomes of the next requests of one kind, in order; once they are
// used up every request ends with the fallback (Completed unless set).
class OutcomeScript {
public:
    void Push(TaskOutcome outcome, int times = 1);
    void SetFallback(TaskOutcome outcome) { fallback_ = outcome; }
    // The outcome of the request being made now.
    TaskOutcome Next();
    size_t Pending() const { return queued_.size(); }
    // No queued outcomes, fallback Completed.
    void Clear();

private:
    std::deque<TaskOutcome> queued_;
    TaskOutcome fallback_ = TaskOutcome::Completed;
};

}  // namespace svc

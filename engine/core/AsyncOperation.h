#pragma once
// An operation that finishes on a later frame: scene loads, content loads and
// unloads, vendor requests. Routines can co_await it; callers can poll it.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }

    // Scene loads stop at progress 0.9 until activation is allowed.
    bool allowSceneActivation = true;

    // Runs fn when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> fn) {
        if (done_) fn();
        else completed_.push_back(std::move(fn));
    }

    // For the producer of the operation.
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto calls = std::move(completed_);
        completed_.clear();
        for (auto& c : calls) c();
    }

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace eng

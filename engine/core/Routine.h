#pragma once
// Routines: C++20 coroutines owned by a component and driven by the frame.
//
//   eng::Routine Blink() {
//       while (true) {
//           sprite->enabled = !sprite->enabled;
//           co_await eng::WaitForSeconds(0.5f);
//       }
//   }
//   handle_ = StartCoroutine(Blink());
//
// The first step (up to the first co_await that waits) runs inside
// StartCoroutine. Later steps run in the frame: after Update (next frame,
// scaled and real-time seconds, WaitUntil/WaitWhile, an asynchronous
// operation, another routine, a callback) or at the end of the frame
// (WaitForEndOfFrame). A wait begun in one frame resumes in a later frame at
// the earliest, except WaitForEndOfFrame begun before that frame's end, and
// WaitUntil / WaitWhile / an operation that already hold when awaited, which
// go on at once.
//
// co_await of another Routine runs it as a nested step (its first step at
// once) and goes on when it finishes. A routine stops when it returns, when
// stopped by handle or by name, when its owner's object is deactivated and
// when its owner is destroyed; stopping destroys the coroutine frame (locals
// run their destructors) and is idempotent. A routine may stop itself or
// destroy its owner from inside a step: it is then ended at its next wait.
// Disabling the owning component (enabled = false) does not stop it.
//
// A member function routine may use `this`: it ends with its component. A
// lambda routine must not capture anything (captures live in the lambda
// object, which is gone once StartCoroutine returns); pass what it needs as
// parameters, which the coroutine keeps:
//   StartCoroutine([](Door* d, float s) -> eng::Routine { ... }(this, 0.5f));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.h"

namespace eng {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;  // the started routine this frame runs for
        std::coroutine_handle<> continuation;  // the awaiting routine, when nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    // co_await of a nested routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    NestedAwaiter operator co_await() && noexcept;

    // For the scheduler: gives up ownership of the frame.
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// A started routine. Default: none. Stale handles are harmless.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // Still waiting or running (not finished, not stopped).
    bool IsRunning() const;
};

// ---- Waits ---------------------------------------------------------------

namespace detail {
// Records what the routine of `h` waits for. Defined with the scheduler.
void WaitNextFrame(Routine::Handle h);
void WaitEndOfFrame(Routine::Handle h);
void WaitSeconds(Routine::Handle h, float seconds, bool realtime);
void WaitPredicate(Routine::Handle h, std::function<bool()> pred, bool until);
void WaitOperation(Routine::Handle h, AsyncOperationPtr op);
void WaitRoutine(Routine::Handle h, RoutineHandle other);
}  // namespace detail

// The next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::WaitNextFrame(h); }
    void await_resume() const noexcept {}
};

// Scaled game seconds (with time scale 0 it never ends).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::WaitSeconds(h, seconds, false); }
    void await_resume() const noexcept {}
};

// Unscaled seconds.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::WaitSeconds(h, seconds, true); }
    void await_resume() const noexcept {}
};

// After LateUpdate of this frame (of the next one when already past it).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::WaitEndOfFrame(h); }
    void await_resume() const noexcept {}
};

// The compiler we build with (GCC 12) destroys the members of a temporary
// made by aggregate initialisation inside a co_await expression twice; a
// lambda's closure is such a temporary. A lambda whose captures own something
// (a shared_ptr, a string) would so free it while the routine still uses it,
// whatever the scheduler does (a coroutine without the engine shows it too).
// WaitUntil and WaitWhile refuse such lambdas: name them first as a
// std::function, or capture by reference.
template <class F>
concept OwningLambda = !std::is_same_v<std::decay_t<F>, std::function<bool()>> &&
                       !std::is_trivially_destructible_v<std::decay_t<F>>;

// Until pred() holds: tested when awaited, then once a frame after Update.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    template <OwningLambda F>
    explicit WaitUntil(F&&) = delete;
    bool await_ready() const { return !pred || pred(); }
    void await_suspend(Routine::Handle h) { detail::WaitPredicate(h, std::move(pred), true); }
    void await_resume() const noexcept {}
};

// While pred() holds.
struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    template <OwningLambda F>
    explicit WaitWhile(F&&) = delete;
    bool await_ready() const { return !pred || !pred(); }
    void await_suspend(Routine::Handle h) { detail::WaitPredicate(h, std::move(pred), false); }
    void await_resume() const noexcept {}
};

// A callback-driven wait, the extension point for producers that report the
// end of something through a callback (a tween's completion, a vendor reply):
//
//   WaitForCallback done;
//   tween.OnComplete(done.Trigger());
//   co_await done;
//
// The routine goes on at the first routine pass after the trigger has run
// (or at once if it already has). Copies share the same trigger state.
class WaitForCallback {
public:
    WaitForCallback() : fired_(std::make_shared<bool>(false)) {}
    // A callable that marks the wait as over; safe to call after the routine
    // has ended, and more than once.
    std::function<void()> Trigger() const {
        return [f = fired_] { *f = true; };
    }
    bool fired() const { return *fired_; }

    bool await_ready() const noexcept { return *fired_; }
    void await_suspend(Routine::Handle h) const {
        detail::WaitPredicate(h, [f = fired_] { return *f; }, true);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<bool> fired_;
};

// co_await of an asynchronous operation: goes on once it is done.
struct OperationAwaiter {
    AsyncOperationPtr op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const { detail::WaitOperation(h, op); }
    void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(AsyncOperationPtr op) { return {std::move(op)}; }

// co_await of a started routine: goes on once it has finished or stopped.
struct RoutineHandleAwaiter {
    RoutineHandle other;
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(Routine::Handle h) const { detail::WaitRoutine(h, other); }
    void await_resume() const noexcept {}
};
inline RoutineHandleAwaiter operator co_await(RoutineHandle h) { return {h}; }

}  // namespace eng

#include "engine/core/Routine.h"
#include "engine/core/RoutineCount.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace eng {

using detail::ComponentAccess;
using detail::RoutineTask;
using detail::W;
using detail::WaitKind;

// ---- the coroutine type ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && noexcept { return NestedAwaiter{Release()}; }

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) task->leaf = child;
    return child;  // the nested routine's first step runs now
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    if (p.continuation && !(task && task->stopRequested)) {
        if (task) task->leaf = p.continuation;
        return p.continuation;  // back in the awaiting routine
    }
    if (task && !p.continuation) task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine ended by an exception: " + what);
    // The whole started routine ends, not only this nested step.
    if (task) task->stopRequested = true;
}

// ---- the scheduler ----

namespace detail {
namespace {

RoutineTask* TaskOf(RoutineHandle h) {
    auto& w = W();
    if (h.slot == 0 || h.slot >= w.tasks.size()) return nullptr;
    RoutineTask* t = w.tasks[h.slot].get();
    return t->inUse && t->generation == h.generation ? t : nullptr;
}

RoutineTask* NewTask() {
    auto& w = W();
    if (w.tasks.empty()) w.tasks.push_back(std::make_unique<RoutineTask>());  // slot 0 unused
    uint32_t slot;
    if (!w.freeTasks.empty()) {
        slot = w.freeTasks.back();
        w.freeTasks.pop_back();
    } else {
        slot = static_cast<uint32_t>(w.tasks.size());
        w.tasks.push_back(std::make_unique<RoutineTask>());
        w.tasks.back()->slot = slot;
    }
    RoutineTask* t = w.tasks[slot].get();
    t->inUse = true;
    t->wait = WaitKind::Run;
    t->finished = t->stopRequested = t->running = false;
    t->orderIndex = static_cast<uint32_t>(w.taskOrder.size());
    w.taskOrder.push_back(slot);
    return t;
}

// Ends a task that is not on the stack: frees its slot, then destroys its
// frames (their locals' destructors may start or stop routines).
void Release(RoutineTask* t) {
    auto& w = W();
    Routine::Handle frame = t->top;
    t->top = nullptr;
    t->leaf = nullptr;
    t->pred = nullptr;
    t->op.reset();
    t->name.clear();
    if (t->owner) --ComponentAccess::routineCount(*t->owner);
    t->owner = nullptr;
    t->inUse = false;
    if (++t->generation == 0) t->generation = 1;
    w.taskOrder[t->orderIndex] = 0;
    ++w.taskHoles;
    w.freeTasks.push_back(t->slot);
    if (frame) frame.destroy();
}

void Resume(RoutineTask* t) {
    t->running = true;
    t->wait = WaitKind::Run;
    t->pred = nullptr;  // the finished wait's state
    t->op.reset();
    t->leaf.resume();
    t->running = false;
    if (t->finished || t->stopRequested) Release(t);
}

// The predicate may stop its own routine or destroy its owner, which
// releases the task (and its stored predicate) while the call runs: the call
// runs on a local that lives until it returns, and goes back unless the task
// was released or began another wait meanwhile.
bool TestPredicate(RoutineTask* t) {
    const uint32_t generation = t->generation;
    const bool until = t->predicateUntil;
    std::function<bool()> pred;
    pred.swap(t->pred);
    const bool holds = pred() == until;
    if (t->inUse && t->generation == generation && t->wait == WaitKind::Predicate && !t->pred)
        t->pred = std::move(pred);
    return holds;
}

bool Ready(RoutineTask* t, bool endOfFrame, int frame) {
    const auto& c = W().clock;
    if (t->wait == WaitKind::EndOfFrame) return endOfFrame && (frame > t->waitFrame || !t->waitBeganAtEnd);
    if (endOfFrame || frame <= t->waitFrame) return false;
    switch (t->wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return c.time + kTimeEpsilon >= t->until;
        case WaitKind::Realtime: return c.unscaledTime + kTimeEpsilon >= t->until;
        case WaitKind::Predicate: return TestPredicate(t);
        case WaitKind::Operation: return !t->op || t->op->isDone();
        case WaitKind::Routine: return !t->other.IsRunning();
        default: return false;
    }
}

RoutineTask* Waiting(Routine::Handle h, WaitKind kind) {
    RoutineTask* t = h.promise().task;
    if (!t) return nullptr;
    t->wait = kind;
    t->waitFrame = W().clock.frameCount;
    t->waitBeganAtEnd = W().inEndOfFramePass;
    return t;
}

}  // namespace

void WaitNextFrame(Routine::Handle h) { Waiting(h, WaitKind::NextFrame); }
void WaitEndOfFrame(Routine::Handle h) { Waiting(h, WaitKind::EndOfFrame); }
void WaitSeconds(Routine::Handle h, float seconds, bool realtime) {
    if (RoutineTask* t = Waiting(h, realtime ? WaitKind::Realtime : WaitKind::Seconds))
        t->until = (realtime ? W().clock.unscaledTime : W().clock.time) + seconds;
}
void WaitPredicate(Routine::Handle h, std::function<bool()> pred, bool until) {
    if (RoutineTask* t = Waiting(h, WaitKind::Predicate)) {
        t->pred = std::move(pred);
        t->predicateUntil = until;
    }
}
void WaitOperation(Routine::Handle h, AsyncOperationPtr op) {
    if (RoutineTask* t = Waiting(h, WaitKind::Operation)) t->op = std::move(op);
}
void WaitRoutine(Routine::Handle h, RoutineHandle other) {
    if (RoutineTask* t = Waiting(h, WaitKind::Routine)) t->other = other;
}

void RunRoutines(bool endOfFrame) {
    auto& w = W();
    if (w.taskOrder.empty()) return;
    const int frame = w.clock.frameCount;
    w.routinePassRunning = true;
    w.inEndOfFramePass = endOfFrame;
    // Routines started during the pass have run their first step already;
    // their waits began this frame, so only an end-of-frame wait could be
    // due, and that only for waits begun before the pass.
    const size_t n = w.taskOrder.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = w.taskOrder[i];
        if (slot == 0) continue;
        RoutineTask* t = w.tasks[slot].get();
        if (!t->inUse || t->running || t->stopRequested || t->wait == WaitKind::Run) continue;
        const uint32_t generation = t->generation;
        if (!Ready(t, endOfFrame, frame)) continue;
        // A predicate may have stopped this very routine.
        if (t->inUse && t->generation == generation && !t->stopRequested) Resume(t);
    }
    w.inEndOfFramePass = false;
    w.routinePassRunning = false;
    if (w.taskHoles > 0 && w.taskHoles * 2 >= w.taskOrder.size()) {
        size_t out = 0;
        for (uint32_t slot : w.taskOrder) {
            if (slot == 0) continue;
            w.tasks[slot]->orderIndex = static_cast<uint32_t>(out);
            w.taskOrder[out++] = slot;
        }
        w.taskOrder.resize(out);
        w.taskHoles = 0;
    }
}

void Stop(RoutineTask* t) {
    if (t->running) {
        // Ended when its step reaches a wait. The owner may be gone by then.
        t->stopRequested = true;
        if (t->owner) --ComponentAccess::routineCount(*t->owner);
        t->owner = nullptr;
        return;
    }
    Release(t);
}

void StopRoutinesOf(Component* c) {
    auto& w = W();
    if (ComponentAccess::routineCount(*c) == 0) return;
    for (size_t i = 0; i < w.taskOrder.size() && ComponentAccess::routineCount(*c) > 0; ++i) {
        const uint32_t slot = w.taskOrder[i];
        if (slot == 0) continue;
        RoutineTask* t = w.tasks[slot].get();
        if (t->inUse && t->owner == c && !t->stopRequested) Stop(t);
    }
}

void ClearRoutines() {
    auto& w = W();
    for (size_t i = 0; i < w.taskOrder.size(); ++i) {
        const uint32_t slot = w.taskOrder[i];
        if (slot != 0 && w.tasks[slot]->inUse && !w.tasks[slot]->running) Release(w.tasks[slot].get());
    }
    w.taskOrder.clear();
    w.taskHoles = 0;
    w.freeTasks.clear();
    // Keep the task objects: generations must keep growing so that handles
    // from before the reset never match a later routine.
    for (size_t i = 1; i < w.tasks.size(); ++i)
        if (!w.tasks[i]->inUse) w.freeTasks.push_back(static_cast<uint32_t>(i));
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    detail::RoutineTask* t = detail::TaskOf(*this);
    return t && !t->finished && !t->stopRequested;
}

// ---- Component's routine calls ----

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + this->name() + "' is inactive");
        return {};  // the routine's frame is destroyed unrun
    }
    RoutineTask* t = detail::NewTask();
    t->owner = this;
    t->name = std::string(name);
    t->top = routine.Release();
    t->top.promise().task = t;
    t->leaf = t->top;
    ++routineCount_;
    const RoutineHandle handle{t->slot, t->generation};
    detail::Resume(t);  // the first step runs inside this call
    return handle;
}

void Component::StopCoroutine(RoutineHandle handle) {
    detail::RoutineTask* t = detail::TaskOf(handle);
    if (t && t->owner == this && !t->stopRequested) detail::Stop(t);
}

void Component::StopCoroutine(std::string_view routineName) {
    auto& w = W();
    if (routineCount_ == 0) return;
    for (size_t i = 0; i < w.taskOrder.size(); ++i) {
        const uint32_t slot = w.taskOrder[i];
        if (slot == 0) continue;
        RoutineTask* t = w.tasks[slot].get();
        if (t->inUse && t->owner == this && !t->stopRequested && !t->name.empty() && t->name == routineName)
            detail::Stop(t);
    }
}

void Component::StopAllCoroutines() { detail::StopRoutinesOf(this); }

size_t LiveRoutineCount(const Scene* excluding) {
    size_t n = 0;
    for (const auto& t : W().tasks) {
        if (!t || !t->inUse || t->finished || t->stopRequested) continue;
        if (excluding && t->owner && t->owner->gameObject() && t->owner->gameObject()->scene() == excluding) continue;
        ++n;
    }
    return n;
}

}  // namespace eng

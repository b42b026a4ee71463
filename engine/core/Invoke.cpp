// Delayed and repeating calls owned by components, on scaled game time.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace eng {

using detail::ComponentAccess;
using detail::InvokeEntry;
using detail::W;

namespace {

bool CanSchedule(const Component& c) {
    // A component whose object is inactive or going away starts nothing: its
    // calls would be cancelled by that very state.
    const GameObject* go = c.gameObject();
    return go && go->activeInHierarchy();
}

uint64_t Schedule(Component& c, std::string name, std::function<void()> fn, float delay, double period) {
    auto& w = W();
    InvokeEntry e;
    e.owner = &c;
    e.id = w.nextInvokeId++;
    e.due = w.clock.time + std::max(0.0f, delay);
    e.period = period;
    e.name = std::move(name);
    e.fn = std::move(fn);
    w.invokes.push_back(std::move(e));
    ++ComponentAccess::invokeCount(c);
    return w.invokes.back().id;
}

void Kill(InvokeEntry& e) {
    if (e.dead) return;
    e.dead = true;
    if (e.owner) --ComponentAccess::invokeCount(*e.owner);
    e.owner = nullptr;
}

bool KnownMethod(Component& c, std::string_view method) {
    if (c.HasMethod(method)) return true;
    Log::Error("Trying to invoke method " + detail::TypeName(typeid(c)) + "." + std::string(method) +
               ", which is not registered");
    return false;
}

void Compact() {
    auto& w = W();
    w.invokes.erase(std::remove_if(w.invokes.begin(), w.invokes.end(), [](const InvokeEntry& e) { return e.dead; }),
                    w.invokes.end());
}

}  // namespace

void Component::Invoke(std::string_view method, float delay) {
    if (!KnownMethod(*this, method) || !CanSchedule(*this)) return;
    Schedule(*this, std::string(method), nullptr, delay, -1);
}

InvokeHandle Component::Invoke(std::function<void()> fn, float delay) {
    if (!fn || !CanSchedule(*this)) return {};
    return {Schedule(*this, {}, std::move(fn), delay, -1)};
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    if (!KnownMethod(*this, method) || !CanSchedule(*this)) return;
    Schedule(*this, std::string(method), nullptr, delay, std::max(0.0f, period));
}

InvokeHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    if (!fn || !CanSchedule(*this)) return {};
    return {Schedule(*this, {}, std::move(fn), delay, std::max(0.0f, period))};
}

void Component::CancelInvoke() { detail::CancelInvokesOf(this); }

void Component::CancelInvoke(std::string_view method) {
    if (invokeCount_ == 0) return;
    for (auto& e : W().invokes)
        if (e.owner == this && !e.dead && !e.name.empty() && e.name == method) Kill(e);
}

void Component::CancelInvoke(InvokeHandle handle) {
    if (!handle || invokeCount_ == 0) return;
    for (auto& e : W().invokes)
        if (e.owner == this && e.id == handle.id) Kill(e);
}

bool Component::IsInvoking() const { return invokeCount_ > 0; }

bool Component::IsInvoking(std::string_view method) const {
    if (invokeCount_ == 0) return false;
    for (auto& e : W().invokes)
        if (e.owner == this && !e.dead && !e.name.empty() && e.name == method) return true;
    return false;
}

bool Component::IsInvoking(InvokeHandle handle) const {
    if (!handle || invokeCount_ == 0) return false;
    for (auto& e : W().invokes)
        if (e.owner == this && !e.dead && e.id == handle.id) return true;
    return false;
}

namespace detail {

void CancelInvokesOf(Component* c) {
    if (ComponentAccess::invokeCount(*c) == 0) return;
    for (auto& e : W().invokes)
        if (e.owner == c) Kill(e);
}

void RunInvokes() {
    auto& w = W();
    if (w.invokes.empty()) return;
    const double now = w.clock.time + kTimeEpsilon;
    const int frame = w.clock.frameCount;
    // Calls made by the callbacks of this pass wait for a later frame.
    const uint64_t lastEligible = w.nextInvokeId - 1;
    // A repeating call with a tiny period catches up, within reason.
    int budget = 100000;
    w.invokePassRunning = true;
    while (budget-- > 0) {
        // The earliest due call (creation order among equals).
        InvokeEntry* best = nullptr;
        for (InvokeEntry& e : w.invokes) {
            if (e.dead || e.id > lastEligible || e.due > now) continue;
            if (e.period == 0 && e.lastFrame == frame) continue;  // a zero period runs once a frame
            if (!best || e.due < best->due) best = &e;
        }
        if (!best) break;
        InvokeEntry& e = *best;
        Component* owner = e.owner;
        e.lastFrame = frame;
        if (e.period < 0)
            Kill(e);  // done before its call: IsInvoking is false inside it
        else
            e.due += e.period;
        // The deque keeps e in place while the call schedules more, and a
        // cancelled entry keeps its callable until compaction.
        if (e.fn)
            e.fn();
        else
            owner->CallMethod(e.name);
    }
    w.invokePassRunning = false;
    Compact();
}

}  // namespace detail
}  // namespace eng

// Delayed and repeating calls owned by components, on scaled game time.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace eng {

using detail::ComponentAccess;
using detail::InvokeDue;
using detail::InvokeEntry;
using detail::InvokeQueue;
using detail::W;

namespace {

// ---- the four-way heap of due times ----

// Moves x down from the hole at `hole` to its place.
void SiftDown(std::vector<InvokeDue>& heap, size_t hole, InvokeDue x) {
    const size_t n = heap.size();
    InvokeDue* h = heap.data();
    for (;;) {
        const size_t first = 4 * hole + 1;
        if (first >= n) break;
        size_t best;
        if (first + 4 <= n) {
            // A full set of children: two pairs, then their winners.
            const size_t a = first + h[first + 1].Before(h[first]);
            const size_t b = first + 2 + h[first + 3].Before(h[first + 2]);
            best = a + (b - a) * h[b].Before(h[a]);
        } else {
            best = first;
            for (size_t k = first + 1; k < n; ++k) best = h[k].Before(h[best]) ? k : best;
        }
        if (!h[best].Before(x)) break;
        h[hole] = h[best];
        hole = best;
    }
    h[hole] = x;
}

void HeapPush(std::vector<InvokeDue>& heap, InvokeDue x) {
    size_t hole = heap.size();
    heap.emplace_back();
    InvokeDue* h = heap.data();
    while (hole > 0) {
        const size_t parent = (hole - 1) / 4;
        if (!x.Before(h[parent])) break;
        h[hole] = h[parent];
        hole = parent;
    }
    h[hole] = x;
}

void HeapPopTop(std::vector<InvokeDue>& heap) {
    const InvokeDue last = heap.back();
    heap.pop_back();
    if (!heap.empty()) SiftDown(heap, 0, last);
}

void HeapMake(std::vector<InvokeDue>& heap) {
    if (heap.size() < 2) return;
    for (size_t i = (heap.size() - 2) / 4 + 1; i-- > 0;) SiftDown(heap, i, heap[i]);
}

bool CanSchedule(const Component& c) {
    // A component whose object is inactive or going away starts nothing: its
    // calls would be cancelled by that very state.
    const GameObject* go = c.gameObject();
    return go && go->activeInHierarchy();
}

uint64_t Schedule(Component& c, std::string name, std::function<void()> fn, float delay, double period) {
    auto& w = W();
    auto& q = w.invokes;
    if (q.freeSlots.empty() && q.entries.size() > InvokeDue::kSlotMask) {
        Log::Error("Too many pending delayed calls; this one is dropped");
        return 0;
    }
    uint32_t slot;
    if (!q.freeSlots.empty()) {
        slot = q.freeSlots.back();
        q.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(q.entries.size());
        q.entries.emplace_back();
    }
    InvokeEntry& e = q.entries[slot];
    e = InvokeEntry{};
    e.slot = slot;
    e.owner = &c;
    e.id = w.nextInvokeId++;
    e.due = w.clock.time + std::max(0.0f, delay);
    e.period = period;
    e.name = std::move(name);
    e.fn = std::move(fn);
    ++q.live;
    // Calls made by the callbacks of a pass wait for a later frame.
    const InvokeDue due{e.due, e.id, slot};
    if (w.invokePassRunning) {
        q.waiting.push_back(due);
    } else {
        HeapPush(q.heap, due);
    }
    ++ComponentAccess::invokeCount(c);
    return e.id;
}

void Release(InvokeQueue& q, uint32_t slot) {
    InvokeEntry& e = q.entries[slot];
    e.fn = nullptr;
    e.name.clear();
    q.freeSlots.push_back(slot);
}

void Kill(InvokeEntry& e) {
    if (e.dead) return;
    e.dead = true;
    if (e.owner) --ComponentAccess::invokeCount(*e.owner);
    e.owner = nullptr;
    auto& w = W();
    auto& q = w.invokes;
    --q.live;
    const uint32_t slot = e.slot;
    // A call of the running pass may be this very entry: its callable lives
    // until the pass ends.
    if (w.invokePassRunning) q.released.push_back(slot);
    else Release(q, slot);
}

bool KnownMethod(Component& c, std::string_view method) {
    if (c.HasMethod(method)) return true;
    Log::Error("Trying to invoke method " + detail::TypeName(typeid(c)) + "." + std::string(method) +
               ", which is not registered");
    return false;
}

// After a pass: frees the entries it killed, lets the calls it scheduled or
// deferred join the heap, and drops cancelled calls from the heap when they
// outnumber the live ones.
void EndPass(InvokeQueue& q) {
    for (uint32_t slot : q.released) Release(q, slot);
    q.released.clear();
    for (const InvokeDue& d : q.waiting) HeapPush(q.heap, d);
    q.waiting.clear();
    if (q.heap.size() > 2 * static_cast<size_t>(q.live) + 64) {
        std::erase_if(q.heap, [&q](const InvokeDue& d) {
            const InvokeEntry& e = q.entries[d.slot()];
            return e.dead || e.id != d.id();
        });
        HeapMake(q.heap);
    }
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
    auto& q = w.invokes;
    if (q.heap.empty()) return;
    const double now = w.clock.time + kTimeEpsilon;
    const int frame = w.clock.frameCount;
    // A repeating call with a tiny period catches up, within reason.
    int budget = 100000;
    w.invokePassRunning = true;
    while (budget > 0 && !q.heap.empty() && q.heap.front().due <= now) {
        // The earliest due call (creation order among equals).
        const InvokeDue top = q.heap.front();
        const uint32_t slot = top.slot();
        InvokeEntry& e = q.entries[slot];
        if (e.dead || e.id != top.id()) {  // cancelled
            HeapPopTop(q.heap);
            continue;
        }
        if (e.period == 0 && e.lastFrame == frame) {
            HeapPopTop(q.heap);
            q.waiting.push_back(top);  // a zero period runs once a frame
            continue;
        }
        --budget;
        Component* owner = e.owner;
        e.lastFrame = frame;
        if (e.period < 0) {
            HeapPopTop(q.heap);
            Kill(e);  // done before its call: IsInvoking is false inside it
        } else {
            // Re-armed in place: one sift instead of a removal and an insertion.
            e.due += e.period;
            SiftDown(q.heap, 0, InvokeDue{e.due, e.id, slot});
        }
        // The deque keeps e in place while the call schedules more, and a
        // cancelled entry keeps its callable until the pass ends.
        if (e.fn)
            e.fn();
        else
            owner->CallMethod(e.name);
    }
    w.invokePassRunning = false;
    EndPass(q);
}

}  // namespace detail
}  // namespace eng

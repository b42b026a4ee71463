#pragma once
// Multicast callbacks. Raising runs a snapshot of the listener list in
// subscription order, so listeners may subscribe or unsubscribe freely while
// it is being raised.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using EventToken = uint64_t;

template <typename... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    EventToken Subscribe(Fn fn) {
        EventToken token = ++next_;
        listeners_.push_back({token, std::make_shared<Fn>(std::move(fn))});
        return token;
    }
    void Unsubscribe(EventToken token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->token == token) { listeners_.erase(it); return; }
    }
    EventToken operator+=(Fn fn) { return Subscribe(std::move(fn)); }
    void operator-=(EventToken token) { Unsubscribe(token); }

    bool HasListeners() const { return !listeners_.empty(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& l : snapshot) (*l.fn)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Listener {
        EventToken token;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Listener> listeners_;
    EventToken next_ = 0;
};

// A scene-wired list of argument-less callbacks, filled by scene builders.
// Empty entries are skipped.
class EventList {
public:
    void AddListener(std::function<void()> fn) { calls_.push_back(std::move(fn)); }
    void RemoveAllListeners() { calls_.clear(); }
    size_t Count() const { return calls_.size(); }
    void Invoke() const {
        auto snapshot = calls_;
        for (auto& c : snapshot)
            if (c) c();
    }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace eng

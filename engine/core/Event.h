#pragma once
// Multicast callbacks.
//
// Event<Args...>: listeners subscribed in code. Raising runs a snapshot of the
// listener list in subscription order, so listeners may subscribe or
// unsubscribe freely while it is being raised. A listener subscribed with an
// owner (a component, a game object or a Ref) is skipped once its owner is
// destroyed and dropped from the list, so a script never has to remember to
// unsubscribe a [this] lambda. A copy of an Event (and an Event assigned
// from another) starts with no listeners:
// subscriptions belong to the object that was subscribed to, so a copy made
// by Instantiate never calls into its template's scripts.
//
// EventList: the scene-wired lists of calls (a button's onClick, a level's
// EventDone), filled by scene builders. An entry is a plain callable, a
// callable bound to an owner, a registered method of a target by name, or a
// member function of a target, each with an optional constant argument of
// one of the kinds scenes pass (none, int, float, bool, text, an object).
// Targets are held as handles: a destroyed target is skipped. When
// Instantiate copies a hierarchy, entries whose target or argument lies inside
// the copied hierarchy are pointed at the copies; callables bound to an owner
// inside it, which cannot be redirected, are left out of the copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;
class RefRemap;

using EventToken = uint64_t;

template <typename... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    // Taking another value's state leaves no listeners, as a copy has none.
    Event& operator=(const Event&) {
        listeners_.clear();
        return *this;
    }

    EventToken Subscribe(Fn fn) { return Add(ObjectId{}, std::move(fn)); }
    // Bound to `owner`: skipped and dropped once the owner is destroyed.
    EventToken Subscribe(const Object& owner, Fn fn) { return Add(owner.id(), std::move(fn)); }
    template <class T>
    EventToken Subscribe(const Ref<T>& owner, Fn fn) {
        return owner ? Add(owner.id(), std::move(fn)) : EventToken{0};
    }
    // A member function of `target`, bound to it.
    template <class T, class M>
        requires std::is_base_of_v<M, T> && std::is_base_of_v<Object, T>
    EventToken Subscribe(T& target, void (M::*method)(Args...)) {
        return Add(target.id(), [ref = Ref<T>(target), method](Args... args) {
            if (T* t = ref.get()) (t->*method)(args...);
        });
    }
    void Unsubscribe(EventToken token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->token == token) {
                listeners_.erase(it);
                return;
            }
    }
    EventToken operator+=(Fn fn) { return Subscribe(std::move(fn)); }
    void operator-=(EventToken token) { Unsubscribe(token); }

    bool HasListeners() const { return ListenerCount() != 0; }
    // Listeners whose owner is gone are dropped first.
    size_t ListenerCount() const {
        DropDead();
        return listeners_.size();
    }
    void Clear() { listeners_.clear(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        DropDead();
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            // An owner destroyed by an earlier listener of this raise is skipped.
            if (l.owner && !detail::Resolve(l.owner)) continue;
            (*l.fn)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Listener {
        EventToken token;
        ObjectId owner;  // none: unowned
        std::shared_ptr<Fn> fn;
    };
    EventToken Add(ObjectId owner, Fn fn) {
        EventToken token = ++next_;
        listeners_.push_back({token, owner, std::make_shared<Fn>(std::move(fn))});
        return token;
    }
    void DropDead() const {
        std::erase_if(listeners_, [](const Listener& l) { return l.owner && !detail::Resolve(l.owner); });
    }
    mutable std::vector<Listener> listeners_;
    EventToken next_ = 0;
};

// A constant argument passed with a scene-wired call.
using EventArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

namespace detail {
// Reads a call's constant argument as the parameter type A of the method.
template <class A>
decltype(auto) EventArgAs(const EventArg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int> || std::is_same_v<D, float> || std::is_same_v<D, bool> ||
                  std::is_same_v<D, std::string>) {
        static const D none{};
        const D* v = std::get_if<D>(&a);
        return static_cast<const D&>(v ? *v : none);
    } else {
        static_assert(std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>,
                      "a scene-wired argument is an int, float, bool, text or engine object");
        const Ref<Object>* r = std::get_if<Ref<Object>>(&a);
        return r ? dynamic_cast<D>(r->get()) : static_cast<D>(nullptr);
    }
}
// The argument as a scene passes it: pointers to engine objects become handles.
template <class V>
EventArg MakeEventArg(V&& v) {
    using D = std::remove_cvref_t<V>;
    if constexpr (std::is_pointer_v<D>)
        return Ref<Object>(static_cast<const Object*>(v));
    else if constexpr (std::is_convertible_v<D, std::string> && !std::is_arithmetic_v<D>)
        return std::string(std::forward<V>(v));
    else
        return EventArg(std::forward<V>(v));
}
}  // namespace detail

class EventList;
namespace detail {
// Instantiate collects the event lists copied while it copies a hierarchy
// (between Begin and End), to point them at the copies afterwards.
std::vector<EventList*>* BeginEventListCopy(std::vector<EventList*>* lists);
void EndEventListCopy(std::vector<EventList*>* previous);
}  // namespace detail

class EventList {
public:
    EventList() = default;
    // The copy rule above: inside Instantiate, targets in the copied hierarchy
    // move to the copies once every copy exists.
    EventList(const EventList& other);
    EventList& operator=(const EventList& other) = default;
    ~EventList();

    // A plain callable: always called (empty entries are skipped).
    void AddListener(std::function<void()> fn) { calls_.push_back({{}, {}, false, {}, {}, std::move(fn)}); }
    // A callable that lives as long as `owner` does.
    void AddListener(const Object& owner, std::function<void()> fn) {
        calls_.push_back({Ref<Object>(owner), {}, false, {}, {}, std::move(fn)});
    }
    // A method registered on the target's type by name, with an optional
    // constant argument; an unknown name is a console line when called.
    void AddCall(Component& target, std::string method, EventArg arg = {});
    // A member function of the target, with its constant argument.
    template <class T>
    void AddCall(T& target, void (T::*method)()) {
        AddBound(target, [method](Object& o, const EventArg&) { (static_cast<T&>(o).*method)(); }, {});
    }
    template <class T, class A, class V>
    void AddCall(T& target, void (T::*method)(A), V&& arg) {
        AddBound(
            target, [method](Object& o, const EventArg& a) { (static_cast<T&>(o).*method)(detail::EventArgAs<A>(a)); },
            detail::MakeEventArg(std::forward<V>(arg)));
    }

    void RemoveAllListeners() { calls_.clear(); }
    size_t Count() const { return calls_.size(); }
    void Invoke() const;

    // Instantiate's second step: points entries into the template at the copies.
    void RemapAfterCopy(const RefRemap& remap);

private:
    struct Call {
        Ref<Object> target;  // none: unowned
        std::string method;  // by name when not empty
        bool bound = false;  // `member` runs on the target
        std::function<void(Object&, const EventArg&)> member;
        EventArg arg;
        std::function<void()> plain;
    };
    void AddBound(Object& target, std::function<void(Object&, const EventArg&)> member, EventArg arg) {
        Call c;
        c.target = Ref<Object>(target);
        c.bound = true;
        c.member = std::move(member);
        c.arg = std::move(arg);
        calls_.push_back(std::move(c));
    }
    std::vector<Call> calls_;
};

}  // namespace eng

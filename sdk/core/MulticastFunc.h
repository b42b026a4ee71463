#pragma once
// A multicast predicate: callbacks returning bool, kept in the order they were
// added. FuncExtensions combines their answers with "or" and "and".
//
// Each callback has an identity, so one can be removed or excluded again: a
// callback bound to a member function is the same as another bound to the
// same object and method; a plain callable is the same only as copies of the
// Callable made from it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Veltra {

template <typename... Args>
class MulticastFunc {
public:
    using Fn = std::function<bool(Args...)>;

    class Callable {
    public:
        Callable() = default;
        // A plain callable with an identity of its own.
        Callable(Fn fn) : fn_(std::make_shared<const Fn>(std::move(fn))) {}

        // `method` of `target`; equal to every other binding of the same pair.
        template <auto Method, typename T>
        static Callable Of(T* target) {
            Callable c([target](Args... args) -> bool { return (target->*Method)(args...); });
            c.target_ = target;
            c.method_ = &MethodTag<Method>::id;
            return c;
        }

        bool operator()(Args... args) const { return fn_ && *fn_ && (*fn_)(args...); }
        explicit operator bool() const { return fn_ && *fn_; }

        const void* Target() const { return target_; }

        friend bool operator==(const Callable& a, const Callable& b) {
            if (a.method_ || b.method_) return a.method_ == b.method_ && a.target_ == b.target_;
            return a.fn_ == b.fn_;
        }

    private:
        template <auto Method>
        struct MethodTag {
            static constexpr char id = 0;
        };

        std::shared_ptr<const Fn> fn_;
        const void* target_ = nullptr;
        const void* method_ = nullptr;
    };

    MulticastFunc() = default;

    // Adds a callback at the end; returns it, so a plain callable can be
    // removed or excluded later.
    Callable Add(Callable callable) {
        if (callable) callables_.push_back(callable);
        return callable;
    }
    MulticastFunc& operator+=(Callable callable) {
        Add(std::move(callable));
        return *this;
    }
    // Removes the last callback equal to `callable`; nothing when there is none.
    void Remove(const Callable& callable) {
        for (auto it = callables_.rbegin(); it != callables_.rend(); ++it) {
            if (*it == callable) {
                callables_.erase(std::next(it).base());
                return;
            }
        }
    }
    MulticastFunc& operator-=(const Callable& callable) {
        Remove(callable);
        return *this;
    }

    void Clear() { callables_.clear(); }
    bool Empty() const { return callables_.empty(); }
    size_t Count() const { return callables_.size(); }
    // The callbacks in the order they were added. Iterate a copy when the
    // callbacks may change the list.
    const std::vector<Callable>& Callables() const { return callables_; }

private:
    std::vector<Callable> callables_;
};

}  // namespace Veltra

#pragma once
// "Or" and "and" over the callbacks of a multicast predicate. The callbacks are
// asked in the order they were added, and asking stops at the deciding answer.
// An empty predicate answers false to "or" and true to "and". A callback may
// add or remove callbacks while it is asked; the round in progress asks the
// callbacks present when it began.
#include <span>
#include <vector>

#include "sdk/core/MulticastFunc.h"

namespace Veltra {

class FuncExtensions {
public:
    static bool InvokeOr(const MulticastFunc<>& func) {
        auto snapshot = func.Callables();
        for (const auto& c : snapshot)
            if (c()) return true;
        return false;
    }

    template <typename T>
    static bool InvokeOr(const MulticastFunc<T>& func, const T& arg) {
        auto snapshot = func.Callables();
        for (const auto& c : snapshot)
            if (c(arg)) return true;
        return false;
    }

    // Like InvokeOr, but a callback equal to one of `excluded` is skipped
    // without being asked.
    static bool InvokeOrExcept(const MulticastFunc<>& func,
                               std::span<const MulticastFunc<>::Callable> excluded) {
        auto snapshot = func.Callables();
        for (const auto& c : snapshot) {
            bool skip = false;
            for (const auto& e : excluded)
                if (c == e) { skip = true; break; }
            if (!skip && c()) return true;
        }
        return false;
    }

    static bool InvokeAnd(const MulticastFunc<>& func) {
        auto snapshot = func.Callables();
        for (const auto& c : snapshot)
            if (!c()) return false;
        return true;
    }

    template <typename T>
    static bool InvokeAnd(const MulticastFunc<T>& func, const T& arg) {
        auto snapshot = func.Callables();
        for (const auto& c : snapshot)
            if (!c(arg)) return false;
        return true;
    }
};

}  // namespace Veltra

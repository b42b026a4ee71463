#pragma once
// The slot behind each service's Set<Service>Instance: the injected
// instance, none until a test or a host sets one. Never destroyed: an
// injected instance may be held by objects that go at exit, after the
// slot's own destruction would have run.
#include <memory>

namespace svc {

template <class I>
std::shared_ptr<I>& InjectedInstance() {
    static auto* slot = new std::shared_ptr<I>();
    return *slot;
}

}  // namespace svc

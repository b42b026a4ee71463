#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace eng {

using detail::ComponentAccess;
using detail::W;

namespace detail {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    // Drop namespaces: console lines name the type as scripts know it.
    const size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace detail

Component::Component() = default;

Component::Component(const Component& other)
    : Object(), methods_(other.methods_), clone_(other.clone_), enabled_(other.enabled_), hooks_(other.hooks_) {}

Component::~Component() = default;


const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->tag == tag; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || detail::HooksDeferred(*gameObject_)) return;
    if (enabled) {
        if (awake_ && gameObject_->activeInHierarchy() && !enableCalled_) detail::EnableNow(this);
    } else if (enableCalled_) {
        detail::DisableNow(this);
    }
}

// ---- named methods ----

Component::NamedMethod* Component::FindMethod(std::string_view name) {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}
const Component::NamedMethod* Component::FindMethod(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}
Component::NamedMethod& Component::MethodSlot(std::string name) {
    if (NamedMethod* m = FindMethod(name)) return *m;
    methods_.push_back({std::move(name), {}, {}, {}});
    return methods_.back();
}
void Component::AddMethod(std::string name, std::function<void(Component&)> call) {
    MethodSlot(std::move(name)).call = std::move(call);
}
void Component::AddTextMethod(std::string name, std::function<void(Component&, const std::string&)> call) {
    MethodSlot(std::move(name)).callText = std::move(call);
}
void Component::AddRoutine(std::string name, std::function<Routine(Component&)> make) {
    MethodSlot(std::move(name)).routine = std::move(make);
}

bool Component::HasMethod(std::string_view name) const {
    const NamedMethod* m = FindMethod(name);
    return m && (m->call || m->callText);
}

bool Component::CallMethod(std::string_view name) {
    NamedMethod* m = FindMethod(name);
    if (!m || !m->call) {
        Log::Error("Method '" + std::string(name) + "' is not registered on " + detail::TypeName(typeid(*this)) +
                   " of '" + this->name() + "'");
        return false;
    }
    auto call = m->call;  // the call may register more names
    call(*this);
    return true;
}

bool Component::CallMethodWithText(std::string_view name, const std::string& text) {
    NamedMethod* m = FindMethod(name);
    if (!m) return false;
    if (m->callText) {
        auto call = m->callText;
        call(*this, text);
        return true;
    }
    if (m->call) {
        auto call = m->call;
        call(*this);
        return true;
    }
    return false;
}

std::function<void()> BindMethod(Component& target, std::string method) {
    return [ref = Ref<Component>(target), method = std::move(method)] {
        if (Component* c = ref.get()) c->CallMethod(method);
    };
}

std::function<void()> BindMethod(Component& target, std::string method, std::string text) {
    return [ref = Ref<Component>(target), method = std::move(method), text = std::move(text)] {
        Component* c = ref.get();
        if (c && !c->CallMethodWithText(method, text))
            Log::Error("Method '" + method + "' is not registered on " + detail::TypeName(typeid(*c)) + " of '" +
                       c->name() + "'");
    };
}

// ---- routines ----

RoutineHandle Component::StartCoroutine(Routine routine) { return StartRoutine(std::move(routine), {}); }

RoutineHandle Component::StartCoroutine(std::string_view routineName) {
    NamedMethod* m = FindMethod(routineName);
    if (!m || !m->routine) {
        Log::Error("Routine '" + std::string(routineName) + "' is not registered on " +
                   detail::TypeName(typeid(*this)) + " of '" + name() + "'");
        return {};
    }
    auto make = m->routine;
    return StartRoutine(make(*this), routineName);
}

}  // namespace eng

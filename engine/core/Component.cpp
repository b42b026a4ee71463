/*
 * Switches components on and off, and turns a method name plus an argument into a call. A type's
 * method table holds one entry per name, with a callable slot for each argument kind and one
 * routine factory. FindMethod gets the entry from the table the component points to, and the
 * callers pick a slot and pass the component in, so one table serves many instances. BindMethod
 * delays that lookup until an event fires.
 */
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
// Demangles the type's name, then keeps what follows the last "::", so eng::Door becomes Door.
// __cxa_demangle returns a malloc'd buffer, hence std::free as deleter. If it fails, the raw name
// is used.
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

// Starts from a fresh Object and takes just the type's data and the enabled flag. Other fields
// keep their defaults: no game object, not awake, list places -1.
Component::Component(const Component& other)
    : Object(), methods_(other.methods_), clone_(other.clone_), enabled_(other.enabled_), hooks_(other.hooks_) {}

Component::~Component() = default;


const std::string& Component::name() const {
    // The function returns a reference, so a component without an object needs an empty string
    // that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->tag == tag; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the early return, so a change made while hooks are deferred is still
    // remembered although no hook runs here.
    enabled_ = enabled;
    if (!gameObject_ || detail::HooksDeferred(*gameObject_)) return;
    if (enabled) {
        // enableCalled_ keeps OnEnable and OnDisable paired: neither runs twice in a row, and
        // disabling a component that never got OnEnable calls nothing.
        if (awake_ && gameObject_->activeInHierarchy() && !enableCalled_) detail::EnableNow(this);
    } else if (enableCalled_) {
        detail::DisableNow(this);
    }
}

// ---- named methods ----

namespace {
// Indexed by EventArg::index(), so the order must match the variant's alternatives; index 4 is
// text.
const char* const kKindNames[] = {"no", "an int", "a float", "a bool", "a text", "an object"};
}

// Finds or creates the entry, so forms of one name share it: Add with no argument fills calls[0],
// a float form calls[2]. Registering the same kind again replaces the callable. The reference
// lasts until entries_ next grows.
MethodTable::Entry& MethodTable::Slot(std::string name) {
    for (auto& e : entries_)
        if (e.name == name) return e;
    entries_.push_back({});
    entries_.back().name = std::move(name);
    return entries_.back();
}
void MethodTable::AddCall(std::string name, size_t kind, Call call) { Slot(std::move(name)).calls[kind] = std::move(call); }
void MethodTable::Add(std::string name, std::function<void(Component&)> call) {
    AddCall(std::move(name), 0, [call = std::move(call)](Component& c, const EventArg&) { call(c); });
}
void MethodTable::AddRoutine(std::string name, std::function<Routine(Component&)> make) {
    Slot(std::move(name)).routine = std::move(make);
}
const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const MethodTable::Entry* Component::FindMethod(std::string_view name) const {
    return methods_ ? methods_->Find(name) : nullptr;
}

// Looks at callables alone: a name registered just as a routine gives false.
bool Component::HasMethod(std::string_view name) const {
    const MethodTable::Entry* m = FindMethod(name);
    if (!m) return false;
    for (const auto& c : m->calls)
        if (c) return true;
    return false;
}

bool Component::CallMethod(std::string_view name) { return CallMethod(name, EventArg{}); }

bool Component::CallMethod(std::string_view name, const EventArg& arg) {
    const MethodTable::Entry* m = FindMethod(name);
    // Kinds are matched exactly, without conversion: an int argument has index 1, so a method
    // registered with a float parameter (slot 2) is not found.
    if (!m || !m->calls[arg.index()]) {
        Log::Error("Method '" + std::string(name) + "' with " + kKindNames[arg.index()] +
                   " argument is not registered on " + detail::TypeName(typeid(*this)) + " of '" + this->name() +
                   "'");
        return false;
    }
    m->calls[arg.index()](*this, arg);
    return true;
}

bool Component::CallMethodWithText(std::string_view name, const std::string& text) {
    const MethodTable::Entry* m = FindMethod(name);
    if (!m) return false;
    constexpr size_t kText = MethodTable::KindOf<std::string>();
    if (m->calls[kText]) {
        m->calls[kText](*this, EventArg(text));
        return true;
    }
    if (m->calls[0]) {
        m->calls[0](*this, EventArg{});
        return true;
    }
    return false;
}

std::function<void()> BindMethod(Component& target, std::string method) {
    // Holds a handle, not a pointer, so the callable may outlive the component and then does
    // nothing.
    return [ref = Ref<Component>(target), method = std::move(method)] {
        if (Component* c = ref.get()) c->CallMethod(method);
    };
}

std::function<void()> BindMethod(Component& target, std::string method, std::string text) {
    return [ref = Ref<Component>(target), method = std::move(method), text = std::move(text)] {
        Component* c = ref.get();
        // CallMethodWithText fails silently, so the console line is written here.
        if (c && !c->CallMethodWithText(method, text))
            Log::Error("Method '" + method + "' is not registered on " + detail::TypeName(typeid(*c)) + " of '" +
                       c->name() + "'");
    };
}

// ---- routines ----

RoutineHandle Component::StartCoroutine(Routine routine) { return StartRoutine(std::move(routine), {}); }

RoutineHandle Component::StartCoroutine(std::string_view routineName) {
    const MethodTable::Entry* m = FindMethod(routineName);
    if (!m || !m->routine) {
        Log::Error("Routine '" + std::string(routineName) + "' is not registered on " +
                   detail::TypeName(typeid(*this)) + " of '" + name() + "'");
        return {};
    }
    auto make = m->routine;
    // The name goes along so that StopCoroutine can later find the routine by it.
    return StartRoutine(make(*this), routineName);
}

}  // namespace eng

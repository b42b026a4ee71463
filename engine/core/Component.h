#pragma once
// Components: behaviour attached to a game object.
//
// Life of a component (hooks are public virtuals; override what you need):
//   Awake       once, when its object is first active in the hierarchy: at
//               scene load for active objects (after the scene's builder has
//               run, so editor values are set), at first activation for
//               hidden ones, inside AddComponent / Instantiate at run time.
//               Runs whether the component is enabled or not.
//   OnEnable    each time it becomes enabled while its object is active
//   Start       once, before its first Update, only once it is active and
//               enabled (a component that starts disabled starts later).
//               In a newly loaded scene every active object is awake before
//               any Start runs.
//   FixedUpdate each fixed step; Update and LateUpdate each frame; only for
//               started, enabled components of active objects
//   OnDisable   when disabled, when its object is deactivated, and just
//               before it is destroyed
//   OnDestroy   when destroyed (only if it was awake)
// Platform notices (focus, pause, quit) reach every awake component of an
// active object.
//
// Copying: AddComponent<T> records T's copy constructor, so Instantiate
// deep-copies components without boilerplate. A component's copy constructor
// copies state only (never identity, routines or pending calls). Refs that
// point inside the copied hierarchy still point at the original after the
// copy; override RemapRefs to point them at the copies.
//
// Named methods: there is no reflection. A component type lists the names
// that scenes, invokes by name and messages use once, for the type, in a
// static RegisterMethods; AddComponent builds the type's table the first time
// it adds one:
//   class Door : public Component {
//   public:
//       static void RegisterMethods(MethodTable& m) {
//           m.Add("Open", &Door::Open);
//           m.Add("Say", &Door::Say);          // void Say(std::string)
//           m.Add("Turn", &Door::Turn);        // void Turn(float)
//           m.AddRoutine("Swing", &Door::Swing);  // Routine Swing()
//       }
//   };
// A type that registers names of its own calls its base's RegisterMethods
// first. Methods take no argument or one int, float, bool, text or engine
// object (pointer) argument; the callables receive the component they are
// called on, so a copy's names call the copy.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Component;

// Maps objects of an Instantiate template to their copies.
class RefRemap {
public:
    Object* Find(ObjectId original) const {
        auto it = map_.find(Key(original));
        return it == map_.end() ? nullptr : it->second;
    }
    // Points r at the copy when it points inside the copied hierarchy.
    template <class T>
    void Remap(Ref<T>& r) const {
        if (Object* o = Find(r.id())) r = Ref<T>(static_cast<T*>(o));
    }
    template <class T>
    void Remap(T*& p) const {
        if (p)
            if (Object* o = Find(static_cast<const Object*>(p)->id())) p = static_cast<T*>(o);
    }
    template <class T>
    void Remap(std::vector<T>& v) const {
        for (auto& e : v) Remap(e);
    }
    void Add(ObjectId original, Object* copy) { map_[Key(original)] = copy; }

private:
    static uint64_t Key(ObjectId id) { return (uint64_t(id.slot) << 32) | id.generation; }
    std::unordered_map<uint64_t, Object*> map_;
};

// Handle to a delayed call made with a callable.
struct InvokeHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
enum HookBits : uint8_t { kHookFixed = 1, kHookUpdate = 2, kHookLate = 4, kHookStart = 8 };
struct ComponentAccess;

// Whether T overrides a per-frame hook; components that do not are left out
// of that hook's list. A hook T cannot be asked about (declared private)
// counts as overridden.
#define ENG_DETAIL_OVERRIDES(Hook)                                                                   \
    template <class T>                                                                               \
    constexpr bool Overrides##Hook() {                                                               \
        if constexpr (requires { &T::Hook; })                                                        \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>;                       \
        else                                                                                         \
            return true;                                                                             \
    }
ENG_DETAIL_OVERRIDES(FixedUpdate)
ENG_DETAIL_OVERRIDES(Update)
ENG_DETAIL_OVERRIDES(LateUpdate)
ENG_DETAIL_OVERRIDES(Start)
#undef ENG_DETAIL_OVERRIDES

template <class T>
constexpr uint8_t HookMask() {
    return (OverridesFixedUpdate<T>() ? kHookFixed : 0) | (OverridesUpdate<T>() ? kHookUpdate : 0) |
           (OverridesLateUpdate<T>() ? kHookLate : 0) | (OverridesStart<T>() ? kHookStart : 0);
}
// Readable type name for console lines.
std::string TypeName(const std::type_info& type);
}  // namespace detail

// The named methods of one component type.
class MethodTable {
public:
    using Call = std::function<void(Component&, const EventArg&)>;
    // One callable per argument kind, in EventArg's order: none, int, float,
    // bool, text, object.
    static constexpr size_t kKinds = std::variant_size_v<EventArg>;
    struct Entry {
        std::string name;
        Call calls[kKinds];
        std::function<Routine(Component&)> routine;
    };

    template <class T>
    void Add(std::string name, void (T::*method)()) {
        AddCall(std::move(name), 0, [method](Component& c, const EventArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class T, class A>
    void Add(std::string name, void (T::*method)(A)) {
        AddCall(std::move(name), KindOf<A>(), [method](Component& c, const EventArg& a) {
            (static_cast<T&>(c).*method)(detail::EventArgAs<A>(a));
        });
    }
    template <class T>
    void AddRoutine(std::string name, Routine (T::*method)()) {
        AddRoutine(std::move(name), [method](Component& c) { return (static_cast<T&>(c).*method)(); });
    }
    // The general forms: the callable gets the component it is called on.
    void Add(std::string name, std::function<void(Component&)> call);
    void AddRoutine(std::string name, std::function<Routine(Component&)> make);

    const Entry* Find(std::string_view name) const;

    template <class A>
    static constexpr size_t KindOf() {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, int>) return 1;
        else if constexpr (std::is_same_v<D, float>) return 2;
        else if constexpr (std::is_same_v<D, bool>) return 3;
        else if constexpr (std::is_same_v<D, std::string>) return 4;
        else return 5;
    }

private:
    Entry& Slot(std::string name);
    void AddCall(std::string name, size_t kind, Call call);
    std::vector<Entry> entries_;
};

class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    // ---- hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // After Instantiate copied this component: point Refs into the template
    // hierarchy at their copies (remap.Remap(field)).
    virtual void RemapRefs(const RefRemap& remap) {}

    // ---- state ----
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object: per-frame scripts read it all the time.
    Transform* transform() const { return transform_; }
    // The object's name.
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    // ---- look-ups (see GameObject) ----
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // ---- delayed calls (scaled game time; they die with the object, and
    // with its deactivation) ----
    void Invoke(std::string_view method, float delay);
    InvokeHandle Invoke(std::function<void()> fn, float delay);
    // First call after `delay`, then every `period` seconds.
    void InvokeRepeating(std::string_view method, float delay, float period);
    InvokeHandle InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();  // every pending call of this component
    void CancelInvoke(std::string_view method);
    void CancelInvoke(InvokeHandle handle);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking(InvokeHandle handle) const;

    // ---- routines (see Routine.h) ----
    // On an object that is not active in the hierarchy nothing starts: a
    // console line, and the handle is none.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view routineName);
    void StopCoroutine(RoutineHandle handle);
    // Stops the routines started by this name.
    void StopCoroutine(std::string_view routineName);
    void StopAllCoroutines();

    // ---- named methods (registered per type, see above) ----
    bool HasMethod(std::string_view name) const;
    // Calls a registered method without argument. An unknown name writes a
    // console line and returns false.
    bool CallMethod(std::string_view name);
    // Calls the one-text-argument form, else the form without argument.
    // Returns false (silently) when this component has neither.
    bool CallMethodWithText(std::string_view name, const std::string& text);
    // Calls the form that takes the argument's kind; none registered: a
    // console line and false.
    bool CallMethod(std::string_view name, const EventArg& arg);

protected:
    Component();
    // Copies state: enabled flag and the type's names. Not identity.
    Component(const Component& other);

private:
    friend struct detail::ComponentAccess;
    friend class GameObject;

    const MethodTable::Entry* FindMethod(std::string_view name) const;
    RoutineHandle StartRoutine(Routine routine, std::string_view name);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which it keeps for life
    const MethodTable* methods_ = nullptr;  // the type's names, shared by every instance
    Component* (*clone_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool awake_ = false;        // Awake has run
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t hooks_ = 0;
    int32_t listIndex_[3] = {-1, -1, -1};  // place in the fixed, update and late lists
    uint32_t routineCount_ = 0;
    uint32_t invokeCount_ = 0;
};

namespace detail {
template <class T>
Component* CloneAs(const Component& c) {
    return new T(static_cast<const T&>(c));
}
// The method table of type T, built on first use; none when T registers no names.
template <class T>
const MethodTable* MethodsOf() {
    if constexpr (requires(MethodTable& t) { T::RegisterMethods(t); }) {
        static const MethodTable table = [] {
            MethodTable t;
            T::RegisterMethods(t);
            return t;
        }();
        return &table;
    } else {
        return nullptr;
    }
}
}  // namespace detail

// Binds a registered method by name for an event list: the call does nothing
// once the component is gone and writes a console line for an unknown name.
std::function<void()> BindMethod(Component& target, std::string method);
std::function<void()> BindMethod(Component& target, std::string method, std::string text);

}  // namespace eng

#include "engine/core/GameObject.h"

#pragma once
// Game objects: a name, a tag, a layer, an active flag, a Transform and
// components. A scene owns its objects; create them with GameObject::Create,
// copy them with Instantiate, end them with Destroy.
//
// Order rules (see Component.h for the hooks):
//  - SetActive(true) on an object that becomes active in the hierarchy runs,
//    object by object from the parent down, Awake (first time) and OnEnable
//    of each of its components in order; SetActive(false) runs OnDisable and
//    stops the routines and pending delayed calls of every component of the
//    objects that stop being active.
//  - Destroy takes effect at the end of the frame: the subtree is disabled
//    (OnDisable), then OnDestroy runs for each component, parent first, then
//    the objects go and every Ref to them reads none. With a delay, the
//    destruction happens at the end of the first frame at which that much
//    scaled time has passed.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // A new active object at the origin, as the last child of `parent` (in
    // the parent's scene) or as the last root of the active scene. Inside a
    // scene builder it goes into the scene being built.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(Scene& scene, std::string name = "GameObject");

    // The first active object of that name in the loaded scenes (the active
    // scene first, then the objects kept across loads), searching each
    // hierarchy depth-first. A name with '/' is a path from a root
    // ("Canvas/Popup/Close"); a leading '/' is allowed.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Adds a component built from `args`. On an object active in the
    // hierarchy its Awake and OnEnable run inside this call, except while a
    // scene is being built (then after the builder returns).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Itself first, then its children depth-first; skips inactive objects
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Itself first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<Component*>& components() const { return components_; }

    // Calls the registered method `method` on every component of this object
    // that has it (the one-text-argument form when registered, else the form
    // without argument). No receiver: a console line. Returns whether any
    // component received it.
    bool SendMessage(std::string_view method, const std::string& arg = {});

private:
    friend struct detail::ComponentAccess;
    friend class Transform;
    GameObject(std::string n);
    ~GameObject() override;

    void Attach(Component* c, Component* (*clone)(const Component&), uint8_t hooks, const MethodTable* methods);
    // Depth-first walk (itself first): the first component for which match
    // returns true.
    Component* FindInChildren(bool includeInactive, bool (*match)(const Component*)) const;
    void CollectInChildren(bool includeInactive, bool (*match)(const Component*), std::vector<Component*>& out) const;
    Component* FindInParent(bool includeInactive, bool (*match)(const Component*)) const;
    void CollectInParent(bool includeInactive, bool (*match)(const Component*), std::vector<Component*>& out) const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Component*> components_;  // [0] is the Transform
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool teardown_ = false;  // being destroyed now: counts as inactive
};

// ---- creation and destruction ----

// Deferred to the end of the frame (see above). A Transform cannot be
// destroyed on its own (console line). Destroying what is already going is
// harmless; a shorter delay given later wins.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// At once: for authoring helpers and teardown, not from inside the object's
// own hooks.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// A deep copy of `original` and its subtree (names, tags, layers, active
// flags, local placement, every component by its copy constructor, then the
// copied event lists pointed at the copies (see Event.h), then RemapRefs),
// named "<name>(Clone)". Under `parent` (or a root of the active
// scene) with the original's local values. Then Awake / OnEnable run for
// what is active in the hierarchy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

// Keeps a root object (with its subtree) across scene loads. For an object
// that is not a root: a console line, nothing kept.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

// The first component of type T on an active object across the loaded
// scenes (depth-first within each scene, the active scene first).
template <class T>
T* FindFirstObjectByType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false);

// A message to the object of that name (GameObject::Find), with one text
// argument. An unknown object writes a console line.
bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& arg = {});
// The same from any thread: delivered on the main thread at the next drain
// of the posting queue (native callbacks use this).
void PostMessageTo(std::string objectName, std::string method, std::string arg = {});

namespace detail {
struct ComponentAccess;  // engine internals
template <class T>
bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
template <class T>
std::vector<T*> CastAll(const std::vector<Component*>& v) {
    std::vector<T*> out;
    out.reserve(v.size());
    for (Component* c : v) out.push_back(dynamic_cast<T*>(c));
    return out;
}
void ForEachLoadedComponent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx);
// Copies the component's object; returns the copy of that component.
Component* InstantiateComponent(const Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);
}  // namespace detail

// ---- template definitions ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    T* c = new T(std::forward<Args>(args)...);
    Component* (*clone)(const Component&) = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) clone = &detail::CloneAs<T>;
    Attach(c, clone, detail::HookMask<T>(), detail::MethodsOf<T>());
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(FindInChildren(includeInactive, &detail::IsA<T>));
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(includeInactive, &detail::IsA<T>, found);
    return detail::CastAll<T>(found);
}
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    return dynamic_cast<T*>(FindInParent(includeInactive, &detail::IsA<T>));
}
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInParent(includeInactive, &detail::IsA<T>, found);
    return detail::CastAll<T>(found);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Instantiate(const T& original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(detail::InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(detail::InstantiateComponent(original, parent, &position, &rotation));
}

template <class T>
T* FindFirstObjectByType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachLoadedComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) {
                *static_cast<T**>(ctx) = t;
                return false;
            }
            return true;
        },
        &found);
    return found;
}
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive) {
    std::vector<T*> found;
    detail::ForEachLoadedComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
            return true;
        },
        &found);
    return found;
}

}  // namespace eng

#pragma once
// Ref<T>: a weak handle to a game object or component.
//
// A Ref reads as none (false, == nullptr, get() == nullptr) once its object
// has been destroyed, and stays none when the object's slot is reused by a
// newer object. Destroy() is deferred to the end of the frame: until then the
// object is still alive and the Ref still reads it (IsDestroying() tells that
// a destruction is pending). DestroyImmediate and the end-of-frame
// destruction both make the Ref none at once.
//
// Fields that point at engine objects, and static `Instance` fields, are Refs.
// T may be incomplete where a Ref is declared; it must be complete where the
// Ref is made from a pointer or dereferenced.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    // A Ref from a const object still gives full access: it is a handle,
    // not a view.
    Ref(const T* p) : id_(p ? ObjectOf(p)->id() : ObjectId{}) {}
    Ref(const T& r) : id_(ObjectOf(&r)->id()) {}
    // From a Ref to a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : id_(o.id()) {}

    T* get() const {
        Object* o = detail::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return detail::Resolve(id_) != nullptr; }
    // Alive and not waiting for its end-of-frame destruction.
    bool IsAlive() const {
        return detail::ResolveKept(id_) != nullptr;
    }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    friend bool operator==(const Ref& r, std::nullptr_t) { return !r; }
    friend bool operator!=(const Ref& r, std::nullptr_t) { return static_cast<bool>(r); }
    // Two Refs are equal when they read the same object (two dead Refs are
    // equal: both are none).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator!=(const Ref& a, const Ref& b) { return !(a == b); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator!=(const Ref& a, const T* b) { return a.get() != b; }

private:
    template <class U>
    static const Object* ObjectOf(U* p) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<U>>, "Ref<T> needs an engine object type");
        return p;
    }
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const T*) -> Ref<T>;

}  // namespace eng

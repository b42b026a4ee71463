#pragma once
// Identity of engine objects (game objects and components). Every object owns
// a slot in one table; a slot carries a generation that grows when its object
// is destroyed, so a handle (Ref) that remembers slot and generation reads as
// none afterwards, also once the slot serves a newer object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Object;

struct ObjectId {
    uint32_t slot = 0;        // 0 is never used: a default id is none
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return slot != 0; }
};

namespace detail {
// The flag of an object waiting for its end-of-frame destruction lives here
// and not in the object: a per-frame pass that checks many objects (a tween
// writing a transform) reads the compact table and only the object's fields
// it writes.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool destroying = false;
};
// The slot table; slot 0 stays empty. Read by Ref in the hot path. It is
// never destroyed, so handles held by objects of static lifetime stay safe
// to read while the program exits.
extern std::vector<ObjectSlot>& gObjectSlots;

inline Object* Resolve(ObjectId id) {
    if (id.slot == 0 || id.slot >= gObjectSlots.size()) return nullptr;
    const ObjectSlot& s = gObjectSlots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}
// The object when it is alive and not waiting for its destruction.
inline Object* ResolveKept(ObjectId id) {
    if (id.slot == 0 || id.slot >= gObjectSlots.size()) return nullptr;
    const ObjectSlot& s = gObjectSlots[id.slot];
    return s.generation == id.generation && !s.destroying ? s.object : nullptr;
}
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // True between a Destroy call and the end-of-frame destruction.
    bool IsDestroying() const { return detail::gObjectSlots[id_.slot].destroying; }

protected:
    // Takes a fresh slot. Copies of derived objects call this too: a copy is
    // a new object and shares no identity with its original.
    Object();

private:
    friend struct ObjectAccess;
    ObjectId id_;
};

// Number of live objects (game objects and components), for leak checks.
size_t LiveObjectCount();

}  // namespace eng

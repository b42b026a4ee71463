#pragma once
// Contact callbacks. Contacts are collected during a physics step and
// delivered after it, so callbacks may create, move, disable and destroy
// freely. Per step: ended pairs first (exit), then new pairs (enter), then
// pairs that go on (stay). A component receives them by implementing the
// interface, whether it is enabled or not, as long as its object is active.
//
// A trigger reports every collider overlapping it when at least one of the
// two has a body of any kind (kinematic against static included). Two solid
// colliders collide when at least one body is dynamic. Disabling a collider
// or its object, or turning its body off, ends its pairs (exit at the next
// delivery); a pair whose collider has been destroyed by then reports
// nothing.
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vector2 point;
    // Points away from the other collider, towards the receiver.
    Vector2 normal;
    float separation = 0;  // negative while overlapping
};

// What a solid contact tells one of its two colliders.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiving collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;     // the other collider's object
    // Velocity of the other body relative to the receiver's, at the moment
    // the contact began (enter) or after the step (stay).
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;  // empty for exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // A default contact for an index out of range.
    ContactPoint2D GetContact(int index) const;
};

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

}  // namespace eng

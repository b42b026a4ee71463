#pragma once
// The physics world's records of components, shared by the physics sources.
// The physics library's types appear only as opaque pointers.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
}  // namespace eng

namespace eng::detail {

struct BodyBinding;

struct ColliderBinding {
    Collider2D* owner = nullptr;
    uint32_t id = 0;
    uint32_t index = 0;            // place in PhysicsWorld::colliders
    b2Body* body = nullptr;        // the body holding the fixtures
    b2Body* ownBody = nullptr;     // its own static body, when it has no rigid body
    BodyBinding* attached = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool inWorld = false;          // fixtures built
    bool awaitingBody = false;     // built once the body on its object or a parent, not awake yet, is
    int layer = 0;                 // layer the fixtures were filtered with
    uint64_t version = ~0ull;      // transform version at the last sync
    uint64_t bodyVersion = ~0ull;  // the body transform's version at the last sync
    Vector3 scale{1, 1, 1};        // world scale the shape was built with
    Vector2 relPosition;           // pose in the body's frame the shape was built with
    float relAngle = 0;            // radians
};

struct BodyBinding {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    uint32_t index = 0;  // place in PhysicsWorld::bodies
    bool dying = false;
    uint64_t version = ~0ull;
    std::vector<ColliderBinding*> colliders;
    // MovePosition / MoveRotation for the next step.
    bool moving = false, turning = false;
    Vector2 moveTarget;
    float turnTarget = 0;  // radians
    Vector2 keptVelocity;  // the body's own velocity during a move
    float keptAngularVelocity = 0;
    float angle = 0;       // radians, as last taken from or written to the transform
};

struct JointBinding {
    HingeJoint2D* owner = nullptr;
    b2Joint* joint = nullptr;
    bool dirty = true;  // to be (re)made at the next sync
    bool warned = false;
};

// Access to the components' private records.
struct PhysicsAccess {
    static ColliderBinding*& Binding(Collider2D& c);
    static BodyBinding*& Binding(Rigidbody2D& r);
    static JointBinding*& Binding(HingeJoint2D& j);
    static void BuildShapes(const Collider2D& c, Collider2D::ShapeSink& sink);
    static void SetConnectedAnchor(HingeJoint2D& j, Vector2 anchor);
};

// Vector conversion for any x, y pair of the physics library.
inline Vector2 V2(const auto& v) { return {v.x, v.y}; }

}  // namespace eng::detail

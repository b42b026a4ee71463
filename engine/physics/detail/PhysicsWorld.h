#pragma once
// The physics world shared by the physics sources: the library's world, the
// records of colliders, bodies and joints, the contact bookkeeping and the
// settings. Created on first use; dropped when a runtime is torn down.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/PairSet.h"

class b2World;
class b2Fixture;
struct b2Vec2;

namespace eng {
class Transform;
}

namespace eng::detail {

enum class ContactKind : uint8_t { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter, TriggerStay, CollisionStay };

// A contact point seen from the pair's first collider (lower id): the
// normal points from the first collider to the second.
struct SolidPoint {
    Vector2 point, normal;
    float separation = 0;
};

struct PendingContact {
    ContactKind kind;
    uint32_t a = 0, b = 0;   // a < b
    Vector2 velocityBA;      // velocity of b relative to a
    uint32_t firstPoint = 0, pointCount = 0;  // into PhysicsWorld::points
};

// A solid contact point of the step with the pair it belongs to.
struct SolidSample {
    PairKey key;
    uint32_t seq = 0;  // order of collection
    SolidPoint point;
};

struct PhysicsWorld {
    b2World* b2 = nullptr;
    b2Body* ground = nullptr;  // a static body at the origin for joints without a connected body

    // Creation order. A record that leaves is nulled in place and the list
    // is closed up before its next use, so unloading many is linear; read
    // them through Colliders() and Bodies().
    std::vector<ColliderBinding*> colliders;
    std::unordered_map<uint32_t, ColliderBinding*> byId;
    std::vector<BodyBinding*> bodies;
    size_t colliderHoles = 0, bodyHoles = 0;
    std::vector<JointBinding*> joints;
    uint32_t nextColliderId = 0;

    PairSet triggerPairs, solidPairs;
    std::vector<PendingContact> pending;
    std::vector<SolidPoint> points;
    // Velocity of b relative to a as contacts begin, in the order they
    // began (a pair's first one counts).
    struct BeginVelocity {
        PairKey key;
        uint32_t seq;
        Vector2 velocity;
    };
    std::vector<BeginVelocity> beginVelocity;

    // Buffers of the step and the delivery, kept from one step to the next
    // so a steady step allocates nothing.
    std::vector<Vector2> held;
    std::vector<PairKey> touching, solidKeys;
    std::vector<SolidSample> samples;
    PairChanges triggerChanges, solidChanges;

    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    std::array<uint32_t, 32> ignoreLayers{};  // bit j of [i]: layers i and j never touch

    PhysicsWorld();
    ~PhysicsWorld();
    std::vector<ColliderBinding*>& Colliders();
    std::vector<BodyBinding*>& Bodies();
    bool Ignores(int layerA, int layerB) const {
        if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
        return (ignoreLayers[static_cast<size_t>(layerA)] >> layerB) & 1u;
    }
};

PhysicsWorld& TheWorld();
bool WorldExists();

// Vector conversion into the physics library, and a transform's z angle in
// radians.
b2Vec2 B2(Vector2 v);
float ZAngle(const Transform& t);

// The collider record a fixture belongs to.
ColliderBinding* BindingOf(const b2Fixture* fixture);
// Exact overlap of two fixtures' shapes where their bodies are (touching counts).
bool ShapesOverlap(const b2Fixture* a, const b2Fixture* b);
// Exact overlap of a fixture's shape with a circle.
bool OverlapsCircle(const b2Fixture* f, Vector2 center, float radius);

// ---- records of components (their hooks call these) ----
void RegisterCollider(Collider2D& c);
void UnregisterCollider(Collider2D& c);
// Puts the collider into the world (or rebuilds it there): finds its body,
// builds its fixtures. While a body on its object or a parent has yet to
// wake (its component comes later in the same activation), the collider
// waits for it rather than being built on a static body of its own first.
void BuildCollider(ColliderBinding& c);
void RemoveFixtures(ColliderBinding& c);
void UpdateMaterial(ColliderBinding& c);

void RegisterBody(Rigidbody2D& r);
void UnregisterBody(Rigidbody2D& r);
// Enables the body in the simulation as its settings and object say and
// takes over the colliders below it.
void RefreshBody(BodyBinding& b);
// Type, gravity scale, damping, detection mode, constraints and mass.
void ApplyBodySettings(BodyBinding& b);

// The nearest body on the collider's object or up its parents.
BodyBinding* FindBody(const Collider2D& c);
// Pose of a collider's transform in its body's frame.
void RelativePose(const Transform& collider, const Transform& body, Vector2& pos, float& angle);

void RegisterJoint(HingeJoint2D& j);
void UnregisterJoint(HingeJoint2D& j);
void DropJoint(JointBinding& j);
// Makes (or remakes) the joints marked dirty.
void MakeJoints();

// One step of the world, then the contacts of that step are collected.
void StepWorld(float dt);
// Delivers the collected contacts.
void DeliverContacts();

// Brings bodies and colliders up to date with their transforms, and makes
// pending joints.
void SyncWorld();

}  // namespace eng::detail

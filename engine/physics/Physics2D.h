#pragma once
// The 2D physics world: settings and queries. World units are the game's
// units (one unit is one metre to the physics library: objects of 0.1 to 10
// units behave best). The frame loop steps the world after FixedUpdate in
// every fixed step and delivers the contacts after each step.
//
// Queries see the enabled colliders of active objects whose layer is in the
// mask, triggers too unless queriesHitTriggers is off. Transforms moved by
// scripts are taken into account before every query. A ray or cast that
// starts inside a collider reports it at distance 0, with the point at the
// origin and the normal against the direction (queriesStartInColliders).
// Among hits at the same distance the pick order decides: nearer the camera
// (smaller z), then the higher sorting, then the later created.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none: no hit
    Vector2 point;                   // where the ray (or the cast shape) meets the collider
    Vector2 normal;                  // the collider's surface normal there
    Vector2 centroid;                // the cast circle's centre at the hit (the point for rays)
    float distance = 0;              // along the direction from the origin
    float fraction = 0;              // distance / the query's distance

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    GameObject* gameObject() const;
};

class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);  // default (0, -9.81)
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);

    // Layer pairs that never touch (solid contacts and triggers alike).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The first hit along the ray. A zero direction (or distance) tests the
    // origin point.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = LayerMask::kDefaultRaycastLayers);
    // A circle of `radius` swept from the origin along the direction.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Mathf::Infinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers);
    // The first collider containing the point, in pick order.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
    // Colliders overlapping the circle; the "All" form in creation order.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = LayerMask::kDefaultRaycastLayers);

    // Brings the world up to date with transforms moved by scripts (queries
    // and steps do this themselves).
    static void SyncTransforms();
    // One step of the world by dt, without delivering contacts: what the
    // frame loop's physics step does. For tools and benchmarks.
    static void Simulate(float dt);
    // Delivers the contacts collected by the steps since the last delivery.
    static void DeliverContacts();

    // Whether the world exists yet: it is made by the first collider, body,
    // joint, setting or query, and dropped when the runtime is torn down.
    static bool worldExists();

    // Bodies and colliders in the world, for diagnostics.
    static int bodyCount();
    static int colliderCount();
};

}  // namespace eng

// Queries against the physics world and its settings.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PickOrder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

using detail::BindingOf;
using detail::ColliderBinding;
using detail::TheWorld;
using detail::V2;
using detail::PhysicsWorld;

namespace {

// Answers ray, circle-cast, point and circle-overlap queries against the physics world, and reads
// or changes its settings. A query calls SyncWorld so fixtures match their transforms, lets the
// library gather candidates by bounding box or along a ray, and drops those that Visible refuses.
// Exact shape tests follow, and a collider with several fixtures is reduced to one entry. Raycast
// and the single overlap calls return the front of a sorted list. TheWorld creates the world on
// demand, so a query may be what brings it into being.
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }

// Whether queries may report this fixture.
bool Visible(const PhysicsWorld& w, const b2Fixture* f, int mask) {
    const ColliderBinding* c = BindingOf(f);
    // A fixture without a record, such as one the engine did not bind, is skipped here, which lets
    // callers use BindingOf(f)->owner without a null check once this returns true.
    if (!c || !c->inWorld || !f->GetBody()->IsEnabled()) return false;
    if (f->IsSensor() && !w.queriesHitTriggers) return false;
    // The layer is the copy kept in the record, which SyncWorld refreshes, so a query that did not
    // sync first could filter by an old layer.
    return LayerMask(mask).Contains(c->layer);
}

// Collects the colliders whose fixtures a callback accepts, each once.
class Gather final : public b2QueryCallback {
public:
    template <class Test>
    Gather(const PhysicsWorld& w, int mask, Test test) : w_(w), mask_(mask), test_(std::move(test)) {}
    bool ReportFixture(b2Fixture* f) override {
        // Returning true tells the library to go on to the next candidate; false would end the
        // query early.
        if (!Visible(w_, f, mask_) || !test_(f)) return true;
        Collider2D* c = BindingOf(f)->owner;
        // The library reports fixtures, not colliders, so a collider built from three fixtures can
        // arrive three times. The linear search keeps the first arrival.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return true;
    }
    std::vector<Collider2D*> found;

private:
    const PhysicsWorld& w_;
    int mask_;
    std::function<bool(const b2Fixture*)> test_;
};

// Accepts the corners in either order, because the library expects the lower bound not to exceed
// the upper one.
b2AABB Box(Vector2 lo, Vector2 hi) {
    b2AABB box;
    box.lowerBound = B2(Vector2::Min(lo, hi));
    box.upperBound = B2(Vector2::Max(lo, hi));
    return box;
}

std::vector<Collider2D*> PointHits(Vector2 p, int mask) {
    PhysicsWorld& w = TheWorld();
    detail::SyncWorld();
    // The bounding-box query below gives candidates from the broad phase, whose boxes are larger
    // than the shapes; TestPoint makes the real decision.
    Gather g(w, mask, [p](const b2Fixture* f) { return f->TestPoint(B2(p)); });
    constexpr float e = 1e-4f;
    w.b2->QueryAABB(&g, Box(p - Vector2(e, e), p + Vector2(e, e)));
    // Pick order puts the collider that should win a click first, and OverlapPoint and StartHits
    // rely on that order.
    std::sort(g.found.begin(), g.found.end(), [](Collider2D* a, Collider2D* b) { return PickOrder::Before(*a, *b); });
    // The list is a member of a local object, so without the explicit move it would be copied.
    return std::move(g.found);
}

std::vector<Collider2D*> CircleHits(Vector2 p, float r, int mask) {
    PhysicsWorld& w = TheWorld();
    detail::SyncWorld();
    // A negative radius counts as its size. Left negative, it would also turn the search box below
    // inside out before Box reorders it.
    r = std::fabs(r);
    Gather g(w, mask, [p, r](const b2Fixture* f) { return detail::OverlapsCircle(f, p, r); });
    w.b2->QueryAABB(&g, Box(p - Vector2(r, r), p + Vector2(r, r)));
    // Sorted by creation index, unlike PointHits, so results do not depend on the order in which
    // the broad phase visits fixtures. A caller that needs pick order must choose it itself, as
    // CircleCast does.
    std::sort(g.found.begin(), g.found.end(),
              [](Collider2D* a, Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
    return std::move(g.found);
}

// A finite length for a ray or cast: "infinite" reaches past every fixture.
float Reach(PhysicsWorld& w, Vector2 origin, float distance) {
    if (std::isfinite(distance)) return std::max(0.0f, distance);
    float reach = 1;
    for (const ColliderBinding* c : w.Colliders())
        for (const b2Fixture* f : c->fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            Vector2 lo = V2(box.lowerBound) - origin, hi = V2(box.upperBound) - origin;
            // The sum of both axis offsets is at least the straight-line distance to that corner,
            // so no square root is needed.
            reach = std::max({reach, std::fabs(lo.x) + std::fabs(lo.y), std::fabs(hi.x) + std::fabs(hi.y)});
        }
    // Doubling covers the two corners not measured. With the origin at (0, 0) and a single box
    // from (3, 1) to (5, 2), the sums are 4 and 7, so the reach is 15. With no fixtures it is 3,
    // which still gives the ray a length.
    return reach * 2 + 1;
}

// Hits at the origin for queries that start inside colliders, in pick order.
std::vector<RaycastHit2D> StartHits(const std::vector<Collider2D*>& inside, Vector2 origin, Vector2 dir) {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : inside) {
        RaycastHit2D h;
        h.collider = c;
        h.point = h.centroid = origin;
        // The normal faces back along the query; for a query without direction it is zero.
        // Distance and fraction keep their defaults.
        h.normal = -dir;
        hits.push_back(h);
    }
    return hits;
}

// Keeps the nearest hit of each collider along a ray. The library reports fixtures in no useful
// order, so the list must still be sorted afterwards.
class RayHits final : public b2RayCastCallback {
public:
    RayHits(const PhysicsWorld& w, int mask) : w_(w), mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Visible(w_, f, mask_)) return -1;  // ignore and go on
        Collider2D* c = BindingOf(f)->owner;
        auto it = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
        // A nearer or equal hit is already stored. If one collider is struck at fractions 0.6 and
        // then 0.3, the second replaces the first; in the opposite order the 0.6 is dropped here.
        if (it != hits.end() && it->fraction <= fraction) return 1;
        RaycastHit2D h;
        h.collider = c;
        h.point = h.centroid = V2(point);
        h.normal = V2(normal);
        h.fraction = fraction;
        if (it != hits.end())
            *it = h;
        else
            hits.push_back(h);
        return 1;  // every hit, unclipped
    }
    std::vector<RaycastHit2D> hits;

private:
    const PhysicsWorld& w_;
    int mask_;
};

// Orders hits by distance, then in pick order.
void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return PickOrder::Before(*a.collider, *b.collider);
    });
}

}  // namespace

// A hit without a collider means nothing was struck, so both accessors give null for it.
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Vector2 Physics2D::gravity() { return TheWorld().gravity; }
void Physics2D::SetGravity(Vector2 g) {
    PhysicsWorld& w = TheWorld();
    w.gravity = g;
    w.b2->SetGravity(B2(g));
    // Sleeping bodies are not integrated, so a body at rest would ignore the new gravity until
    // something else woke it.
    for (b2Body* b = w.b2->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}
bool Physics2D::queriesHitTriggers() { return TheWorld().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { TheWorld().queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return TheWorld().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { TheWorld().queriesStartInColliders = hit; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Layers index 32-bit masks, and shifting by a value outside 0 to 31 would be undefined, so
    // such calls do nothing.
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    PhysicsWorld& w = TheWorld();
    // The table is kept symmetric: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5,
    // so a lookup gives the same answer in either order.
    auto set = [&](int i, int j) {
        uint32_t bit = 1u << j;
        auto& row = w.ignoreLayers[static_cast<size_t>(i)];
        row = ignore ? row | bit : row & ~bit;
    };
    set(a, b);
    set(b, a);
    // Existing contacts between those layers are judged again.
    for (ColliderBinding* c : w.Colliders())
        if (c->layer == a || c->layer == b)
            for (b2Fixture* f : c->fixtures) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return TheWorld().Ignores(a, b); }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld& w = TheWorld();
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || distance == 0) {
        // A ray of no length tests its origin.
        return StartHits(PointHits(origin, layerMask), origin, Vector2::zero());
    }
    // Must come before Reach, which measures fixtures where their bodies stand now.
    detail::SyncWorld();
    float reach = Reach(w, origin, distance);
    std::vector<Collider2D*> inside;
    // The library's ray does not report a solid shape it starts inside, so those colliders are
    // found by a point test and added as hits at the origin.
    if (w.queriesStartInColliders) inside = PointHits(origin, layerMask);
    RayHits ray(w, layerMask);
    w.b2->RayCast(&ray, B2(origin), B2(origin + dir * reach));
    std::vector<RaycastHit2D> hits = StartHits(inside, origin, dir);
    for (RaycastHit2D& h : ray.hits) {
        // A collider already hit at the origin may have another fixture further along the ray; it
        // is dropped to keep one hit per collider.
        if (std::find(inside.begin(), inside.end(), h.collider) != inside.end()) continue;
        h.distance = h.fraction * reach;
        hits.push_back(h);
    }
    // The ray's own fraction is relative to the reach, so it is restated against the distance
    // asked for. An infinite distance has no meaningful fraction and gives 0.
    for (RaycastHit2D& h : hits) h.fraction = std::isfinite(distance) && distance > 0 ? h.distance / distance : 0;
    SortHits(hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Finds the first collider a moving circle meets. Overlaps at the start win outright; otherwise
// the path's bounding box supplies candidates, each fixture is shape-cast, and the nearest hit is
// returned.
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld& w = TheWorld();
    radius = std::fabs(radius);
    Vector2 dir = direction.normalized();
    std::vector<Collider2D*> inside;
    // Without a direction or length the cast is just an overlap test, so it runs then even if
    // queries starting inside colliders are switched off.
    if (w.queriesStartInColliders || dir == Vector2::zero() || distance == 0)
        inside = CircleHits(origin, radius, layerMask);
    if (!inside.empty()) {
        Collider2D* first = *std::min_element(inside.begin(), inside.end(),
                                              [](Collider2D* a, Collider2D* b) { return PickOrder::Before(*a, *b); });
        return StartHits({first}, origin, dir).front();
    }
    if (dir == Vector2::zero() || distance == 0) return {};
    detail::SyncWorld();
    float reach = Reach(w, origin, distance);
    Vector2 end = origin + dir * reach;
    Gather near(w, layerMask, [](const b2Fixture*) { return true; });
    // The box around both end positions, widened by the radius, encloses the circle's whole path.
    // On a diagonal it also holds fixtures far from the path, which the shape cast rejects.
    w.b2->QueryAABB(&near, Box(Vector2::Min(origin, end) - Vector2(radius, radius),
                               Vector2::Max(origin, end) + Vector2(radius, radius)));
    b2CircleShape circle;
    circle.m_radius = radius;
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : near.found) {
        ColliderBinding* cb = detail::PhysicsAccess::Binding(*c);
        for (b2Fixture* f : cb->fixtures) {
            // Gather accepted the collider for at least one fixture; another of its fixtures may
            // still be hidden, such as a sensor, so each is checked again.
            if (!Visible(w, f, layerMask)) continue;
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), 0);
            // Polygons carry a thin skin in the library. Removing it makes the circle stop at the
            // drawn outline, while a circle's radius is its real size and stays.
            if (f->GetType() != b2Shape::e_circle) in.proxyA.m_radius = 0;
            in.proxyB.Set(&circle, 0);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB.Set(B2(origin), 0);
            in.translationB = B2(dir * reach);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            RaycastHit2D h;
            h.collider = c;
            // Lambda is the share of the path travelled. From (0, 0) along (1, 0) with reach 10,
            // radius 0.5 and lambda 0.4, the centroid is (4, 0); with normal (-1, 0) the contact
            // point is (4.5, 0).
            h.distance = out.lambda * reach;
            h.centroid = origin + dir * h.distance;
            h.normal = V2(out.normal);
            h.point = h.centroid - h.normal * radius;
            h.fraction = std::isfinite(distance) ? h.distance / distance : 0;
            auto it = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit2D& x) { return x.collider == c; });
            if (it == hits.end())
                hits.push_back(h);
            else if (h.distance < it->distance)
                *it = h;
        }
    }
    if (hits.empty()) return {};
    SortHits(hits);
    return hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto hits = PointHits(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) { return PointHits(point, layerMask); }

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    auto hits = CircleHits(point, radius, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return CircleHits(point, radius, layerMask);
}

// Asks without creating a world, unlike the calls that go through TheWorld.
bool Physics2D::worldExists() { return detail::WorldExists(); }
void Physics2D::SyncTransforms() { detail::SyncWorld(); }
void Physics2D::Simulate(float dt) { detail::StepWorld(dt); }
void Physics2D::DeliverContacts() { detail::DeliverContacts(); }
int Physics2D::bodyCount() { return static_cast<int>(TheWorld().Bodies().size()); }
int Physics2D::colliderCount() {
    int n = 0;
    // Records can exist while their collider is out of the world, so they are counted by flag and
    // not by list size.
    for (const ColliderBinding* c : TheWorld().Colliders()) n += c->inWorld ? 1 : 0;
    return n;
}

}  // namespace eng

// One fixed step of the world: moves and constraints applied around the
// library's step, poses written back to transforms, then the trigger
// overlaps and solid contacts of the step collected for delivery.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

namespace {

// Advances the world by one step and turns what happened into pending contact events. StepWorld
// syncs transforms, notes where bodies stand, lets PreStep turn requested moves into velocities,
// runs the library, and lets PostStep undo those velocities and write poses back. Collect then
// finds trigger overlaps and solid contacts, compares them with the tracked pairs, and queues
// exits, enters and stays. Work lists live in the world object and are reused between steps. The
// order matters, since each stage reads flags or positions that a later one clears or changes.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A kinematic body put on a far target in one step is tested for triggers at
// points this far apart along its way, so it enters every trigger it passes.
constexpr float kSweepSpacing = 0.25f;

// A kinematic body's move within one step, from where it stood to its target.
struct Sweep {
    BodyBinding* body;
    Vector2 from, to;
};

// Measured from the body's current transform, so it follows the temporary positions SweptPairs
// gives a body.
b2AABB FixtureBounds(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

void PreStep(BodyBinding& b, float dt) {
    b2Body* body = b.body;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) {
        // A disabled or static body cannot carry out a move, so the request is dropped now and
        // does not fire later when the body is enabled.
        b.moving = b.turning = false;
        return;
    }
    if (b.moving) {
        // The body's own velocity is set aside because the next line replaces it for this step;
        // PostStep puts it back.
        b.keptVelocity = V2(body->GetLinearVelocity());
        // The velocity that covers the whole way in one step: from (0, 0) to (1, 0) with dt 0.02
        // it is (50, 0). Going through velocity lets a dynamic body still be stopped by what it
        // hits.
        body->SetLinearVelocity(B2((b.moveTarget - V2(body->GetPosition())) / dt));
        body->SetAwake(true);
    }
    if (b.turning) {
        b.keptAngularVelocity = body->GetAngularVelocity();
        body->SetAngularVelocity((b.turnTarget - body->GetAngle()) / dt);
        body->SetAwake(true);
    }
    int frozen = b.owner->constraints();
    // The library only stops torques from turning a body with fixed rotation.
    if (frozen & RigidbodyConstraints2D::FreezeRotation) body->SetAngularVelocity(0);
    // Comes after the move velocity is set, so a frozen axis wins over a requested move along it.
    if (frozen & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 v = body->GetLinearVelocity();
        if (frozen & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (frozen & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body->SetLinearVelocity(v);
    }
}

// Ends the moves PreStep began, pins frozen axes and copies the pose to the transform. The held
// position is where the body stood before the step.
void PostStep(BodyBinding& b, Vector2 heldPosition) {
    b2Body* body = b.body;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) return;
    bool kinematic = body->GetType() == b2_kinematicBody;
    if (b.moving) {
        body->SetLinearVelocity(B2(b.keptVelocity));
        // A kinematic body is put exactly on its target, because rounding and the library's limit
        // on travel per step can leave it short. A dynamic body stays where the solver left it,
        // since it may have been blocked.
        if (kinematic) body->SetTransform(B2(b.moveTarget), body->GetAngle());
        b.moving = false;
    }
    if (b.turning) {
        body->SetAngularVelocity(b.keptAngularVelocity);
        if (kinematic) body->SetTransform(body->GetPosition(), b.turnTarget);
        b.turning = false;
    }
    int frozen = b.owner->constraints();
    if (frozen & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
        if (frozen & RigidbodyConstraints2D::FreezePositionX) {
            // Clearing the velocity beforehand is not enough: contacts can push the body during
            // the step, and the kinematic placement above may have moved it too.
            p.x = heldPosition.x;
            v.x = 0;
        }
        if (frozen & RigidbodyConstraints2D::FreezePositionY) {
            p.y = heldPosition.y;
            v.y = 0;
        }
        body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
    }
    // Write the pose back to the transform; z stays.
    Transform& t = *b.owner->transform();
    b2Vec2 p = body->GetPosition();
    Vector3 cur = t.position();
    // An unmoved body leaves its transform alone, which avoids needless change marks on it.
    if (p.x != cur.x || p.y != cur.y) t.SetPosition(Vector3(p.x, p.y, cur.z));
    float angle = body->GetAngle();
    // Compared with the last angle in radians, not with the transform's degrees, because
    // converting back and forth could make a resting body seem to turn.
    if (angle != b.angle) {
        Vector3 e = t.eulerAngles();
        e.z = angle * Mathf::Rad2Deg;
        t.SetEulerAngles(e);
        b.angle = angle;
    }
    // Records the version after our own writes. Otherwise the next SyncWorld would take them for a
    // script's move, set the pose again and wake the body, so nothing could fall asleep.
    b.version = t.worldVersion();
}

// Finds what one fixture of a trigger overlaps where things stand after the step. A collider pair
// can be added more than once when either side has several fixtures.
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const PhysicsWorld& w, ColliderBinding& trigger, b2Fixture* fixture, std::vector<PairKey>& out)
        : w_(w), trigger_(trigger), fixture_(fixture), out_(out) {}
    bool ReportFixture(b2Fixture* other) override {
        ColliderBinding* o = BindingOf(other);
        if (!o || o == &trigger_) return true;
        // Two triggers would find each other twice. With ids 3 and 7, the pass of 3 adds the pair
        // and the pass of 7 skips it here.
        if (other->IsSensor() && o->id < trigger_.id) return true;  // that trigger's own pass reports it
        if (!trigger_.attached && !o->attached) return true;          // no body on either side
        // Colliders on the same body move together and do not trigger each other.
        if (trigger_.attached && trigger_.attached == o->attached) return true;
        if (w_.Ignores(trigger_.layer, o->layer)) return true;
        // The broad phase compares boxes, so the shapes themselves must be tested before the pair
        // counts.
        if (ShapesOverlap(fixture_, other)) out_.push_back(MakePair(trigger_.id, o->id));
        return true;
    }

private:
    const PhysicsWorld& w_;
    ColliderBinding& trigger_;
    b2Fixture* fixture_;
    std::vector<PairKey>& out_;
};

// The pairs a body's colliders make with triggers (or, for its own
// triggers, with any collider) where the body stands now.
class SweepQuery final : public b2QueryCallback {
public:
    SweepQuery(const PhysicsWorld& w, const BodyBinding& moved, ColliderBinding& own, b2Fixture* fixture,
               std::vector<PairKey>& out)
        : w_(w), moved_(moved), own_(own), fixture_(fixture), out_(out) {}
    bool ReportFixture(b2Fixture* other) override {
        ColliderBinding* o = BindingOf(other);
        // Besides itself, the body's other colliders are skipped, as they are carried along and
        // would overlap at each sample point.
        if (!o || o == &own_ || o->attached == &moved_ || !o->inWorld) return true;
        if (!fixture_->IsSensor() && !other->IsSensor()) return true;  // solids are the library's
        // Matches the condition in Collect, where a trigger without an enabled body gets no pass.
        if (other->IsSensor() && (!o->body || !o->body->IsEnabled())) return true;
        if (w_.Ignores(own_.layer, o->layer)) return true;
        if (ShapesOverlap(fixture_, other)) out_.push_back(MakePair(own_.id, o->id));
        return true;
    }

private:
    const PhysicsWorld& w_;
    const BodyBinding& moved_;
    ColliderBinding& own_;
    b2Fixture* fixture_;
    std::vector<PairKey>& out_;
};

// Adds the trigger pairs met on the way of each far move, the body stood at
// points along it and put back on its target.
void SweptPairs(PhysicsWorld& w, const std::vector<Sweep>& sweeps, std::vector<PairKey>& out) {
    for (const Sweep& s : sweeps) {
        b2Body* body = s.body->body;
        // The final angle is used at each point; the turn made during the step is not
        // interpolated.
        const float angle = body->GetAngle();
        // A move of 1.0 gives 4 parts, so the body is tested at 0.25, 0.5 and 0.75 of the way. The
        // end is left to the normal trigger pass. If a frozen axis cancelled the whole move, the
        // count is 0 and nothing is tested.
        const int parts = static_cast<int>(std::ceil(Vector2::Distance(s.from, s.to) / kSweepSpacing));
        for (int k = 1; k < parts; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(parts);
            // Setting the transform also updates the body's boxes in the broad phase, so other
            // fixtures' positions stay those after the step while this body is moved among them.
            body->SetTransform(B2(s.from + (s.to - s.from) * f), angle);
            for (ColliderBinding* c : s.body->colliders) {
                if (!c->inWorld || !c->owner->enabled()) continue;
                for (b2Fixture* fixture : c->fixtures) {
                    SweepQuery query(w, *s.body, *c, fixture, out);
                    w.b2->QueryAABB(&query, FixtureBounds(fixture));
                }
            }
        }
        // The body must end on its target again, because the contact points and the next step read
        // its real position.
        body->SetTransform(B2(s.to), angle);
    }
}

void Push(PhysicsWorld& w, ContactKind kind, PairKey key) {
    PendingContact e;
    e.kind = kind;
    e.a = PairFirst(key);
    e.b = PairSecond(key);
    w.pending.push_back(e);
}

// Velocity of the pair's second body relative to its first, as it is now. Zero when either record
// has gone or has no body.
Vector2 RelativeVelocity(PhysicsWorld& w, PairKey key) {
    auto a = w.byId.find(PairFirst(key)), b = w.byId.find(PairSecond(key));
    if (a == w.byId.end() || b == w.byId.end() || !a->second->body || !b->second->body) return {};
    return V2(b->second->body->GetLinearVelocity() - a->second->body->GetLinearVelocity());
}

// Queues a solid contact together with its points. The samples must be sorted by key, since the
// pair's run is found by binary search.
void PushSolid(PhysicsWorld& w, ContactKind kind, PairKey key, const std::vector<SolidSample>& samples, Vector2 velocity) {
    Push(w, kind, key);
    PendingContact& e = w.pending.back();
    e.velocityBA = velocity;
    auto lo = std::lower_bound(samples.begin(), samples.end(), key,
                               [](const SolidSample& s, PairKey k) { return s.key < k; });
    // Points go into one shared list and the event keeps a start and a count, which stay valid
    // when the list grows. With 5 points stored and 2 samples for this pair, it keeps start 5 and
    // count 2.
    e.firstPoint = static_cast<uint32_t>(w.points.size());
    for (auto it = lo; it != samples.end() && it->key == key; ++it) w.points.push_back(it->point);
    e.pointCount = static_cast<uint32_t>(w.points.size()) - e.firstPoint;
}

void Collect(PhysicsWorld& w, const std::vector<Sweep>& sweeps) {
    std::vector<PairKey>& touching = w.touching;
    touching.clear();
    for (ColliderBinding* c : w.Colliders()) {
        if (!c->inWorld || !c->owner->isTrigger() || !c->body || !c->body->IsEnabled()) continue;
        for (b2Fixture* f : c->fixtures) {
            OverlapQuery query(w, *c, f, touching);
            w.b2->QueryAABB(&query, FixtureBounds(f));
        }
    }
    // Must run before the update below, so that a trigger crossed on the way counts as touched in
    // this step even though the body has already left it.
    SweptPairs(w, sweeps, touching);
    PairChanges& triggers = w.triggerChanges;
    triggers.Clear();
    w.triggerPairs.Update(touching, triggers);

    std::vector<SolidSample>& samples = w.samples;
    samples.clear();
    for (b2Contact* contact = w.b2->GetContactList(); contact; contact = contact->GetNext()) {
        // The library lists a contact as soon as two boxes overlap, so those whose shapes do not
        // touch are left out.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (!a || !b) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // The library's normal points from fixture A to fixture B, an order it chooses. Flipping
        // makes it run from the lower id to the higher: with ids 7 and 3, (0, 1) becomes (0, -1).
        b2Vec2 normal = a->id < b->id ? wm.normal : -wm.normal;
        PairKey key = MakePair(a->id, b->id);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            samples.push_back({key, static_cast<uint32_t>(samples.size()), {V2(wm.points[i]), V2(normal), wm.separations[i]}});
    }
    // By pair, each pair's points in the order the library listed them (a
    // plain sort with that order as the tie-break needs no extra buffer).
    std::sort(samples.begin(), samples.end(), [](const SolidSample& x, const SolidSample& y) {
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    // The samples are sorted, so equal keys are neighbours and comparing with the last one removes
    // repeats: 4, 4, 9 becomes 4, 9.
    std::vector<PairKey>& solid = w.solidKeys;
    solid.clear();
    for (const auto& s : samples)
        if (solid.empty() || solid.back() != s.key) solid.push_back(s.key);
    PairChanges& solids = w.solidChanges;
    solids.Clear();
    w.solidPairs.Update(solid, solids);

    // Exits are queued before enters, and stays come last, so receivers see old contacts end
    // before new ones start.
    for (PairKey k : triggers.exited) Push(w, ContactKind::TriggerExit, k);
    for (PairKey k : solids.exited) Push(w, ContactKind::CollisionExit, k);
    for (PairKey k : triggers.entered) Push(w, ContactKind::TriggerEnter, k);
    auto& begun = w.beginVelocity;
    // Sorted by key for the search below, with the sequence number breaking ties, so a pair that
    // began several contacts yields the first one's velocity.
    std::sort(begun.begin(), begun.end(), [](const PhysicsWorld::BeginVelocity& x, const PhysicsWorld::BeginVelocity& y) {
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    for (PairKey k : solids.entered) {
        auto it = std::lower_bound(begun.begin(), begun.end(), k,
                                   [](const PhysicsWorld::BeginVelocity& b, PairKey key) { return b.key < key; });
        // The velocity noted when contact began is preferred, because by now the solver has
        // changed it and a hard impact may read as almost nothing. The current velocity is the
        // fallback.
        PushSolid(w, ContactKind::CollisionEnter, k, samples,
                  it != begun.end() && it->key == k ? it->velocity : RelativeVelocity(w, k));
    }
    for (PairKey k : triggers.stayed) Push(w, ContactKind::TriggerStay, k);
    for (PairKey k : solids.stayed) PushSolid(w, ContactKind::CollisionStay, k, samples, RelativeVelocity(w, k));
    w.beginVelocity.clear();
}

}  // namespace

void StepWorld(float dt) {
    // Written this way round so that NaN is refused along with zero and negative values; PreStep
    // divides by dt.
    if (!(dt > 0)) return;
    PhysicsWorld& w = TheWorld();
    SyncWorld();
    w.b2->SetGravity(B2(w.gravity));
    auto& bodies = w.Bodies();
    std::vector<Vector2>& held = w.held;
    // Runs parallel to the body list: entry i belongs to body i, so the list must keep its order
    // until PostStep has used it.
    held.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        held[i] = V2(bodies[i]->body->GetPosition());
        PreStep(*bodies[i], dt);
    }
    // The kinematic bodies moved to a target (MovePosition) this step.
    std::vector<Sweep> sweeps;
    // Runs after PreStep, which cancels moves of disabled bodies, and before PostStep, which
    // clears the moving flag. Moves of 0.25 or less are not swept.
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyBinding& b = *bodies[i];
        if (b.moving && b.body->IsEnabled() && b.body->GetType() == b2_kinematicBody &&
            Vector2::Distance(held[i], b.moveTarget) > kSweepSpacing)
            sweeps.push_back({&b, held[i], b.moveTarget});
    }
    w.b2->Step(dt, kVelocityIterations, kPositionIterations);
    for (size_t i = 0; i < bodies.size(); ++i) PostStep(*bodies[i], held[i]);
    // A frozen axis keeps the body where it stood: its way ends where it is.
    for (Sweep& s : sweeps) s.to = V2(s.body->body->GetPosition());
    Collect(w, sweeps);
}

}  // namespace eng::detail

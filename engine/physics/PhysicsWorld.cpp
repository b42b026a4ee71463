// The physics world's lifetime: created on first use, stepped and delivered
// by the frame hooks, dropped at teardown; and the exact shape overlap tests
// the step and the queries share.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

// Owns the single physics world and the callbacks the library makes into it. TheWorld builds the
// world on first use and registers frame hooks, which step it, deliver contacts and reset it. The
// filter and listeners map fixtures and joints back to engine records through their user data. The
// same records are reached from components, so ResetWorld clears those pointers before freeing
// anything.
ColliderBinding* BindingOf(const b2Fixture* f) {
    return f ? reinterpret_cast<ColliderBinding*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }

float ZAngle(const Transform& t) { return t.eulerAngles().z * Mathf::Deg2Rad; }

namespace {

// A distance proxy without the library's skin on polygons and edges, so
// overlap means the outlines themselves meet.
b2DistanceProxy BareProxy(const b2Fixture* f) {
    b2DistanceProxy proxy;
    proxy.Set(f->GetShape(), 0);
    if (f->GetType() != b2Shape::e_circle) proxy.m_radius = 0;
    return proxy;
}

// True when two outlines meet or cross. A gap of a few float epsilons still counts as touching,
// since exact contact rarely computes to zero.
bool Overlap(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    // Radii are subtracted from the distance, so a circle counts with its full size while the bare
    // polygons count with none.
    in.useRadii = true;
    b2SimplexCache cache;
    // The library reads the cache as a starting guess; a count of 0 tells it there is none.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;
}
}  // namespace

bool ShapesOverlap(const b2Fixture* a, const b2Fixture* b) {
    return Overlap(BareProxy(a), a->GetBody()->GetTransform(), BareProxy(b), b->GetBody()->GetTransform());
}

bool OverlapsCircle(const b2Fixture* f, Vector2 center, float radius) {
    // The proxy points into this shape instead of copying it, so the circle has to live until the
    // overlap test is done.
    b2CircleShape circle;
    circle.m_radius = radius;
    b2DistanceProxy proxy;
    proxy.Set(&circle, 0);
    b2Transform at;
    at.Set(B2(center), 0);
    return Overlap(BareProxy(f), f->GetBody()->GetTransform(), proxy, at);
}

namespace {

PhysicsWorld* gWorld = nullptr;

class Filter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Triggers are found by the overlap pass, not by solid contacts.
        if (a->IsSensor() || b->IsSensor()) return false;
        ColliderBinding* ca = BindingOf(a);
        ColliderBinding* cb = BindingOf(b);
        if (!ca || !cb) return false;
        return !TheWorld().Ignores(ca->layer, cb->layer);
    }
};

class Listener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (!a || !b) return;
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        // The library chooses which fixture is A. Swapping makes the stored value the higher id's
        // velocity minus the lower id's, whatever that choice was.
        if (a->id > b->id) std::swap(va, vb);
        auto& begun = TheWorld().beginVelocity;
        begun.push_back({MakePair(a->id, b->id), static_cast<uint32_t>(begun.size()), V2(vb - va)});
    }
};

class Goodbye final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<JointBinding*>(joint->GetUserData().pointer)) {
            // The library destroys a joint along with either of its bodies, so the record must
            // drop the pointer before it dangles.
            j->joint = nullptr;
            j->dirty = true;
        }
    }
    void SayGoodbye(b2Fixture* fixture) override {
        // Called when a body is destroyed with its fixtures still attached; the record's list must
        // not keep freed ones.
        if (ColliderBinding* c = BindingOf(fixture)) std::erase(c->fixtures, fixture);
    }
};

Filter gFilter;
Listener gListener;
Goodbye gGoodbye;

void ResetWorld();

void EnsureHooks() {
    // Hooks outlive a reset, so this flag stops a second world from registering them again and
    // being stepped twice a frame.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    FrameHooks::Add(FramePhase::PhysicsStep, [](float dt) {
        // Checks the pointer instead of calling TheWorld, so a game without physics never creates
        // a world just by running frames.
        if (gWorld) StepWorld(dt);
    });
    FrameHooks::Add(FramePhase::Contacts, [](float) {
        if (gWorld) DeliverContacts();
    });
    FrameHooks::Add(FramePhase::Reset, [](float) { ResetWorld(); });
}

// Forgets everything; components still holding records lose them.
void ResetWorld() {
    if (!gWorld) return;
    PhysicsWorld* w = gWorld;
    for (ColliderBinding* c : w->Colliders()) {
        // The component's pointer is cleared first, so a component that outlives the world does
        // not keep a freed record.
        PhysicsAccess::Binding(*c->owner) = nullptr;
        delete c;
    }
    for (BodyBinding* b : w->Bodies()) {
        PhysicsAccess::Binding(*b->owner) = nullptr;
        delete b;
    }
    for (JointBinding* j : w->joints) {
        PhysicsAccess::Binding(*j->owner) = nullptr;
        delete j;
    }
    gWorld = nullptr;
    delete w;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    b2 = new b2World(B2(gravity));
    b2->SetContactFilter(&gFilter);
    b2->SetContactListener(&gListener);
    b2->SetDestructionListener(&gGoodbye);
    b2BodyDef def;
    // A default body definition gives a static body at the origin. It is not in the Bodies list,
    // so it is not stepped or counted there.
    ground = b2->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // ResetWorld has already freed the records, so the listener that writes to them is detached
    // before the library's world goes.
    b2->SetDestructionListener(nullptr);
    delete b2;
}

namespace {
// Closes up the nulled places of records that left, renumbering the rest.
template <class Binding>
void CloseUp(std::vector<Binding*>& list, size_t& holes) {
    if (holes == 0) return;
    std::erase(list, nullptr);
    // Each record stores its own place in the list. Closing [A, null, B] gives [A, B], and B's
    // index goes from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->index = static_cast<uint32_t>(i);
    holes = 0;
}
}  // namespace

// Going through this accessor guarantees a list without null entries, so loops over it need no
// check. It may shift entries, so positions taken earlier can be out of date.
std::vector<ColliderBinding*>& PhysicsWorld::Colliders() {
    CloseUp(colliders, colliderHoles);
    return colliders;
}

std::vector<BodyBinding*>& PhysicsWorld::Bodies() {
    CloseUp(bodies, bodyHoles);
    return bodies;
}

PhysicsWorld& TheWorld() {
    if (!gWorld) {
        gWorld = new PhysicsWorld;
        EnsureHooks();
    }
    return *gWorld;
}

bool WorldExists() { return gWorld != nullptr; }

}  // namespace eng::detail

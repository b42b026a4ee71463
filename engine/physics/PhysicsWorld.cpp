// The physics world: records of colliders, bodies and joints kept in step
// with their transforms, the fixed step, and the contact bookkeeping.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {
ContactPoint2D Collision2D::GetContact(int index) const {
    return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint2D{};
}
}  // namespace eng

namespace eng::detail {

ColliderBinding*& PhysicsAccess::Binding(Collider2D& c) { return c.binding_; }
BodyBinding*& PhysicsAccess::Binding(Rigidbody2D& r) { return r.binding_; }
JointBinding*& PhysicsAccess::Binding(HingeJoint2D& j) { return j.binding_; }
void PhysicsAccess::BuildShapes(const Collider2D& c, Collider2D::ShapeSink& sink) { c.BuildShapes(sink); }
void PhysicsAccess::SetConnectedAnchor(HingeJoint2D& j, Vector2 anchor) { j.connectedAnchor_ = anchor; }

ColliderBinding* BindingOf(const b2Fixture* f) {
    return f ? reinterpret_cast<ColliderBinding*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

namespace {
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }

// A distance proxy without the library's skin on polygons and edges, so
// overlap means the outlines themselves meet.
b2DistanceProxy BareProxy(const b2Fixture* f) {
    b2DistanceProxy proxy;
    proxy.Set(f->GetShape(), 0);
    if (f->GetType() != b2Shape::e_circle) proxy.m_radius = 0;
    return proxy;
}

b2AABB FixtureBounds(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}
}  // namespace

namespace {
bool Overlap(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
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
    b2CircleShape circle;
    circle.m_radius = radius;
    b2DistanceProxy proxy;
    proxy.Set(&circle, 0);
    b2Transform at;
    at.Set(B2(center), 0);
    return Overlap(BareProxy(f), f->GetBody()->GetTransform(), proxy, at);
}

namespace {

// Smallest half size kept for boxes and circles: a zero-sized shape would
// give the library no area to work with.
constexpr float kMinHalfSize = 0.001f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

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
        if (a->id > b->id) std::swap(va, vb);
        TheWorld().beginVelocity.try_emplace(MakePair(a->id, b->id), V2(vb - va));
    }
};

class Goodbye final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<JointBinding*>(joint->GetUserData().pointer)) {
            j->joint = nullptr;
            j->dirty = true;
        }
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (ColliderBinding* c = BindingOf(fixture)) std::erase(c->fixtures, fixture);
    }
};

Filter gFilter;
Listener gListener;
Goodbye gGoodbye;

void ResetWorld();

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    FrameHooks::Add(FramePhase::PhysicsStep, [](float dt) {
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
    for (ColliderBinding* c : w->colliders) {
        PhysicsAccess::Binding(*c->owner) = nullptr;
        delete c;
    }
    for (BodyBinding* b : w->bodies) {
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

float ZAngle(const Transform& t) { return t.eulerAngles().z * Mathf::Deg2Rad; }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// The nearest body on the collider's object or up its parents.
BodyBinding* FindBody(const Collider2D& c) {
    for (Transform* t = c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) {
            BodyBinding* b = PhysicsAccess::Binding(*rb);
            if (b && !b->dying) return b;
        }
    }
    return nullptr;
}

// Pose of a collider's transform in its body's frame.
void RelativePose(const Transform& collider, const Transform& body, Vector2& pos, float& angle) {
    if (&collider == &body) {
        pos = {};
        angle = 0;
        return;
    }
    Vector3 cp = collider.position(), bp = body.position();
    float ba = ZAngle(body);
    b2Vec2 local = b2MulT(b2Rot(ba), b2Vec2(cp.x - bp.x, cp.y - bp.y));
    pos = V2(local);
    angle = ZAngle(collider) - ba;
}

// Turns the shapes a collider describes into fixtures on its body.
class FixtureBuilder final : public Collider2D::ShapeSink {
public:
    FixtureBuilder(ColliderBinding& c, b2Body* body) : c_(c), body_(body) {
        const Collider2D& col = *c.owner;
        rel_.Set(B2(c.relPosition), c.relAngle);
        scale_ = {c.scale.x, c.scale.y};
        offset_ = col.offset();
        def_.density = col.density();
        def_.friction = col.friction();
        def_.restitution = col.bounciness();
        def_.isSensor = col.isTrigger();
        def_.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    }

    void Polygon(const std::vector<Vector2>& convex) override {
        b2Vec2 pts[b2_maxPolygonVertices];
        int n = 0;
        for (Vector2 p : convex) {
            if (n == b2_maxPolygonVertices) break;
            b2Vec2 q = Map(p);
            bool welded = false;
            for (int i = 0; i < n && !welded; ++i)
                welded = b2DistanceSquared(q, pts[i]) < 0.25f * b2_linearSlop * b2_linearSlop;
            if (!welded) pts[n++] = q;
        }
        float area = 0;
        for (int i = 0; i < n; ++i) area += b2Cross(pts[i], pts[(i + 1) % n]);
        // The library replaces an outline it cannot hull by a 2 x 2 box:
        // never hand it one.
        if (n < 3 || std::fabs(area) < 1e-6f) return;
        b2PolygonShape shape;
        shape.Set(pts, n);
        Add(shape);
    }

    void Box(Vector2 size) override {
        float hx = std::max(std::fabs(size.x * scale_.x) * 0.5f, kMinHalfSize);
        float hy = std::max(std::fabs(size.y * scale_.y) * 0.5f, kMinHalfSize);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy, Map({0, 0}), rel_.q.GetAngle());
        Add(shape);
    }

    void Circle(float radius) override {
        b2CircleShape shape;
        shape.m_radius = std::max(std::fabs(radius) * std::max(std::fabs(scale_.x), std::fabs(scale_.y)), kMinHalfSize);
        shape.m_p = Map({0, 0});
        Add(shape);
    }

    void Edges(const std::vector<Vector2>& points) override {
        for (size_t i = 1; i < points.size(); ++i) {
            b2Vec2 a = Map(points[i - 1]), b = Map(points[i]);
            if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
            b2EdgeShape shape;
            shape.SetTwoSided(a, b);
            Add(shape);
        }
    }

private:
    b2Vec2 Map(Vector2 p) const {
        p += offset_;
        return b2Mul(rel_, b2Vec2(p.x * scale_.x, p.y * scale_.y));
    }
    void Add(const b2Shape& shape) {
        def_.shape = &shape;
        c_.fixtures.push_back(body_->CreateFixture(&def_));
    }

    ColliderBinding& c_;
    b2Body* body_;
    b2Transform rel_;
    Vector2 scale_, offset_;
    b2FixtureDef def_;
};

// Mass as the body's settings ask: the given mass spread like the colliders'
// area, or the colliders' own mass.
void ApplyMass(BodyBinding& b) {
    b2Body* body = b.body;
    const Rigidbody2D& r = *b.owner;
    body->SetFixedRotation(r.freezeRotation());
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody || r.useAutoMass()) return;
    b2MassData md;
    body->GetMassData(&md);
    float m = r.mass();
    if (md.mass > 0) {
        float c2 = b2Dot(md.center, md.center);
        float centralI = md.I - md.mass * c2;
        md.I = centralI * (m / md.mass) + m * c2;
    }
    md.mass = m;
    body->SetMassData(&md);
}

void MakeJoints();

}  // namespace

PhysicsWorld::PhysicsWorld() {
    b2 = new b2World(B2(gravity));
    b2->SetContactFilter(&gFilter);
    b2->SetContactListener(&gListener);
    b2->SetDestructionListener(&gGoodbye);
    b2BodyDef def;
    ground = b2->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    b2->SetDestructionListener(nullptr);
    delete b2;
}

PhysicsWorld& TheWorld() {
    if (!gWorld) {
        gWorld = new PhysicsWorld;
        EnsureHooks();
    }
    return *gWorld;
}

bool WorldExists() { return gWorld != nullptr; }

// ---- colliders ----

void RegisterCollider(Collider2D& col) {
    PhysicsWorld& w = TheWorld();
    ColliderBinding*& c = PhysicsAccess::Binding(col);
    if (c) return;
    c = new ColliderBinding;
    c->owner = &col;
    c->id = ++w.nextColliderId;
    w.colliders.push_back(c);
    w.byId[c->id] = c;
}

void UnregisterCollider(Collider2D& col) {
    ColliderBinding*& c = PhysicsAccess::Binding(col);
    if (!c) return;
    PhysicsWorld& w = TheWorld();
    RemoveFixtures(*c);
    if (c->ownBody) w.b2->DestroyBody(c->ownBody);
    std::erase(w.colliders, c);
    w.byId.erase(c->id);
    delete c;
    c = nullptr;
}

void RemoveFixtures(ColliderBinding& c) {
    if (c.body)
        for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
    c.fixtures.clear();
    if (BodyBinding* b = c.attached) {
        c.attached = nullptr;
        std::erase(b->colliders, &c);
        if (!b->dying) ApplyMass(*b);
    }
    c.body = nullptr;
    c.inWorld = false;
}

void BuildCollider(ColliderBinding& c) {
    PhysicsWorld& w = TheWorld();
    RemoveFixtures(c);
    Collider2D& col = *c.owner;
    GameObject* go = col.gameObject();
    if (!col.enabled() || !go->activeInHierarchy()) return;
    Transform& t = *col.transform();
    BodyBinding* b = FindBody(col);
    b2Body* body;
    if (b) {
        if (c.ownBody) {
            w.b2->DestroyBody(c.ownBody);
            c.ownBody = nullptr;
        }
        Transform& bt = *b->owner->transform();
        RelativePose(t, bt, c.relPosition, c.relAngle);
        c.bodyVersion = bt.worldVersion();
        body = b->body;
    } else {
        Vector3 p = t.position();
        if (!c.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = ZAngle(t);
            c.ownBody = w.b2->CreateBody(&def);
        } else {
            c.ownBody->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
        }
        c.relPosition = {};
        c.relAngle = 0;
        body = c.ownBody;
    }
    c.scale = t.lossyScale();
    c.version = t.worldVersion();
    c.layer = go->layer;
    c.body = body;
    FixtureBuilder builder(c, body);
    PhysicsAccess::BuildShapes(col, builder);
    c.inWorld = true;
    if (b) {
        c.attached = b;
        b->colliders.push_back(&c);
        ApplyMass(*b);
    }
}

void UpdateMaterial(ColliderBinding& c) {
    const Collider2D& col = *c.owner;
    for (b2Fixture* f : c.fixtures) {
        f->SetFriction(col.friction());
        f->SetRestitution(col.bounciness());
        f->SetDensity(col.density());
    }
    if (c.body)
        for (b2ContactEdge* e = c.body->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    if (c.attached) ApplyMass(*c.attached);
}

// ---- bodies ----

void RegisterBody(Rigidbody2D& r) {
    PhysicsWorld& w = TheWorld();
    BodyBinding*& b = PhysicsAccess::Binding(r);
    if (b) return;
    Vector2 v = r.velocity();
    float av = r.angularVelocity();
    b = new BodyBinding;
    b->owner = &r;
    Transform& t = *r.transform();
    Vector3 p = t.position();
    b2BodyDef def;
    def.type = ToB2(r.bodyType());
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(t);
    def.enabled = false;
    def.linearVelocity = B2(v);
    def.angularVelocity = av * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    b->body = w.b2->CreateBody(&def);
    b->version = t.worldVersion();
    b->angle = def.angle;
    w.bodies.push_back(b);
    ApplyBodySettings(*b);
}

void UnregisterBody(Rigidbody2D& r) {
    BodyBinding*& b = PhysicsAccess::Binding(r);
    if (!b) return;
    PhysicsWorld& w = TheWorld();
    b->dying = true;
    // Its colliders go to the next body up, or become static.
    std::vector<ColliderBinding*> colliders = b->colliders;
    for (ColliderBinding* c : colliders) RemoveFixtures(*c);
    for (ColliderBinding* c : colliders) BuildCollider(*c);
    w.b2->DestroyBody(b->body);  // its joints say goodbye
    std::erase(w.bodies, b);
    delete b;
    b = nullptr;
}

void RefreshBody(BodyBinding& b) {
    Rigidbody2D& r = *b.owner;
    GameObject* go = r.gameObject();
    bool on = r.simulated() && r.enabled() && go->activeInHierarchy();
    if (on && !b.body->IsEnabled()) {
        // It may have been moved while it was out of the world.
        Transform& t = *r.transform();
        Vector3 p = t.position();
        b.angle = ZAngle(t);
        b.body->SetTransform(b2Vec2(p.x, p.y), b.angle);
        b.version = t.worldVersion();
    }
    b.body->SetEnabled(on);
    if (!on) return;
    for (Collider2D* col : go->GetComponentsInChildren<Collider2D>()) {
        ColliderBinding* c = PhysicsAccess::Binding(*col);
        if (c && c->inWorld && c->attached != &b && FindBody(*col) == &b) BuildCollider(*c);
    }
}

void ApplyBodySettings(BodyBinding& b) {
    const Rigidbody2D& r = *b.owner;
    b2Body* body = b.body;
    b2BodyType type = ToB2(r.bodyType());
    if (body->GetType() != type) body->SetType(type);
    body->SetGravityScale(r.gravityScale());
    body->SetLinearDamping(std::max(0.0f, r.drag()));
    body->SetAngularDamping(std::max(0.0f, r.angularDrag()));
    body->SetBullet(r.collisionDetectionMode() == CollisionDetectionMode2D::Continuous);
    ApplyMass(b);
}

// ---- joints ----

void RegisterJoint(HingeJoint2D& hinge) {
    JointBinding*& j = PhysicsAccess::Binding(hinge);
    if (j) {
        j->dirty = true;
        return;
    }
    j = new JointBinding;
    j->owner = &hinge;
    TheWorld().joints.push_back(j);
}

void DropJoint(JointBinding& j) {
    if (j.joint) TheWorld().b2->DestroyJoint(j.joint);
    j.joint = nullptr;
    j.dirty = true;
}

void UnregisterJoint(HingeJoint2D& hinge) {
    JointBinding*& j = PhysicsAccess::Binding(hinge);
    if (!j) return;
    DropJoint(*j);
    std::erase(TheWorld().joints, j);
    delete j;
    j = nullptr;
}

namespace {

void MakeJoint(JointBinding& j) {
    PhysicsWorld& w = TheWorld();
    HingeJoint2D& h = *j.owner;
    if (!h.isActiveAndEnabled()) return;
    Rigidbody2D* own = h.GetComponent<Rigidbody2D>();
    BodyBinding* a = own ? PhysicsAccess::Binding(*own) : nullptr;
    Rigidbody2D* other = h.connectedBody();
    BodyBinding* b = other ? PhysicsAccess::Binding(*other) : nullptr;
    if (!a || (other && !b) || (b && b->body == a->body)) {
        if (!j.warned)
            Log::Warning("HingeJoint2D on \"" + h.name() +
                         "\": needs a Rigidbody2D on its object and a connected body other than its own");
        j.warned = true;
        return;
    }
    j.warned = false;
    Transform& ta = *own->transform();
    Vector3 sa = ta.lossyScale();
    b2Vec2 localA(h.anchor().x * sa.x, h.anchor().y * sa.y);
    b2Vec2 worldA = b2Mul(a->body->GetTransform(), localA);
    b2Body* bodyB = b ? b->body : w.ground;
    b2Vec2 localB;
    if (h.autoConfigureConnectedAnchor()) {
        localB = bodyB->GetLocalPoint(worldA);
        Vector2 anchorB = V2(localB);
        if (b) {
            Vector3 sb = other->transform()->lossyScale();
            anchorB = {sb.x != 0 ? localB.x / sb.x : 0, sb.y != 0 ? localB.y / sb.y : 0};
        }
        PhysicsAccess::SetConnectedAnchor(h, anchorB);
    } else if (b) {
        Vector3 sb = other->transform()->lossyScale();
        localB.Set(h.connectedAnchor().x * sb.x, h.connectedAnchor().y * sb.y);
    } else {
        localB = B2(h.connectedAnchor());
    }
    b2RevoluteJointDef def;
    def.bodyA = a->body;
    def.bodyB = bodyB;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.referenceAngle = bodyB->GetAngle() - a->body->GetAngle();
    def.collideConnected = h.enableCollision();
    def.enableLimit = h.useLimits();
    def.lowerAngle = std::min(h.limits().min, h.limits().max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(h.limits().min, h.limits().max) * Mathf::Deg2Rad;
    def.enableMotor = h.useMotor();
    def.motorSpeed = h.motor().motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = h.motor().maxMotorTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint = w.b2->CreateJoint(&def);
    j.dirty = false;
}

void MakeJoints() {
    PhysicsWorld& w = TheWorld();
    auto joints = w.joints;
    for (JointBinding* j : joints)
        if (j->dirty) {
            if (j->joint) DropJoint(*j);
            MakeJoint(*j);
        }
}

}  // namespace

// ---- keeping up with transforms ----

void SyncWorld() {
    PhysicsWorld& w = TheWorld();
    for (BodyBinding* b : w.bodies) {
        if (!b->body->IsEnabled()) continue;
        Transform& t = *b->owner->transform();
        uint64_t v = t.worldVersion();
        if (v == b->version) continue;
        b->version = v;
        Vector3 p = t.position();
        b->angle = ZAngle(t);
        b->body->SetTransform(b2Vec2(p.x, p.y), b->angle);
        b->body->SetAwake(true);
    }
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        ColliderBinding* c = w.colliders[i];
        if (!c->inWorld) continue;
        Collider2D& col = *c->owner;
        Transform& t = *col.transform();
        int layer = col.gameObject()->layer;
        if (layer != c->layer) {
            c->layer = layer;
            for (b2Fixture* f : c->fixtures) f->Refilter();
        }
        uint64_t v = t.worldVersion();
        if (c->attached) {
            Transform& bt = *c->attached->owner->transform();
            if (&bt == &t) {
                if (v == c->version) continue;
                c->version = v;
                if (t.lossyScale() != c->scale) BuildCollider(*c);
                continue;
            }
            uint64_t bv = bt.worldVersion();
            if (v == c->version && bv == c->bodyVersion) continue;
            c->version = v;
            c->bodyVersion = bv;
            Vector2 pos;
            float angle;
            RelativePose(t, bt, pos, angle);
            if (FindBody(col) != c->attached || t.lossyScale() != c->scale || pos != c->relPosition ||
                std::fabs(angle - c->relAngle) > 1e-6f)
                BuildCollider(*c);
        } else {
            if (v == c->version) continue;
            c->version = v;
            // Moved under a body, rescaled, or simply moved.
            if (FindBody(col) || t.lossyScale() != c->scale) {
                BuildCollider(*c);
            } else {
                Vector3 p = t.position();
                c->ownBody->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
            }
        }
    }
    MakeJoints();
}

// ---- the step ----

namespace {

void PreStep(BodyBinding& b, float dt) {
    b2Body* body = b.body;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) {
        b.moving = b.turning = false;
        return;
    }
    if (b.moving) {
        b.keptVelocity = V2(body->GetLinearVelocity());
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
    if (frozen & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 v = body->GetLinearVelocity();
        if (frozen & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (frozen & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body->SetLinearVelocity(v);
    }
}

void PostStep(BodyBinding& b, Vector2 heldPosition) {
    b2Body* body = b.body;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) return;
    bool kinematic = body->GetType() == b2_kinematicBody;
    if (b.moving) {
        body->SetLinearVelocity(B2(b.keptVelocity));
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
    if (p.x != cur.x || p.y != cur.y) t.SetPosition(Vector3(p.x, p.y, cur.z));
    float angle = body->GetAngle();
    if (angle != b.angle) {
        Vector3 e = t.eulerAngles();
        e.z = angle * Mathf::Rad2Deg;
        t.SetEulerAngles(e);
        b.angle = angle;
    }
    b.version = t.worldVersion();
}

class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const PhysicsWorld& w, ColliderBinding& trigger, b2Fixture* fixture, std::vector<PairKey>& out)
        : w_(w), trigger_(trigger), fixture_(fixture), out_(out) {}
    bool ReportFixture(b2Fixture* other) override {
        ColliderBinding* o = BindingOf(other);
        if (!o || o == &trigger_) return true;
        if (other->IsSensor() && o->id < trigger_.id) return true;  // that trigger's own pass reports it
        if (!trigger_.attached && !o->attached) return true;          // no body on either side
        if (trigger_.attached && trigger_.attached == o->attached) return true;
        if (w_.Ignores(trigger_.layer, o->layer)) return true;
        if (ShapesOverlap(fixture_, other)) out_.push_back(MakePair(trigger_.id, o->id));
        return true;
    }

private:
    const PhysicsWorld& w_;
    ColliderBinding& trigger_;
    b2Fixture* fixture_;
    std::vector<PairKey>& out_;
};

struct SolidSample {
    PairKey key;
    SolidPoint point;
};

void Push(PhysicsWorld& w, ContactKind kind, PairKey key) {
    PendingContact e;
    e.kind = kind;
    e.a = PairFirst(key);
    e.b = PairSecond(key);
    w.pending.push_back(e);
}

Vector2 RelativeVelocity(PhysicsWorld& w, PairKey key) {
    auto a = w.byId.find(PairFirst(key)), b = w.byId.find(PairSecond(key));
    if (a == w.byId.end() || b == w.byId.end() || !a->second->body || !b->second->body) return {};
    return V2(b->second->body->GetLinearVelocity() - a->second->body->GetLinearVelocity());
}

void PushSolid(PhysicsWorld& w, ContactKind kind, PairKey key, const std::vector<SolidSample>& samples, Vector2 velocity) {
    Push(w, kind, key);
    PendingContact& e = w.pending.back();
    e.velocityBA = velocity;
    auto lo = std::lower_bound(samples.begin(), samples.end(), key,
                               [](const SolidSample& s, PairKey k) { return s.key < k; });
    e.firstPoint = static_cast<uint32_t>(w.points.size());
    for (auto it = lo; it != samples.end() && it->key == key; ++it) w.points.push_back(it->point);
    e.pointCount = static_cast<uint32_t>(w.points.size()) - e.firstPoint;
}

void Collect(PhysicsWorld& w) {
    std::vector<PairKey> touching;
    for (ColliderBinding* c : w.colliders) {
        if (!c->inWorld || !c->owner->isTrigger() || !c->body || !c->body->IsEnabled()) continue;
        for (b2Fixture* f : c->fixtures) {
            OverlapQuery query(w, *c, f, touching);
            w.b2->QueryAABB(&query, FixtureBounds(f));
        }
    }
    PairChanges triggers;
    w.triggerPairs.Update(touching, triggers);

    std::vector<SolidSample> samples;
    for (b2Contact* contact = w.b2->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (!a || !b) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 normal = a->id < b->id ? wm.normal : -wm.normal;
        PairKey key = MakePair(a->id, b->id);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            samples.push_back({key, {V2(wm.points[i]), V2(normal), wm.separations[i]}});
    }
    std::stable_sort(samples.begin(), samples.end(),
                     [](const SolidSample& x, const SolidSample& y) { return x.key < y.key; });
    std::vector<PairKey> solid;
    for (const auto& s : samples)
        if (solid.empty() || solid.back() != s.key) solid.push_back(s.key);
    PairChanges solids;
    w.solidPairs.Update(solid, solids);

    for (PairKey k : triggers.exited) Push(w, ContactKind::TriggerExit, k);
    for (PairKey k : solids.exited) Push(w, ContactKind::CollisionExit, k);
    for (PairKey k : triggers.entered) Push(w, ContactKind::TriggerEnter, k);
    for (PairKey k : solids.entered) {
        auto it = w.beginVelocity.find(k);
        PushSolid(w, ContactKind::CollisionEnter, k, samples,
                  it != w.beginVelocity.end() ? it->second : RelativeVelocity(w, k));
    }
    for (PairKey k : triggers.stayed) Push(w, ContactKind::TriggerStay, k);
    for (PairKey k : solids.stayed) PushSolid(w, ContactKind::CollisionStay, k, samples, RelativeVelocity(w, k));
    w.beginVelocity.clear();
}

}  // namespace

void StepWorld(float dt) {
    if (!(dt > 0)) return;
    PhysicsWorld& w = TheWorld();
    SyncWorld();
    w.b2->SetGravity(B2(w.gravity));
    std::vector<Vector2> held(w.bodies.size());
    for (size_t i = 0; i < w.bodies.size(); ++i) {
        held[i] = V2(w.bodies[i]->body->GetPosition());
        PreStep(*w.bodies[i], dt);
    }
    w.b2->Step(dt, kVelocityIterations, kPositionIterations);
    for (size_t i = 0; i < w.bodies.size(); ++i) PostStep(*w.bodies[i], held[i]);
    Collect(w);
}

// ---- delivery ----

namespace {

template <class Handler, class Fn>
void SendTo(const Ref<GameObject>& target, const Fn& call) {
    GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Component>> handlers;
    for (Component* c : go->components())
        if (dynamic_cast<Handler*>(c)) handlers.emplace_back(c);
    for (auto& ref : handlers) {
        // An earlier handler may have deactivated or destroyed the object.
        if (!target || !target->activeInHierarchy()) return;
        if (Component* c = ref.get()) call(*dynamic_cast<Handler*>(c));
    }
}

// Delivers one side of a pair: `self` is told about `other`.
void DeliverSide(PhysicsWorld& w, const PendingContact& e, const std::vector<SolidPoint>& points, uint32_t selfId,
                 uint32_t otherId) {
    auto si = w.byId.find(selfId), oi = w.byId.find(otherId);
    if (si == w.byId.end() || oi == w.byId.end()) return;
    ColliderBinding& self = *si->second;
    ColliderBinding& other = *oi->second;
    Collider2D& me = *self.owner;
    Ref<Collider2D> them(other.owner);
    GameObject* bodyObject = self.attached ? self.attached->owner->gameObject() : nullptr;
    Ref<GameObject> targets[2] = {me.gameObject(), bodyObject != me.gameObject() ? bodyObject : nullptr};
    bool first = selfId == e.a;

    bool trigger = e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::TriggerStay ||
                   e.kind == ContactKind::TriggerExit;
    if (trigger) {
        for (const auto& go : targets)
            SendTo<ITriggerHandler>(go, [&](ITriggerHandler& h) {
                Collider2D* o = them.get();
                if (!o) return;
                if (e.kind == ContactKind::TriggerEnter) h.OnTriggerEnter2D(*o);
                else if (e.kind == ContactKind::TriggerStay) h.OnTriggerStay2D(*o);
                else h.OnTriggerExit2D(*o);
            });
        return;
    }
    Collision2D c;
    c.collider = other.owner;
    c.otherCollider = &me;
    c.rigidbody = other.attached ? other.attached->owner : nullptr;
    c.otherRigidbody = self.attached ? self.attached->owner : nullptr;
    c.gameObject = other.owner->gameObject();
    c.relativeVelocity = first ? e.velocityBA : -e.velocityBA;
    for (uint32_t i = 0; i < e.pointCount; ++i) {
        const SolidPoint& p = points[e.firstPoint + i];
        c.contacts.push_back({p.point, first ? -p.normal : p.normal, p.separation});
    }
    Ref<Collider2D> meRef(&me);
    for (const auto& go : targets)
        SendTo<ICollisionHandler>(go, [&](ICollisionHandler& h) {
            if (!them || !meRef) return;
            if (e.kind == ContactKind::CollisionEnter) h.OnCollisionEnter2D(c);
            else if (e.kind == ContactKind::CollisionStay) h.OnCollisionStay2D(c);
            else h.OnCollisionExit2D(c);
        });
}

}  // namespace

void DeliverContacts() {
    PhysicsWorld& w = TheWorld();
    if (w.pending.empty()) return;
    std::vector<PendingContact> events;
    std::vector<SolidPoint> points;
    events.swap(w.pending);
    points.swap(w.points);
    for (const PendingContact& e : events) {
        if (!gWorld) return;  // torn down by a callback
        DeliverSide(w, e, points, e.a, e.b);
        DeliverSide(w, e, points, e.b, e.a);
    }
}

}  // namespace eng::detail

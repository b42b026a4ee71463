// The world's records of colliders, bodies and joints: registering them,
// building fixtures from the shapes a collider describes, body settings and
// mass, and making joints.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

// These return a reference to the component's own pointer, so the register and unregister
// functions below set and clear that field by plain assignment.
ColliderBinding*& PhysicsAccess::Binding(Collider2D& c) { return c.binding_; }
BodyBinding*& PhysicsAccess::Binding(Rigidbody2D& r) { return r.binding_; }
JointBinding*& PhysicsAccess::Binding(HingeJoint2D& j) { return j.binding_; }
void PhysicsAccess::BuildShapes(const Collider2D& c, Collider2D::ShapeSink& sink) { c.BuildShapes(sink); }
// Writes the field directly: the public setter would call Changed and mark dirty the very joint
// that MakeJoint is making.
void PhysicsAccess::SetConnectedAnchor(HingeJoint2D& j, Vector2 anchor) { j.connectedAnchor_ = anchor; }

namespace {

// Smallest half size kept for boxes and circles: a zero-sized shape would
// give the library no area to work with.
constexpr float kMinHalfSize = 0.001f;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

// The nearest body on the collider's object or up its parents.
BodyBinding* FindBody(const Collider2D& c) {
    for (Transform* t = c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) {
            BodyBinding* b = PhysicsAccess::Binding(*rb);
            // A dying body is passed over, so the colliders rebuilt by UnregisterBody land on the
            // next body up.
            if (b && !b->dying) return b;
        }
    }
    return nullptr;
}

// Whether a body that has not woken yet sits on the collider's object or
// up its parents (when none that has woken does).
bool BodyToCome(const Collider2D& c) {
    for (Transform* t = c.transform(); t; t = t->parent()) {
        // A body on an inactive object does not count, and neither does a dying one, which still
        // has its binding; the collider then becomes static and does not wait.
        const GameObject* go = t->gameObject();
        if (auto* rb = go->GetComponent<Rigidbody2D>())
            if (!PhysicsAccess::Binding(*rb) && go->activeInHierarchy()) return true;
    }
    return false;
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
    // Turns the world offset back by the body's angle. With the body at (1, 0) turned 90 degrees
    // and the collider at (1, 2), the offset (0, 2) becomes (2, 0). Scale is not divided out,
    // since bodies have none.
    b2Vec2 local = b2MulT(b2Rot(ba), b2Vec2(cp.x - bp.x, cp.y - bp.y));
    pos = V2(local);
    angle = ZAngle(collider) - ba;
}

namespace {


// Turns the shapes a collider describes into fixtures on its body.
class FixtureBuilder final : public Collider2D::ShapeSink {
public:
    // Copies the relative pose and scale from the binding, so BuildCollider must fill those in
    // first. One definition serves all the fixtures of the collider, and its user data leads from
    // a fixture back to the binding.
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
            // Points beyond the library's vertex limit are dropped.
            if (n == b2_maxPolygonVertices) break;
            b2Vec2 q = Map(p);
            bool welded = false;
            // Points closer than half of b2_linearSlop to one already kept are merged, so n counts
            // only distinct corners.
            for (int i = 0; i < n && !welded; ++i)
                welded = b2DistanceSquared(q, pts[i]) < 0.25f * b2_linearSlop * b2_linearSlop;
            if (!welded) pts[n++] = q;
        }
        // This is twice the signed area: a unit square gives 2 or -2 depending on its winding. A
        // mirrored scale flips the sign, hence the absolute value in the test below.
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
        // The size is scaled here, since only the centre goes through Map. A width of 2 at scale
        // -1.5 gives a half width of 1.5; the absolute value keeps mirrored boxes valid.
        float hx = std::max(std::fabs(size.x * scale_.x) * 0.5f, kMinHalfSize);
        float hy = std::max(std::fabs(size.y * scale_.y) * 0.5f, kMinHalfSize);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy, Map({0, 0}), rel_.q.GetAngle());
        Add(shape);
    }

    void Circle(float radius) override {
        b2CircleShape shape;
        // A circle cannot become an ellipse, so the larger scale decides: radius 0.5 at scale (2,
        // -3) becomes 1.5.
        shape.m_radius = std::max(std::fabs(radius) * std::max(std::fabs(scale_.x), std::fabs(scale_.y)), kMinHalfSize);
        shape.m_p = Map({0, 0});
        Add(shape);
    }

    void Edges(const std::vector<Vector2>& points) override {
        for (size_t i = 1; i < points.size(); ++i) {
            b2Vec2 a = Map(points[i - 1]), b = Map(points[i]);
            // Segments too short for the library to handle well are skipped; the others are still
            // built from their own two points.
            if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
            b2EdgeShape shape;
            shape.SetTwoSided(a, b);
            Add(shape);
        }
    }

private:
    // The order matters: the offset is added before scaling, and the pose in the body's frame
    // comes last. Point (1, 0) with offset (0, 1) and scale (2, 3) maps to (2, 3) when the
    // relative pose is zero.
    b2Vec2 Map(Vector2 p) const {
        p += offset_;
        return b2Mul(rel_, b2Vec2(p.x * scale_.x, p.y * scale_.y));
    }
    void Add(const b2Shape& shape) {
        def_.shape = &shape;
        // The library clones the shape, so the pointer to the caller's local shape has to last
        // only for this call.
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
    // Starts again from the fixtures' densities, so an override from an earlier call is discarded
    // and repeated calls do not add up.
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody || r.useAutoMass()) return;
    b2MassData md;
    body->GetMassData(&md);
    float m = r.mass();
    if (md.mass > 0) {
        // The library gives inertia about the body's origin, so the part due to the centre's
        // offset is taken out, the rest is scaled with the mass, and the offset part is put back
        // for the new mass. With mass 2, inertia 3 and the centre 1 away, a wanted mass of 4 gives
        // (3 - 2) * 2 + 4 = 6.
        float c2 = b2Dot(md.center, md.center);
        float centralI = md.I - md.mass * c2;
        md.I = centralI * (m / md.mass) + m * c2;
    }
    md.mass = m;
    body->SetMassData(&md);
}

}  // namespace

// ---- colliders ----

void RegisterCollider(Collider2D& col) {
    PhysicsWorld& w = TheWorld();
    ColliderBinding*& c = PhysicsAccess::Binding(col);
    if (c) return;
    c = new ColliderBinding;
    c->owner = &col;
    c->id = ++w.nextColliderId;
    c->index = static_cast<uint32_t>(w.colliders.size());
    w.colliders.push_back(c);
    w.byId[c->id] = c;
}

void UnregisterCollider(Collider2D& col) {
    ColliderBinding*& c = PhysicsAccess::Binding(col);
    if (!c) return;
    PhysicsWorld& w = TheWorld();
    RemoveFixtures(*c);
    // RemoveFixtures leaves the collider's own static body in place for reuse, so it has to be
    // destroyed here.
    if (c->ownBody) w.b2->DestroyBody(c->ownBody);
    // The slot is emptied and not erased, because erasing would shift the indices stored in later
    // bindings. Code walking the list must therefore skip nulls.
    w.colliders[c->index] = nullptr;
    ++w.colliderHoles;
    w.byId.erase(c->id);
    delete c;
    c = nullptr;
}

// Takes the collider out of the world but keeps its binding and any static body of its own. It can
// be called when nothing has been built.
void RemoveFixtures(ColliderBinding& c) {
    if (c.body)
        for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
    c.fixtures.clear();
    if (BodyBinding* b = c.attached) {
        c.attached = nullptr;
        std::erase(b->colliders, &c);
        // The remaining colliders now decide the mass distribution; a dying body is about to be
        // destroyed and needs none.
        if (!b->dying) ApplyMass(*b);
    }
    c.body = nullptr;
    c.inWorld = false;
    c.awaitingBody = false;
}

void BuildCollider(ColliderBinding& c) {
    PhysicsWorld& w = TheWorld();
    // Clearing first makes this usable from any state, and means that a disabled or inactive
    // collider simply ends up with no fixtures.
    RemoveFixtures(c);
    Collider2D& col = *c.owner;
    GameObject* go = col.gameObject();
    if (!col.enabled() || !go->activeInHierarchy()) return;
    Transform& t = *col.transform();
    BodyBinding* b = FindBody(col);
    if (!b && BodyToCome(col)) {
        // Built when that body wakes: a static body made now would be torn
        // down again at once.
        c.awaitingBody = true;
        return;
    }
    b2Body* body;
    if (b) {
        // The collider was static until now, so its own body is no longer needed.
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
            // A static body left from an earlier build is moved to the new pose. The collider then
            // sits exactly at its body's origin, so the relative pose is zero.
            c.ownBody->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
        }
        c.relPosition = {};
        c.relAngle = 0;
        body = c.ownBody;
    }
    // The scale must be stored before the builder is constructed, as the builder copies it.
    c.scale = t.lossyScale();
    c.version = t.worldVersion();
    c.layer = go->layer;
    c.body = body;
    FixtureBuilder builder(c, body);
    PhysicsAccess::BuildShapes(col, builder);
    c.inWorld = true;
    // Attached only after the fixtures exist, so that ApplyMass takes them into account.
    if (b) {
        c.attached = b;
        b->colliders.push_back(&c);
        ApplyMass(*b);
    }
}

// Changes the fixtures in place, so existing contacts survive a change of material.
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
    // Setting a fixture's density does not update the body's mass by itself.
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
    // The body starts out of the simulation; RefreshBody enables it once its component and object
    // allow it.
    def.enabled = false;
    def.linearVelocity = B2(v);
    def.angularVelocity = av * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    b->body = w.b2->CreateBody(&def);
    b->version = t.worldVersion();
    b->angle = def.angle;
    b->index = static_cast<uint32_t>(w.bodies.size());
    w.bodies.push_back(b);
    ApplyBodySettings(*b);
    // The colliders below that were waiting for it.
    for (Collider2D* col : r.gameObject()->GetComponentsInChildren<Collider2D>()) {
        ColliderBinding* c = PhysicsAccess::Binding(*col);
        // BuildCollider looks up the nearest body itself. Children already built on something else
        // are left to RefreshBody.
        if (c && c->awaitingBody) BuildCollider(*c);
    }
}

void UnregisterBody(Rigidbody2D& r) {
    BodyBinding*& b = PhysicsAccess::Binding(r);
    if (!b) return;
    PhysicsWorld& w = TheWorld();
    // Set before the colliders are touched: it makes FindBody skip this body and RemoveFixtures
    // skip its mass.
    b->dying = true;
    // Its colliders go to the next body up, or become static.
    std::vector<ColliderBinding*> colliders = b->colliders;
    for (ColliderBinding* c : colliders) RemoveFixtures(*c);
    for (ColliderBinding* c : colliders) BuildCollider(*c);
    w.b2->DestroyBody(b->body);  // its joints say goodbye
    // Emptied and not erased, as for colliders, to keep the other bodies' indices valid.
    w.bodies[b->index] = nullptr;
    ++w.bodyHoles;
    delete b;
    b = nullptr;
}

void RefreshBody(BodyBinding& b) {
    Rigidbody2D& r = *b.owner;
    GameObject* go = r.gameObject();
    bool on = r.simulated() && r.enabled() && go->activeInHierarchy();
    // The pose is taken from the transform only when going from off to on; a body that is already
    // enabled keeps the pose it has in the simulation.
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
        // Takes over colliders that were built as static or on a body further up. The FindBody
        // test leaves alone those that have a nearer body of their own.
        if (c && c->inWorld && c->attached != &b && FindBody(*col) == &b) BuildCollider(*c);
    }
}

void ApplyBodySettings(BodyBinding& b) {
    const Rigidbody2D& r = *b.owner;
    b2Body* body = b.body;
    b2BodyType type = ToB2(r.bodyType());
    if (body->GetType() != type) body->SetType(type);
    body->SetGravityScale(r.gravityScale());
    // Negative damping would speed the body up, so it is held at zero.
    body->SetLinearDamping(std::max(0.0f, r.drag()));
    body->SetAngularDamping(std::max(0.0f, r.angularDrag()));
    body->SetBullet(r.collisionDetectionMode() == CollisionDetectionMode2D::Continuous);
    // Comes after the type change, since that makes the library recompute the mass from the
    // fixtures and would undo an override.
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

// Leaves the binding dirty, so the next MakeJoints tries again. For a disabled hinge that attempt
// returns early and the binding stays dirty until it is enabled.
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
    // Each early return leaves the binding dirty, so the joint is tried again on every pass until
    // it can be made.
    if (!h.isActiveAndEnabled()) return;
    Rigidbody2D* own = h.GetComponent<Rigidbody2D>();
    BodyBinding* a = own ? PhysicsAccess::Binding(*own) : nullptr;
    Rigidbody2D* other = h.connectedBody();
    BodyBinding* b = other ? PhysicsAccess::Binding(*other) : nullptr;
    // Having no connected body is fine and pins to the ground body; having one without a binding
    // is not. The warned flag limits the log to one message until an attempt gets past this test.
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
    // Body frames carry no scale, so the anchor is scaled here: (0.5, 0) on an object of scale 2
    // becomes (1, 0).
    b2Vec2 localA(h.anchor().x * sa.x, h.anchor().y * sa.y);
    b2Vec2 worldA = b2Mul(a->body->GetTransform(), localA);
    b2Body* bodyB = b ? b->body : w.ground;
    b2Vec2 localB;
    if (h.autoConfigureConnectedAnchor()) {
        localB = bodyB->GetLocalPoint(worldA);
        Vector2 anchorB = V2(localB);
        if (b) {
            Vector3 sb = other->transform()->lossyScale();
            // The reverse of the scaling above, so that the stored anchor is in the object's own
            // frame; a zero scale would divide by zero and gives 0 instead.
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
    // Makes the present pose angle zero, from which the limits are counted. With this body at 10
    // degrees and the other at 40, the reference is 30 and the joint reads 0. A joint made again
    // starts from zero again.
    def.referenceAngle = bodyB->GetAngle() - a->body->GetAngle();
    def.collideConnected = h.enableCollision();
    def.enableLimit = h.useLimits();
    // The library needs lower <= upper, so limits given in reverse are swapped: 90 and -30 become
    // -30 to 90.
    def.lowerAngle = std::min(h.limits().min, h.limits().max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(h.limits().min, h.limits().max) * Mathf::Deg2Rad;
    def.enableMotor = h.useMotor();
    def.motorSpeed = h.motor().motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = h.motor().maxMotorTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint = w.b2->CreateJoint(&def);
    j.dirty = false;
}

}  // namespace

void MakeJoints() {
    PhysicsWorld& w = TheWorld();
    // Looping over a copy keeps the iteration valid if the list changes meanwhile.
    auto joints = w.joints;
    for (JointBinding* j : joints)
        if (j->dirty) {
            // RegisterJoint can mark a binding dirty while its joint still exists; without this
            // the old joint would stay in the world beside the new one.
            if (j->joint) DropJoint(*j);
            MakeJoint(*j);
        }
}

}  // namespace eng::detail

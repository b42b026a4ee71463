/*
 * Holds a body's settings in the component and passes them on to a Box2D body while binding_ is
 * set. Setters store the value first and then push it, so settings made without a binding are
 * kept, while forces and move requests made then are dropped. Velocity and pose are read back from
 * the Box2D body when there is one. Angles are degrees in this interface and radians in Box2D and
 * the binding, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {
namespace {
b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }
}  // namespace

// The velocities go through the getters because the fields of a bound body can lag behind the
// simulation. binding_ is left null, so the copy never shares the original's body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      bodyType_(o.bodyType_),
      simulated_(o.simulated_),
      useAutoMass_(o.useAutoMass_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_),
      collisionMode_(o.collisionMode_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    // Covers a component destroyed while its binding is still set; otherwise the record would
    // point to a dead owner.
    if (binding_) detail::UnregisterBody(*this);
}

void Rigidbody2D::Awake() { detail::RegisterBody(*this); }

void Rigidbody2D::OnEnable() {
    if (binding_) detail::RefreshBody(*binding_);
}

void Rigidbody2D::OnDisable() {
    if (binding_) binding_->body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { detail::UnregisterBody(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    // Without a body the stored flag is all there is to change. Switching on goes through
    // RefreshBody, since the object's own state also decides whether the body is enabled.
    if (!binding_) return;
    if (simulated)
        detail::RefreshBody(*binding_);
    else
        binding_->body->SetEnabled(false);
}

Vector2 Rigidbody2D::velocity() const { return binding_ ? detail::V2(binding_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (binding_) binding_->body->SetLinearVelocity(ToBox2D(v));
}

float Rigidbody2D::angularVelocity() const {
    return binding_ ? binding_->body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (binding_) binding_->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (binding_) {
        binding_->body->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would go on
        // hanging where it is.
        binding_->body->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    // Box2D reports a mass of 0 for static and kinematic bodies, so those get the stored value
    // instead.
    if (useAutoMass_ && binding_ && bodyType_ == RigidbodyType2D::Dynamic) return binding_->body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(mass > 0)) return;
    mass_ = mass;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetConstraints(int constraints) {
    // Bits outside the three flags are dropped: 12 is stored as 4.
    constraints_ = constraints & RigidbodyConstraints2D::FreezeAll;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Touches the rotation bit alone: with both position flags set (3), freezing gives 7 and
    // unfreezing gives 3 again.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionMode_ = mode;
    if (binding_) detail::ApplyBodySettings(*binding_);
}

Vector2 Rigidbody2D::position() const {
    // A transform moved by a script since the last step is where the body goes next.
    if (!binding_ || transform()->worldVersion() != binding_->version) return Vector2(transform()->position());
    return detail::V2(binding_->body->GetPosition());
}

float Rigidbody2D::rotation() const {
    if (!binding_ || transform()->worldVersion() != binding_->version) return transform()->eulerAngles().z;
    // Box2D does not wrap its angle, so this can go past 360.
    return binding_->body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform& t = *transform();
    // The depth is carried over because a 2D move must not change it; PickOrder::Before also sorts
    // on it first.
    t.SetPosition(Vector3(p.x, p.y, t.position().z));
    if (binding_) detail::SyncWorld();
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = *transform();
    Vector3 e = t.eulerAngles();
    e.z = degrees;
    t.SetEulerAngles(e);
    if (binding_) detail::SyncWorld();
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!binding_ || bodyType_ == RigidbodyType2D::Static) return;
    // Only records the request for the next step; a second call before that step replaces the
    // target. The transform is not touched here.
    binding_->moving = true;
    binding_->moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!binding_ || bodyType_ == RigidbodyType2D::Static) return;
    binding_->turning = true;
    binding_->turnTarget = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!binding_) return;
    // A force acts over the coming step, an impulse changes the velocity at once: an impulse of 2
    // on a mass of 4 adds 0.5 units per second. The true argument wakes a sleeping body, and Box2D
    // ignores both calls on bodies that are not dynamic.
    if (mode == ForceMode2D::Force)
        binding_->body->ApplyForceToCenter(ToBox2D(force), true);
    else
        binding_->body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!binding_) return;
    // Away from the centre of mass the same push also turns the body.
    if (mode == ForceMode2D::Force)
        binding_->body->ApplyForce(ToBox2D(force), ToBox2D(worldPoint), true);
    else
        binding_->body->ApplyLinearImpulse(ToBox2D(force), ToBox2D(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!binding_) return;
    if (mode == ForceMode2D::Force)
        binding_->body->ApplyTorque(torque, true);
    else
        binding_->body->ApplyAngularImpulse(torque, true);
}

// False without a binding, so IsSleeping is then true.
bool Rigidbody2D::IsAwake() const { return binding_ && binding_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (binding_) binding_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (binding_) binding_->body->SetAwake(false);
}

}  // namespace eng

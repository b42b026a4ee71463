/*
 * Keeps the hinge's settings on the component and treats the library joint as disposable. A setter
 * stores its value and drops the joint, which leaves the binding dirty, so the joint is made again
 * from whatever the settings are by then. Enabling registers a binding, disabling drops only the
 * joint, and destruction removes the binding too.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

// binding_ is left out, so a copy starts unbound and gets its own binding when enabled; a shared
// one would be deleted twice.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& o)
    : Component(o),
      connectedBody_(o.connectedBody_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      autoConfigure_(o.autoConfigure_),
      enableCollision_(o.enableCollision_),
      useLimits_(o.useLimits_),
      limits_(o.limits_),
      useMotor_(o.useMotor_),
      motor_(o.motor_) {}

HingeJoint2D::~HingeJoint2D() {
    // Does nothing after OnDestroy, because UnregisterJoint has set binding_ to null by then.
    if (binding_) detail::UnregisterJoint(*this);
}

void HingeJoint2D::OnEnable() { detail::RegisterJoint(*this); }

void HingeJoint2D::OnDisable() {
    if (binding_) detail::DropJoint(*binding_);
}

void HingeJoint2D::OnDestroy() { detail::UnregisterJoint(*this); }

void HingeJoint2D::Changed() {
    if (binding_) detail::DropJoint(*binding_);  // made again at the next step or query
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Changed();
}
void HingeJoint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Changed();
}
void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    Changed();
}
void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Changed();
}
void HingeJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}
void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    Changed();
}
void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    Changed();
}
void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    Changed();
}
void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Changed();
}

bool HingeJoint2D::IsInWorld() const {
    // Gives a joint dropped by a setter the chance to return before the answer is read.
    if (binding_ && binding_->dirty) detail::SyncWorld();
    return binding_ && binding_->joint;
}

float HingeJoint2D::jointAngle() const {
    if (!IsInWorld()) return 0;
    // MakeJoint creates only revolute joints, so the cast holds.
    return static_cast<b2RevoluteJoint*>(binding_->joint)->GetJointAngle() * Mathf::Rad2Deg;
}

float HingeJoint2D::jointSpeed() const {
    if (!IsInWorld()) return 0;
    return static_cast<b2RevoluteJoint*>(binding_->joint)->GetJointSpeed() * Mathf::Rad2Deg;
}

}  // namespace eng

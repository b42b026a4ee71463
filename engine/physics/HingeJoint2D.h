#pragma once
// A pin between this object's body and a connected body (or a fixed point in
// the world when there is none): the bodies keep the anchor points together
// and turn freely about them, within limits and driven by a motor when set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {

class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0, max = 359;  // degrees
};

struct JointMotor2D {
    float motorSpeed = 0;        // degrees per second
    float maxMotorTorque = 10000;
};

namespace detail {
struct JointBinding;
struct PhysicsAccess;
}  // namespace detail

class HingeJoint2D final : public Component {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this body's frame.
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    // In the connected body's frame, or a world point without one. With the
    // automatic setting it is worked out when the joint is made, so that the
    // joint holds the bodies where they are.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    // The connected body's turn relative to this one since the joint was
    // made, and its rate; 0 while the joint is not in the world.
    float jointAngle() const;
    float jointSpeed() const;
    // The joint exists in the world now (both bodies are there).
    bool IsInWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemap& remap) override { remap.Remap(connectedBody_); }

private:
    friend struct detail::PhysicsAccess;
    void Changed();
    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    detail::JointBinding* binding_ = nullptr;
};

}  // namespace eng

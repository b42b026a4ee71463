#pragma once
// A 2D rigid body. The colliders on its object and below it (down to the next
// body) move with it. Dynamic bodies fall and are pushed; kinematic bodies
// move only by velocity or MovePosition and push dynamic ones; static bodies
// stay. Moving the transform from a script carries the body there at the
// next step (a teleport); after each step the body writes its x, y and
// z-rotation back to the transform (z stays).
//
// Angles are degrees, angular velocity degrees per second, as on transforms.
// A body covers at most 2 units per fixed step (100 units per second); a
// MovePosition further than that arrives over several steps, except for a
// kinematic body, which is put on its target.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Bit flags for Rigidbody2D::SetConstraints.
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

namespace detail {
struct BodyBinding;
struct PhysicsAccess;
}  // namespace detail

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : bodyType_(type) {}
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);

    // In the simulation: a body that is not simulated neither moves nor
    // touches anything, and its colliders are out of queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float speed() const { return velocity().magnitude(); }
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The mass; with useAutoMass, the colliders' area times their density.
    float mass() const;
    void SetMass(float mass);  // values <= 0 are ignored
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    int constraints() const { return constraints_; }
    void SetConstraints(int constraints);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // The body's pose in the world: its transform's x and y and z-rotation,
    // or where the simulation left it.
    Vector2 position() const;
    float rotation() const;
    // Teleports the body (and its transform) at once.
    void SetPosition(Vector2 p);
    void SetRotation(float degrees);

    // Moves the body to the point within the next fixed step, with the
    // velocity that takes it there, so contacts along the way happen. The
    // body's own velocity is restored after that step. Not for static bodies.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::PhysicsAccess;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool useAutoMass_ = false;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionMode_ = CollisionDetectionMode2D::Discrete;
    // Kept while there is no body in the world.
    Vector2 velocity_;
    float angularVelocity_ = 0;
    detail::BodyBinding* binding_ = nullptr;
};

}  // namespace eng

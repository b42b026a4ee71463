#pragma once
// 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
// up its parents (its attached body); without one it is a static collider
// that follows its transform when a script moves it. Its shape scales with
// the transform's world scale. Only enabled colliders of active objects take
// part in contacts, queries and pointer picking.
//
// Contact callbacks (see Contacts.h) reach the collider's object and, when
// the attached body sits on another object, that object too.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

class Rigidbody2D;

namespace detail {
struct ColliderBinding;
struct PhysicsAccess;
}  // namespace detail

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // Changing it ends the pair contacts of the old kind (exit callbacks) and
    // lets the new kind begin at the next step.
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Used for the body's mass when the body computes its mass from its colliders.
    float density() const { return density_; }
    void SetDensity(float density);

    // The body this collider moves with, or none for a static collider (or
    // one that is not in the world: disabled, or its object inactive).
    Rigidbody2D* attachedRigidbody() const;
    // In the physics world now: enabled, awake, object active.
    bool IsInWorld() const;

    // World-space bounding box of the shape (zero size at the transform's
    // position when not in the world). z is the transform's.
    Bounds bounds() const;
    // Whether the world point lies inside the shape (false when not in the world).
    bool OverlapPoint(Vector2 point) const;
    // Creation order among colliders: later colliders have higher numbers.
    uint32_t creationIndex() const { return creationIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Receives the shapes of a collider in its own unscaled frame, before the
    // offset is applied.
    struct ShapeSink {
        virtual ~ShapeSink() = default;
        virtual void Polygon(const std::vector<Vector2>& convexCcw) = 0;  // 3 to 8 points
        virtual void Box(Vector2 size) = 0;
        virtual void Circle(float radius) = 0;
        virtual void Edges(const std::vector<Vector2>& points) = 0;  // an open chain
    };

protected:
    Collider2D();
    Collider2D(const Collider2D& other);

    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // Rebuilds the shape after a change of its geometry; contacts go on.
    void ShapeChanged();

private:
    friend struct detail::PhysicsAccess;
    Vector2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    uint32_t creationIndex_ = 0;
    detail::ColliderBinding* binding_ = nullptr;
};

}  // namespace eng

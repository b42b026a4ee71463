#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle centred on the offset; the object's larger scale axis scales it.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink) const override { sink.Circle(radius_); }

private:
    float radius_ = 0.5f;
};

}  // namespace eng

#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// An axis-aligned box in the object's frame, centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    // Negative sides are taken as their size; the shape of a zero side is a
    // sliver of the smallest size the physics library keeps.
    void SetSize(Vector2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override { sink.Box(size_); }

private:
    Vector2 size_{1, 1};
};

}  // namespace eng

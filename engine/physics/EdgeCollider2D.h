#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// An open chain of line segments through its points, in the object's frame.
// It has no inside: point tests never hit it, rays and bodies do.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}
    EdgeCollider2D(const EdgeCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    // Fewer than two points leave no shape.
    void SetPoints(std::vector<Vector2> points);
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(ShapeSink& sink) const override {
        if (points_.size() >= 2) sink.Edges(points_);
    }

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng

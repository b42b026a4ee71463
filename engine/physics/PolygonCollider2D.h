#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// One or more closed outlines (paths) in the object's frame, any winding,
// convex or not: each is split into convex pieces for the physics library.
// The default is a unit square.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vector2> outline);
    PolygonCollider2D(const PolygonCollider2D&) = default;

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);  // new paths are empty
    // The points of a path; empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // An index at or past the count adds paths up to it.
    void SetPath(int index, std::vector<Vector2> points);
    // Replaces every path with this one.
    void SetPoints(std::vector<Vector2> points);
    std::vector<Vector2> points() const { return GetPath(0); }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    void Split();
    std::vector<std::vector<Vector2>> paths_;
    std::vector<std::vector<Vector2>> pieces_;  // convex pieces of every path
};

}  // namespace eng

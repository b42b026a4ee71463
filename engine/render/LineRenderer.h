#pragma once
// A polyline through a list of points, with a width and a colour that run
// from the start to the end.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // An index outside 0..positionCount - 1 writes a console error and
    // changes nothing (reads give zero).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Points are world positions; when false, local to the object.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    int numCornerVertices = 0;
    int numCapVertices = 0;
    Vector2 textureScale{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The points as drawn, in world space.
    std::vector<Vector3> WorldPoints() const;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace eng

/*
 * Describes axis-aligned regions in two layouts: the 2D one stores a corner and full size, the 3D
 * one a centre and half size. Edges and corners are computed from these on each call, so changing
 * a stored field moves them too.
 */
#pragma once
#include "engine/math/Vector.h"

namespace eng {

// Axis-aligned rectangle from its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }

    // The minimum edges are inside and the maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to one of them. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the floats exactly, unlike the tolerant == of the vectors.
    constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned box from its centre and extents (half size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // The extents must be set first, since the centre is found from them: 2 to 6 gives 2, then 4.
    void SetMinMax(const Vector3& mn, const Vector3& mx) { extents = (mx - mn) * 0.5f; center = mn + extents; }

    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& o);
    // The amount is added to the full size, so each face moves by half of it.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    Vector3 ClosestPoint(const Vector3& p) const;
};

}  // namespace eng

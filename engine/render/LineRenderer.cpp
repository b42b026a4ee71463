/*
 * Holds the points of a polyline and submits them as a single draw item. Points are stored in
 * world or local space as useWorldSpace says; WorldPoints settles the difference for bounds and
 * Collect, while localBounds converts the other way. Collect gives each point its own width and
 * colour.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace eng {

// A negative count is taken as 0 and empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds (" +
                   std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::localBounds() const {
    Bounds b;
    if (positions_.empty()) return b;
    std::vector<Vector3> pts = useWorldSpace ? std::vector<Vector3>{} : positions_;
    // World points are brought into the object's space; local ones are used as stored. The line's
    // width is not included here, unlike in bounds.
    if (useWorldSpace)
        for (const Vector3& p : positions_) pts.push_back(transform()->InverseTransformPoint(p));
    b.center = pts[0];
    for (const Vector3& p : pts) b.Encapsulate(p);
    return b;
}

Bounds LineRenderer::bounds() const {
    Bounds b;
    std::vector<Vector3> pts = WorldPoints();
    // A line without points still has a place: an empty box at the object's position.
    if (pts.empty()) return Bounds(transform()->position(), Vector3());
    b.center = pts[0];
    for (const Vector3& p : pts) b.Encapsulate(p);
    // The wider end decides for the whole box: widths 1 and 3 with multiplier 0.5 give 1.5.
    float w = std::max(startWidth, endWidth) * widthMultiplier;
    b.Expand(w);
    return b;
}

void LineRenderer::Collect(RenderList& list) const {
    if (positions_.size() < 2) return;
    std::vector<Vector3> pts = WorldPoints();
    // The closing point is added before n is taken, so the end width and colour are reached on the
    // return to the first point.
    if (loop) pts.push_back(pts.front());
    const size_t n = pts.size();
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const Material& m = *sharedMaterial();
    for (size_t i = 0; i < n; ++i) {
        // Progress goes by index, not by distance: 3 points get 0, 0.5 and 1 however unevenly they
        // are spaced, and a loop of 4 gets steps of 0.25.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        widths[i] = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        colors[i] = Color::LerpUnclamped(startColor, endColor, t) * m.color();
    }
    DrawItem item = NewItem(DrawKind::Line);
    item.transform = Affine2D{};  // the points are in world space
    item.firstPoint = list.AddParticles(pts.data(), widths.data(), colors.data(), n);
    item.pointCount = static_cast<uint32_t>(n);
    // Holds the start width alone; the taper is in the widths array handed over above.
    item.width = widthMultiplier * startWidth;
    item.loop = loop;
    item.color = startColor * m.color();
    // The first point's depth stands for the whole line.
    item.z = pts[0].z;
    item.maskInteraction = maskInteraction;
    list.AddWorld(item);
}

}  // namespace eng

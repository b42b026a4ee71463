/*
 * Recomputes the rope's points from its two ends every frame and hands them to the line, whose
 * point count is set once in Start.
 */
#include "game/core/RopeSimulation.h"

#include <cmath>
#include <numbers>

std::vector<eng::Vector3> RopeSimulation::SagPoints(eng::Vector3 from, eng::Vector3 to, int count, float sag) {
    std::vector<eng::Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A single point sits on the start.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        eng::Vector3 p = from + (to - from) * t;
        // The sine is 0 at both ends and 1 halfway: with 5 points, i = 2 has t = 0.5 and drops by
        // the full sag.
        p.y -= std::sin(t * std::numbers::pi_v<float>) * sag;
        points.push_back(p);
    }
    return points;
}

void RopeSimulation::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    if (lineRenderer) lineRenderer->SetPositionCount(segmentCount);
}

void RopeSimulation::Update() {
    // With an end gone, the line keeps its last shape.
    if (!startPoint || !endPoint) return;
    ropePositions = SagPoints(startPoint->position(), endPoint->position(), segmentCount, ropeSag);
    if (lineRenderer) lineRenderer->SetPositions(ropePositions);
}

void RopeSimulation::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(startPoint);
    remap.Remap(endPoint);
    remap.Remap(lineRenderer);
}

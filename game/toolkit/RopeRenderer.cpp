/*
 * Start gives the line two points and Update moves them to the transforms. OnRenderLine is a
 * second way to fill the line; for more than two segments the line's point count must be raised
 * first, since Start sets it to two.
 */
#include "game/toolkit/RopeRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

void RopeRenderer::Start() {
    if (lineRenderer) lineRenderer->SetPositionCount(2);
}

void RopeRenderer::Update() {
    if (!lineRenderer || lineRenderer->positionCount() < 2) return;
    // Each end is set by itself, so a missing transform leaves its end where it was.
    if (startPoint) lineRenderer->SetPosition(0, startPoint->position());
    if (endPoint) lineRenderer->SetPosition(1, endPoint->position());
}

void RopeRenderer::OnRenderLine() {
    if (!lineRenderer || !startPoint || !endPoint) return;
    if (segmentCount < 2 || lineRenderer->positionCount() < segmentCount) {
        eng::Log::Warning("RopeRenderer " + name() + ": " + std::to_string(segmentCount) +
                          " segments need a line of that many points (it has " +
                          std::to_string(lineRenderer->positionCount()) + ")");
        return;
    }
    const eng::Vector3 a = startPoint->position();
    const eng::Vector3 b = endPoint->position();
    for (int i = 0; i < segmentCount; ++i) {
        // Dividing by segmentCount - 1 puts the last point on b: 5 segments give 0, 0.25, 0.5,
        // 0.75 and 1.
        const float f = std::clamp(static_cast<float>(i) / static_cast<float>(segmentCount - 1), 0.0f, 1.0f);
        lineRenderer->SetPosition(i, a + (b - a) * f);
    }
}

void RopeRenderer::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(lineRenderer);
    remap.Remap(startPoint);
    remap.Remap(endPoint);
}

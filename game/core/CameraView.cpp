/*
 * Moves the object by a share of the remaining gap each update, then turns it, so LookAt works
 * from the new position.
 */
#include "game/core/CameraView.h"

#include <algorithm>

#include "engine/render/RenderTweens.h"

void CameraView::Awake() {
    if (!cam) cam = GetComponent<eng::Camera>();
}

void CameraView::Update() {
    if (!Target) return;
    if (IsFollow) {
        // At 0.125 a gap of 8 shrinks to 7, then 6.125.
        const float t = std::clamp(smoothSpeed, 0.0f, 1.0f);
        const eng::Vector3 from = transform()->position();
        const eng::Vector3 to = Target->position() + Offset;
        transform()->SetPosition(from + (to - from) * t);
    }
    if (IsLookAt) transform()->LookAt(*Target);
}

void CameraView::SetSizeCamera(float value) {
    if (!cam) cam = GetComponent<eng::Camera>();
    if (cam) eng::Tween::OrthoSizeTo(*cam, value, 0.5f);
}

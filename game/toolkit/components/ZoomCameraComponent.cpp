/*
 * Each frame Update checks the level's wait state, then the zoom lock, then for exactly two
 * fingers, and only then changes the camera size by the pinch distance.
 */
#include "game/toolkit/components/ZoomCameraComponent.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/toolkit/components/LevelControllerBase.h"

float ZoomCameraComponent::PinchDifference() {
    const eng::Touch t0 = eng::Input::GetTouch(0);
    const eng::Touch t1 = eng::Input::GetTouch(1);
    // Position minus delta is where a finger was before. Fingers 300 pixels apart, now 280, give
    // 20, which at the default speed adds 0.2 to the size.
    const float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
    const float now = (t0.position - t1.position).magnitude();
    return before - now;
}

void ZoomCameraComponent::Awake() {
    if (LevelControllerBase::Instance) mainCamera = LevelControllerBase::Instance->cam;
}

void ZoomCameraComponent::Update() {
    if (LevelControllerBase::Waiting()) return;
    if (IsLockZoom) {
        if (eng::Input::TouchCount() > 0) return;
        // Reached only with no finger down and the level not waiting.
        IsLockZoom = false;
    }
    if (eng::Input::TouchCount() != 2) return;
    const float diff = PinchDifference();
    if (!mainCamera || !mainCamera->orthographic) return;
    mainCamera->orthographicSize = eng::Mathf::Clamp(mainCamera->orthographicSize + diff * orthoZoomSpeed,
                                                     orthographicSizeRange.x, orthographicSizeRange.y);
}

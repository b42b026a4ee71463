/*
 * Changes the camera's orthographic size from touch or wheel input read each frame. Pinch and
 * Wheel each apply their step and then Clamp, so neither leaves the size out of range.
 */
#include "game/core/ZoomInZoomOut.h"

#include <algorithm>

#include "engine/input/Input.h"

void ZoomInZoomOut::Start() {
    if (!mainCamera) mainCamera = GetComponent<eng::Camera>();
}

void ZoomInZoomOut::Update() {
    if (!mainCamera) return;
    if (eng::Input::TouchCount() == 2) {
        const eng::Touch a = eng::Input::GetTouch(0), b = eng::Input::GetTouch(1);
        Pinch(a.position, a.deltaPosition, b.position, b.deltaPosition);
    }
    const float wheel = eng::Input::MouseScrollDelta().y;
    if (wheel != 0) Wheel(wheel);
}

void ZoomInZoomOut::Pinch(eng::Vector2 pos1, eng::Vector2 delta1, eng::Vector2 pos2, eng::Vector2 delta2) {
    if (!mainCamera) return;
    // Position minus movement is where the finger was before this step.
    firstTouchPrevPos = pos1 - delta1;
    secondTouchPrevPos = pos2 - delta2;
    touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).magnitude();
    touchesCurPosDifference = (pos1 - pos2).magnitude();
    // Fingers moving from x 100 and 300 to 110 and 290 close the gap from 200 to 180; their
    // movements differ by 20, so at speed 0.1 the size grows by 2. An unchanged gap changes
    // nothing.
    zoomModifier = (delta1 - delta2).magnitude() * zoomModifierSpeed;
    // Fingers closing in zoom out (a larger view), spreading zooms in.
    if (touchesPrevPosDifference > touchesCurPosDifference) mainCamera->orthographicSize += zoomModifier;
    if (touchesPrevPosDifference < touchesCurPosDifference) mainCamera->orthographicSize -= zoomModifier;
    Clamp();
}

void ZoomInZoomOut::Wheel(float delta) {
    if (!mainCamera) return;
    // At speed 0.1 a wheel step of +1 takes the size from 5 to 4.
    mainCamera->orthographicSize += zoomModifierSpeed * delta * -10.0f;
    Clamp();
}

void ZoomInZoomOut::Clamp() { mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize, minSize, maxSize); }

#pragma once
// A ring turned by dragging around its centre, on its own collider's press
// and drag (which popups and a pending game do not hold back). Each drag
// event turns it by the signed angle the pointer swept about its centre,
// scaled by 360 / (2 pi d) and the ring's speed, where d is the distance
// from its centre to the pointer's world point. Both pointer points are
// taken at the camera's depth (screen depth 0), not the ring's, so the
// angle and d are three-dimensional: with the camera 10 units away the
// turn lags the finger's sweep within about two units of the centre and
// runs ahead of it farther out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class Level147_Ring : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<eng::Camera> cam;      // turns pointer positions into world points
    eng::Vector3 lastMousePosition;  // the pointer's screen position at the last press or drag
    float rotationSpeed = 1;

    // The turn, in degrees, for the pointer moving from `last` to `now`
    // (world points) about the centre `c`.
    static float TurnFor(eng::Vector3 last, eng::Vector3 now, eng::Vector3 c, float speed);

    void OnMouseDown() override;
    void OnMouseDrag() override;

    // Bound in the scene; does nothing.
    void OnCheck() {}
};

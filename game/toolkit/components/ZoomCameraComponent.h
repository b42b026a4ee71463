#pragma once
// Pinch zoom of an orthographic camera with two fingers: fingers moving
// together widen the view, moving apart zoom in, within a size range. A
// drag press (DragDropComponent) locks it until every finger is lifted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class ZoomCameraComponent : public eng::Component {
public:
    static inline bool IsLockZoom = false;

    float orthoZoomSpeed = 0.01f;
    eng::Vector2 orthographicSizeRange{5, 10};

    void Awake() override;
    void Update() override;

    // Previous minus current distance of the first two fingers, in screen
    // pixels: positive when they move together. Needs two touches down.
    static float PinchDifference();

private:
    eng::Ref<eng::Camera> mainCamera;
    static inline const int teardown_ = eng::AtTeardown([] { IsLockZoom = false; });
};

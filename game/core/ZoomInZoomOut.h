#pragma once
// Pinch zoom of its camera with two touches, or the mouse wheel; the size
// stays within [minSize, maxSize].
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class ZoomInZoomOut : public eng::Component {
public:
    eng::Ref<eng::Camera> mainCamera;
    float touchesPrevPosDifference = 0, touchesCurPosDifference = 0, zoomModifier = 0;
    eng::Vector2 firstTouchPrevPos, secondTouchPrevPos;
    float zoomModifierSpeed = 0.1f;
    float minSize = 2, maxSize = 10;

    void Start() override;
    void Update() override;
    // One pinch step from the two touches' positions and movements.
    void Pinch(eng::Vector2 pos1, eng::Vector2 delta1, eng::Vector2 pos2, eng::Vector2 delta2);
    void Wheel(float delta);

private:
    void Clamp();
};

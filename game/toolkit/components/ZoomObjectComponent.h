#pragma once
// Pinch scale of its object while its collider is held with two fingers,
// within multiples of the scale it had on its first frame. The release
// tells whether the object ended smaller or bigger than at the press.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"

class ZoomObjectComponent : public eng::Component, public eng::IPointerHandler {
public:
    float SpeedZoom = 5;
    // Bounds as multiples of the first frame's scale x; with both 0 the
    // object can shrink but never grow.
    float PrentMinScale = 0;
    float PrentMaxScale = 0;
    bool NotZoomSmall = false;
    bool NotZoomBig = false;
    eng::EventList pointerDownEvent;
    eng::EventList endZoomSmallEvent;
    eng::EventList endZoomBigEvent;

    eng::Vector3 vecNormal() const { return vecNormal_; }

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    eng::Vector3 vecNormal_{1, 1, 1};
    float _scaleOld = 0;
};

#pragma once
// Turns its object about its z axis with a two-finger twist while it is
// pressed, and reports at the release that a twist happened. A twist locks
// every drag (DragDropComponent) until all fingers are lifted.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

class RotateComponent : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::EventList rotateDone;
    eng::EventList& RotateDone() { return rotateDone; }

    // Which way the line from `from` to `to` passes `origin`: -1 or 1. For
    // two finger vectors seen from the origin, 1 is a counter-clockwise turn.
    static int DirectionRotate(eng::Vector2 origin, eng::Vector2 from, eng::Vector2 to);
    // Turns of less than this many degrees in a frame are not applied.
    static constexpr float kMinDegrees = 1;

    bool isRotate() const { return isRotate_; }
    float angleRotate() const { return angleRotate_; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void Update() override;

private:
    bool isTouch = false;
    bool isRotate_ = false;
    float angleRotate_ = 0;
    eng::Vector2 lastRotate;
    eng::Vector2 currentRotate;
};

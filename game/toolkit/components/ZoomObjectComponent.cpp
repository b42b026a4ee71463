/*
 * The press records the scale, each drag call moves it a little by the pinch, and the release
 * compares the two to choose an event. The limits refer to the scale taken in Start.
 */
#include "game/toolkit/components/ZoomObjectComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/ZoomCameraComponent.h"

using eng::Vector3;

void ZoomObjectComponent::Start() { vecNormal_ = transform()->localScale(); }

void ZoomObjectComponent::OnMouseDown() {
    pointerDownEvent.Invoke();
    _scaleOld = transform()->localScale().x;
}

void ZoomObjectComponent::OnMouseDrag() {
    if (LevelControllerBase::Waiting() || eng::Input::TouchCount() != 2) return;
    float diff = ZoomCameraComponent::PinchDifference();
    const float scaleX = transform()->localScale().x;
    // A positive difference means the fingers close and the object shrinks; at a limit, only the
    // direction leading further out is cancelled.
    if (diff > 0) {
        if (scaleX <= vecNormal_.x * PrentMinScale) diff = 0;
    } else if (diff < 0 && scaleX >= vecNormal_.x * PrentMaxScale) {
        diff = 0;
    }
    if ((NotZoomSmall && diff > 0) || (NotZoomBig && diff < 0)) return;
    const Vector3 scale = transform()->localScale();
    const Vector3 target(scale.x - diff, scale.y - diff, scale.z - diff);
    // The pixel difference mainly sets the direction, as the step length is capped: speed 5 at
    // 0.02 s allows 0.1, about 0.058 on each axis.
    transform()->SetLocalScale(Vector3::MoveTowards(scale, target, SpeedZoom * eng::Time::deltaTime()));
}

void ZoomObjectComponent::OnMouseUp() {
    const float now = transform()->localScale().x;
    if (_scaleOld > now) endZoomSmallEvent.Invoke();
    else if (_scaleOld < now) endZoomBigEvent.Invoke();
}

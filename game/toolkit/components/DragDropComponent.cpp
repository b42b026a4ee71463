/*
 * Turns pointer events into a position that is applied once a frame. A press stores the finger's
 * id and how far the held point lies from it, drag events refresh only the world point under that
 * finger, and LateUpdate adds the offsets, applies the bounds and moves the transform. A drag ends
 * through Release, reached from the pointer-up or from a drag event whose finger has left the
 * touch list. Start has to run first, as it supplies the camera and the hand offset.
 */
#include "game/toolkit/components/DragDropComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerView.h"
#include "engine/math/Mathf.h"
#include "game/toolkit/components/ChangeSortingLayer.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/ZoomCameraComponent.h"
#include "game/toolkit/ReachArea.h"

using eng::Vector3;

void DragDropComponent::ChangeMinMaxValue(float xMin, float xMax, float yMin, float yMax) {
    minMaxX = {xMin, xMax};
    minMaxY = {yMin, yMax};
}

void DragDropComponent::Start() {
    if (LevelControllerBase::Instance) mainCamera = LevelControllerBase::Instance->cam;
    changeSortingLayer = GetComponent<ChangeSortingLayer>();
    if (isSnapToHandPointWhenTouch) {
        if (!handPoint) handPoint = transform();
        // Added back in LateUpdate, so the hand point rather than the object's origin settles on
        // the finger: object at (3, 2) and hand at (3, 1) give (0, 1), and a finger at (5, 5) then
        // places the object at (5, 6).
        transformToHandPointOffset = transform()->position() - handPoint->position();
    }
}

Vector3 DragDropComponent::ToWorld(eng::Vector2 screen) const {
    const Vector3 s(screen.x, screen.y, 0);
    return mainCamera ? mainCamera->ScreenToWorldPoint(s) : eng::PointerView::ScreenToWorld(s);
}

int DragDropComponent::FindTouch() const {
    const int count = eng::Input::TouchCount();
    for (int i = 0; i < count; ++i)
        if (eng::Input::GetTouch(i).fingerId == fingerId) return i;
    return -1;
}

void DragDropComponent::OnPointerDown(eng::PointerEventData& e) {
    if (LevelControllerBase::Waiting()) return;
    eng::Log::Info("DragDropComponent OnPointerDown: " + name());
    isDragged_ = true;
    ZoomCameraComponent::IsLockZoom = true;
    if (changeSortingLayer) changeSortingLayer->UpdateSortingLayer();
    fingerId = e.pointerId;
    // Despite its name this is the touch count at the last lookup, not a maximum; OnDrag searches
    // for the finger again only when the count differs.
    maxTouchCount = eng::Input::TouchCount();
    touchId = FindTouch();
    if (touchId >= 0) {
        mousePosition = ToWorld(eng::Input::GetTouch(touchId).position);
        // Without a hand point (snapping off and none set) the object itself is held.
        const Vector3 hand = handPoint ? handPoint->position() : transform()->position();
        // Keeps the object from jumping to the finger at the press; with snapping on, LateUpdate
        // shrinks this offset to zero.
        mouseTouchOffset = hand - mousePosition;
    }
    pointerDownEvent.Invoke();
}

void DragDropComponent::OnDrag(eng::PointerEventData& e) {
    if (LevelControllerBase::Waiting()) return;
    const int count = eng::Input::TouchCount();
    if (count != maxTouchCount) {
        touchId = FindTouch();
        maxTouchCount = count;
    }
    if (touchId < 0 || touchId >= count) Release();
    else mousePosition = ToWorld(eng::Input::GetTouch(touchId).position);
    ShakeTest(e);
}

void DragDropComponent::ShakeTest(const eng::PointerEventData& e) {
    if (shakeCount_ >= shakeCountMax) return;
    mouseDeltaMagnitude = e.delta.magnitude();
    if (mouseDeltaMagnitude < kShakeMinPixels || mouseDeltaMagnitude > kShakeMaxPixels) return;
    const float now = eng::Time::time();
    if (shakeCount_ == 0) firstShakeTime = now;
    ++shakeCount_;
    if (shakeCount_ < shakeCountMax) return;
    // With the default count of 8, a first movement at 2.0 s and an eighth at 2.9 s fire the
    // event. An eighth at 3.4 s is too late and becomes the first of a new series.
    if (now - firstShakeTime <= kShakeWindow) {
        // Counted out: no further shake until the release resets the count.
        shakeEvent.Invoke();
    } else {
        shakeCount_ = 1;
        firstShakeTime = now;
    }
}

void DragDropComponent::LateUpdate() {
    if (LevelControllerBase::Waiting()) return;
    // The lock is lifted only here, in a frame with no touches, so fingers left over from a
    // rotation cannot move the object.
    if (IsLockDrag) {
        if (eng::Input::TouchCount() > 0) return;
        IsLockDrag = false;
    }
    if (!isDragged_) return;
    if (isSnapToHandPointWhenTouch)
        mouseTouchOffset = Vector3::Lerp(mouseTouchOffset, Vector3::zero(), eng::Mathf::Clamp01(snapToHandPointSpeed));
    // The object's own bounds are applied after ReachArea, so they have the last word.
    const Vector3 target = ReachArea::Clamp(mousePosition + mouseTouchOffset + transformToHandPointOffset);
    // The lower bound wins when the bounds cross.
    transformPosition.x = std::max(std::min(target.x, minMaxX.y), minMaxX.x);
    transformPosition.y = std::max(std::min(target.y, minMaxY.y), minMaxY.x);
    transformPosition.z = transform()->position().z;
    if (snapDragDropSpeed >= 1)
        transform()->SetPosition(transformPosition);
    else
        transform()->SetPosition(
            Vector3::Lerp(transform()->position(), transformPosition, eng::Mathf::Clamp01(snapDragDropSpeed)));
}

void DragDropComponent::OnPointerUp(eng::PointerEventData&) { Release(); }

// The state is cleared before the event, so listeners already see isDragged() false and a shake
// count of zero. There is no Waiting() check, so a drag can end while a popup is open.
void DragDropComponent::Release() {
    eng::Log::Info("DragDropComponent OnPointerUp: " + name());
    isDragged_ = false;
    shakeCount_ = 0;
    touchId = -1;
    fingerId = -1;
    endDragEvent.Invoke();
}

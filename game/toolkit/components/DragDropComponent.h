#pragma once
// Drags its object with the finger that pressed it, within bounds, and
// reports a shake: eight movements of 25 to 60 screen pixels within one
// second during one drag. The object moves in LateUpdate, after every
// script's Update, so the position set there is the one drawn.
//
// A drag press locks the camera zoom until every finger is lifted; a
// two-finger rotation (RotateComponent) locks every drag the same way.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"

class ChangeSortingLayer;

class DragDropComponent : public eng::Component,
                          public eng::IPointerDownHandler,
                          public eng::IDragHandler,
                          public eng::IPointerUpHandler {
public:
    static inline bool IsLockDrag = false;

    eng::Ref<eng::Transform> handPoint;
    bool isSnapToHandPointWhenTouch = true;
    float snapToHandPointSpeed = 0.25f;
    eng::Vector2 minMaxX{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    eng::Vector2 minMaxY{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    float snapDragDropSpeed = 1;
    eng::EventList pointerDownEvent;
    eng::EventList endDragEvent;
    eng::EventList shakeEvent;

    eng::EventList& PointerDownEvent() { return pointerDownEvent; }
    eng::EventList& EndDragEvent() { return endDragEvent; }
    eng::EventList& ShakeEvent() { return shakeEvent; }

    // Movements that count towards a shake, in screen pixels (both inclusive).
    static constexpr float kShakeMinPixels = 25;
    static constexpr float kShakeMaxPixels = 60;
    static constexpr float kShakeWindow = 1;  // seconds from the first counted movement

    void ChangeMinMaxValue(float xMin, float xMax, float yMin, float yMax);
    bool isDragged() const { return isDragged_; }
    int shakeCount() const { return shakeCount_; }

    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(handPoint); }

private:
    eng::Vector3 ToWorld(eng::Vector2 screen) const;
    // The place of the dragging finger in the touch list, or -1.
    int FindTouch() const;
    void Release();
    void ShakeTest(const eng::PointerEventData& e);

    eng::Ref<eng::Camera> mainCamera;
    eng::Vector3 mousePosition;
    eng::Vector3 mouseTouchOffset;
    eng::Vector3 transformToHandPointOffset;
    eng::Vector3 transformPosition;
    bool isDragged_ = false;
    eng::Ref<ChangeSortingLayer> changeSortingLayer;
    int maxTouchCount = 0;
    int touchId = -1;
    int fingerId = -1;
    float mouseDeltaMagnitude = 0;
    float firstShakeTime = 0;
    int shakeCount_ = 0;
    int shakeCountMax = 8;
    static inline const int teardown_ = eng::AtTeardown([] { IsLockDrag = false; });
};

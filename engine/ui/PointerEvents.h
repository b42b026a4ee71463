#pragma once
// Pointer events of the event system: the data that travels with each event
// and the handler interfaces a component implements to receive them.
//
//   class Chip : public Component, public IBeginDragHandler, public IDragHandler {
//       void OnBeginDrag(PointerEventData& e) override { ... }
//       void OnDrag(PointerEventData& e) override { rt->SetAnchoredPosition(rt->anchoredPosition() + e.delta / scale); }
//   };
//
// An event goes to every enabled component of an active object that
// implements its interface. "Hierarchy" delivery starts at the object that
// was hit and goes up its parents to the first object that has a receiver.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {

class Camera;
class GameObject;

enum class PointerButton { Left, Right, Middle };

// What the pointer hit: the object, where, and through which canvas view.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition;
    Vector2 screenPosition;
    const Camera* camera = nullptr;  // none for an overlay canvas
    int sortingOrder = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData {
public:
    // The finger id of a touch; -1 for the mouse.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    // Screen pixels, origin at the lower left.
    Vector2 position;
    // Movement since the previous frame, in screen pixels.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    // The object under the pointer now (hover target) and the hit itself.
    Ref<GameObject> pointerEnter;
    RaycastResult pointerCurrentRaycast;
    // The object that received the press (or the click receiver found
    // there), the object actually hit at the press, and the last one pressed.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    RaycastResult pointerPressRaycast;
    // The object that receives drag events of this press.
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    // Drags start only after the pointer moved the drag threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last press

    // The camera of the canvas hit at the press and at the hover (none for
    // an overlay canvas). Screen-to-local conversions of this press use it.
    const Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

    // A receiver may mark the event used; later receivers can test it.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, on the object that would receive the drag (a scroll view
// stops its motion here).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// On the object under the pointer when a drag ends there; e.pointerDrag is
// the dragged object.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Keyboard focus (the event system's selected object): an input field
// takes it when pressed and loses it when a press lands elsewhere.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace eng

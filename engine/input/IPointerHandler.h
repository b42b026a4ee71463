#pragma once
// Press, drag and release of the primary pointer on a collider, delivered to
// every component of the collider's object that implements this interface,
// enabled or not. The press goes to the collider under the pointer (see
// PickOrder); then, until the release, the same object gets a drag every
// frame the pointer stays down (from the frame after the press, wherever the
// pointer is) and the release wherever it happens. A message is skipped
// while that collider is disabled or its object inactive; destroying the
// object ends the gesture.
namespace eng {

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // After OnMouseUp, when released over the pressed collider.
    virtual void OnMouseUpAsButton() {}
};

}  // namespace eng

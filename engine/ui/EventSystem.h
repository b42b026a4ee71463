#pragma once
// The UI event route: pointer events for UI elements, delivered once per
// frame in the input phase, after the collider route (which the UI does not
// block: a game that wants UI to gate world input asks IsPointerOverUI).
//
// Pointers: every touch is its own pointer (id = finger id); with no touch
// down, the mouse is pointer -1 (it also hovers).
//
// Hit: the topmost graphic under the pointer (Graphic.h, Canvas.h for the
// order). Only that graphic's object and its parents receive events: UI
// above blocks UI below, also where the graphic above has no receiver.
//
// Delivery ("hierarchy": the hit object, else the nearest parent with a
// receiver), per pointer and frame, in this order:
//   press frame:   [touch: Enter] -> PointerDown (hierarchy) ->
//                  InitializePotentialDrag (to the drag receiver)
//   moving frames: Exit / Enter as the object under the pointer changes;
//                  once moved pixelDragThreshold from the press:
//                  BeginDrag; then Drag (with the frame's delta) on every
//                  frame the pointer moves. When the drag starts on another
//                  object than the one pressed, that one gets PointerUp.
//   release frame: PointerUp (to the pressed object) -> Click (when the
//                  pointer is released over the object that was pressed and
//                  no drag happened) -> Drop (hierarchy under the pointer,
//                  after a drag) -> EndDrag -> [touch: Exit]
// A cancelled touch gets PointerUp and EndDrag, but no Click or Drop.
// The press receiver is the PointerDown receiver, or the Click receiver
// when nothing takes PointerDown. The drag receiver is found at the press.
// Receivers that are destroyed or deactivated meanwhile get nothing more.
#include <functional>
#include <vector>

#include "engine/ui/PointerEvents.h"

namespace eng {

class Component;
class GameObject;

class EventSystem {
public:
    // Off: no UI events at all.
    static bool enabled();
    static void SetEnabled(bool on);
    // Pixels a press must travel before a drag begins (10 by default).
    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // What the pointer would hit at a screen point: the topmost graphic, or
    // an invalid result.
    static RaycastResult Raycast(Vector2 screen);
    // Every graphic there, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // True when a UI graphic is under the screen point.
    static bool IsPointerOverUI(Vector2 screen);
    // True when the given pointer (a finger id, or -1 for the mouse) was
    // over UI at the last pass; any tracked pointer for the default.
    static bool IsPointerOverGameObject(int pointerId = kAnyPointer);
    static constexpr int kAnyPointer = -1000;

    static GameObject* currentSelectedGameObject();
    // Moves keyboard focus: Deselect to the old object, Select to the new.
    static void SetSelectedGameObject(GameObject* object);

    // The data of a pointer the route is tracking (pressed touches, the
    // mouse), or null.
    static const PointerEventData* PointerData(int pointerId);

    // What the pointer hits outside the UI (the 2D physics raycaster installs
    // it). Asked only where no UI graphic is under the pointer, so UI above
    // blocks the scene objects below it; the hit then gets the same events.
    using WorldRaycaster = std::function<RaycastResult(Vector2 screen)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);

    // One pass of the route; the frame's input phase runs it.
    static void Process();
    // Registers the pass with the frame (done when a canvas is enabled).
    static void EnsureHooked();
};

// Delivering one event to receivers. A receiver is an enabled component of
// an active object that implements the handler interface H.
namespace ExecuteEvents {

using Match = void* (*)(Component*);
bool ExecuteMatched(GameObject* object, Match match, const std::function<void(void*)>& call);
GameObject* FindHandler(GameObject* object, Match match);

template <class H>
void* As(Component* c) {
    return dynamic_cast<H*>(c);
}

// True when the object itself has a receiver.
template <class H>
bool CanHandle(GameObject* object) {
    return ExecuteMatched(object, &As<H>, {});
}
// The object or its nearest parent with a receiver, or null.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    return FindHandler(object, &As<H>);
}
// Calls fn on every receiver of the object; false when there was none.
template <class H>
bool Execute(GameObject* object, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    return ExecuteMatched(object, &As<H>, [&](void* h) { (static_cast<H*>(h)->*fn)(e); });
}
// Execute on the object or its nearest parent with a receiver; returns the
// object that received it, or null.
template <class H>
GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, e, fn);
    return target;
}

}  // namespace ExecuteEvents
}  // namespace eng

#pragma once
// The collider route of the input phase (see IPointerHandler.h).
#include "engine/math/Vector.h"

namespace eng {

class Collider2D;

class ColliderPointer {
public:
    // The collider of the gesture in progress, or none.
    static Collider2D* Pressed();
    // The world point under the primary pointer, through the pointer view.
    static Vector2 PointerWorldPoint();
    // Runs the route for this frame's input state (the input phase does this).
    static void Deliver();
    // Forgets the gesture in progress without telling anyone.
    static void Reset();
};

}  // namespace eng

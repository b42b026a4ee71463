#pragma once
// The input state of the current frame: the primary pointer (mouse or first
// touch), up to ten touches, the mouse wheel and a few keys. The state changes
// only at the frame's input phase, so every script of one frame reads the
// same values. Screen positions are in pixels with the origin at the bottom
// left.
#include "engine/math/Vector.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Escape is also the phone's back key.
enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

class Input {
public:
    static constexpr int kMaxTouches = 10;

    // The primary pointer: the mouse button, or the touch that went down
    // while no other finger was down. It stays the same pointer until it is
    // lifted; other fingers never take it over mid-press.
    static bool PrimaryDown();  // went down this frame
    static bool PrimaryHeld();  // down now (also in the frame it went down)
    static bool PrimaryUp();    // went up this frame
    // The primary pointer's position (z 0); kept after the release.
    static Vector3 PointerScreenPos();
    // The primary pointer's movement since the previous frame.
    static Vector2 PointerDelta();
    // Id of the primary pointer: the finger id of its touch, -1 for the mouse.
    static int PrimaryPointerId();

    // The mouse alone (the primary button), apart from touches. MousePresent
    // turns true once the mouse has been used.
    static bool MousePresent();
    static bool MouseButtonDown();
    static bool MouseButtonHeld();
    static bool MouseButtonUp();
    static Vector3 MousePosition();

    static int TouchCount();
    // Touches in the order they went down; an out-of-range index gives a
    // default touch and a console line.
    static Touch GetTouch(int index);
    static bool TouchSupported();

    static Vector2 MouseScrollDelta();  // wheel movement this frame

    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // down now
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool AnyKeyDown();             // a key or the primary pointer went down this frame
};

}  // namespace eng

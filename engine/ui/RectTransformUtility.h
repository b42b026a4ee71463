#pragma once
// Screen-space questions about rectangles. The mapping between screen
// pixels and a rectangle's plane is the one of the canvas the rectangle is
// on (overlay: screen pixels are world units; camera and world canvases:
// their camera). A rectangle on no canvas uses the main pointer view at its
// own depth.
#include "engine/math/Vector.h"

namespace eng {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The screen point on the rectangle's plane, in its local space.
Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen);
// The same in world space.
Vector3 ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen);
// A world point of the rectangle's canvas to screen pixels.
Vector2 WorldToScreenPoint(const RectTransform& rect, const Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);

// With an explicit camera (an event's press camera): none means screen
// pixels are world units (an overlay canvas); otherwise the screen point is
// taken through the camera onto the rectangle's plane. False when the
// point cannot reach that plane (the camera looks along it).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);

}  // namespace RectTransformUtility
}  // namespace eng

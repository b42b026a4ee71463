/*
 * Converts between screen pixels and a rectangle's world plane or local space. Calls without a
 * camera go through the canvas found from the rectangle's object, or through PointerView when
 * there is none. The overload taking a camera ignores the canvas and uses only its arguments.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CameraGlue.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng::RectTransformUtility {

Vector3 ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen) {
    if (auto* canvas = detail::CanvasInParent(*rect.gameObject())) {
        Vector3 w = canvas->ScreenToWorld(screen);
        // An overlay canvas keeps the z it returned; for other canvases x and y come from the
        // canvas and z from the rectangle's own Transform.
        if (!canvas->IsOverlay()) w.z = rect.transform()->position().z;
        return w;
    }
    Vector3 w = PointerView::ScreenToWorld({screen.x, screen.y, 0});
    w.z = rect.transform()->position().z;
    return w;
}

Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen) {
    return rect.WorldToLocal(ScreenPointToWorldPoint(rect, screen));
}

Vector2 WorldToScreenPoint(const RectTransform& rect, const Vector3& world) {
    if (auto* canvas = detail::CanvasInParent(*rect.gameObject())) return canvas->WorldToScreen(world);
    Vector3 s = PointerView::WorldToScreen(world);
    return {s.x, s.y};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    return rect.ContainsLocal(ScreenPointToLocalPoint(rect, screen));
}

// True means only that the plane was reached: the point may lie outside the rectangle. On false,
// `local` is left unwritten.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local) {
    float planeZ = rect.transform()->position().z;
    Vector3 world{screen.x, screen.y, planeZ};
    if (camera) {
        if (!detail::CameraReachesPlane(camera)) return false;
        world = detail::CameraScreenToWorld(camera, {screen.x, screen.y, 0}, planeZ);
    }
    local = rect.WorldToLocal(world);
    return true;
}

}  // namespace eng::RectTransformUtility

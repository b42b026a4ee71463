/*
 * Connects canvases to cameras: which camera a canvas uses, how points convert between screen and
 * a plane of constant z, and where a camera canvas sits. The conversions fall back to PointerView
 * when there is no camera, while CameraCanvasPlacement and ViewSize need a real one.
 */
#include "engine/ui/detail/CameraGlue.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerView.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera.get();
    // A disabled or inactive camera is treated as none, so callers get null for it too.
    if (cam && !cam->isActiveAndEnabled()) cam = nullptr;
    return cam;
}

namespace detail {

Vector3 CameraScreenToWorld(const Camera* camera, const Vector3& screen, float planeZ) {
    if (!camera) {
        Vector3 w = PointerView::ScreenToWorld(screen);
        return {w.x, w.y, planeZ};
    }
    // Distance along the camera's forward axis to the plane z = planeZ.
    const Transform* t = camera->transform();
    Vector3 forward = t->forward();
    // A camera at z = -10 with forward.z = 0.5 needs 20 units to reach z = 0. If it looks almost
    // parallel to the plane, the distance is set to 0 to avoid dividing by nearly zero.
    float along = std::fabs(forward.z) > 1e-6f ? (planeZ - t->position().z) / forward.z : 0;
    Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, along});
    w.z = planeZ;
    return w;
}

Vector3 CameraWorldToScreen(const Camera* camera, const Vector3& world) {
    if (!camera) return PointerView::WorldToScreen(world);
    return camera->WorldToScreenPoint(world);
}

CameraPlacement CameraCanvasPlacement(const Camera* camera, float planeDistance) {
    const Transform* t = camera->transform();
    CameraPlacement p;
    p.center = t->position() + t->forward() * planeDistance;
    p.rotation = t->rotation();
    float h = float(camera->pixelHeight());
    // Keeps the division below valid when the camera reports no height.
    if (!(h > 0)) h = 1;
    // World height seen at the plane: an orthographic size of 5 gives 10, and a 90 degree view at
    // distance 10 gives 20. Over 1000 pixels that is 0.01 or 0.02 units each.
    float viewHeight = camera->orthographic
                           ? 2 * camera->orthographicSize
                           : 2 * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) * planeDistance;
    p.worldPerPixel = viewHeight / h;
    return p;
}

bool CameraReachesPlane(const Camera* camera) {
    // Uses the same limit as CameraScreenToWorld, so false marks the case where that function sets
    // the distance to 0.
    return !camera || std::fabs(camera->transform()->forward().z) > 1e-6f;
}

void ViewSize(const Camera* camera, float& width, float& height) {
    width = float(camera->pixelWidth());
    height = float(camera->pixelHeight());
}

}  // namespace detail
}  // namespace eng

#pragma once
// The few camera facts the UI needs: screen and world mapping and where a
// camera canvas sits. A null camera means the main pointer view.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}

namespace eng::detail {

struct CameraPlacement {
    Vector3 center;          // the canvas's centre: planeDistance in front of the camera
    Quaternion rotation;     // the camera's rotation
    float worldPerPixel = 1; // world units per screen pixel at that plane
};

// A screen point on the plane z = planeZ, in world space.
Vector3 CameraScreenToWorld(const Camera* camera, const Vector3& screen, float planeZ);
Vector3 CameraWorldToScreen(const Camera* camera, const Vector3& world);
CameraPlacement CameraCanvasPlacement(const Camera* camera, float planeDistance);
// False when the camera's forward axis lies in the UI plane (parallel to z = const).
bool CameraReachesPlane(const Camera* camera);
// The camera's viewport size in pixels.
void ViewSize(const Camera* camera, float& width, float& height);

}  // namespace eng::detail

#pragma once
// Cameras. A camera looks along its object's forward axis (+z by default)
// from its position; orthographic by default with a half-height of 5 world
// units. Screen points are in pixels from the lower-left corner of the
// camera's target (the screen, or its target texture); their z is the
// distance from the camera along its forward axis. Viewport points are
// 0..1 over the camera's viewport rectangle.
//
// The main camera is the first enabled camera whose object is tagged
// "MainCamera"; it also maps the pointer's screen positions to the world
// for input (PointerView).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace eng {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees, for perspective cameras
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw in increasing depth order.
    float depth = 0;
    // Object layers this camera draws (bit per GameObject::layer).
    int cullingMask = -1;
    // Normalised viewport on the target.
    Rect rect{0, 0, 1, 1};

    // Drawing into a texture instead of the screen.
    const RenderTexturePtr& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexturePtr t) { targetTexture_ = std::move(t); }

    // Width over height of the viewport, unless set.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    // Size of the viewport in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // The whole target in pixels.
    int targetWidth() const;
    int targetHeight() const;

    // ---- mappings ----
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the camera through a screen point (orthographic: parallel to the
    // forward axis from the near plane).
    Ray ScreenPointToRay(const Vector3& screen) const;
    // The world rectangle an orthographic camera sees (at its own rotation
    // of zero).
    Rect OrthographicWorldRect() const;

    // Draws what this camera sees into its target texture now (the CPU
    // rasteriser); without a target texture nothing happens.
    void Render();

    // ---- look-ups ----
    static Camera* main();
    // Enabled cameras of active objects, by depth (then creation order).
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderTexturePtr targetTexture_;
    float aspectOverride_ = 0;
    uint64_t creationIndex_ = NextIndex();
    static uint64_t NextIndex();
};

}  // namespace eng

/*
 * Converts points between screen pixels, viewport fractions and world space, and keeps the list
 * from which the main camera and the drawing order are picked. Screen and world conversions chain
 * through viewport space, so the viewport rectangle is handled in one step and the placement and
 * lens in the other. OnEnable adds a camera to a process-wide list and OnDisable takes it out; the
 * look-ups filter that list again when called. Enabling a camera also installs the pointer
 * mapping, which falls back to a fixed default view while there is no main camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerView.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/CpuRasterizer.h"

namespace eng {
namespace {

// The pointers are not owned, so a camera must leave the list before it dies.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}

// The screen centre lands on the world origin. ppu is pixels per world unit: the screen height
// over twice the half-height.
Vector3 FallbackScreenToWorld(const Vector3& s) {
    const float ppu = PointerView::kDefaultScreenHeight / (2 * PointerView::kDefaultOrthographicSize);
    return {(s.x - PointerView::kDefaultScreenWidth / 2) / ppu, (s.y - PointerView::kDefaultScreenHeight / 2) / ppu, s.z};
}

// Must stay the inverse of FallbackScreenToWorld, or pointer positions stop surviving a round
// trip.
Vector3 FallbackWorldToScreen(const Vector3& w) {
    const float ppu = PointerView::kDefaultScreenHeight / (2 * PointerView::kDefaultOrthographicSize);
    return {w.x * ppu + PointerView::kDefaultScreenWidth / 2, w.y * ppu + PointerView::kDefaultScreenHeight / 2, w.z};
}

// The pointer maps through whichever camera is main when it is asked.
void InstallPointerMapping() {
    // The lambdas capture nothing, so they hold no camera that could die; installing them again
    // changes nothing.
    PointerView::Set(
        [](const Vector3& s) {
            const Camera* c = Camera::main();
            return c ? c->ScreenToWorldPoint(s) : FallbackScreenToWorld(s);
        },
        [](const Vector3& w) {
            const Camera* c = Camera::main();
            return c ? c->WorldToScreenPoint(w) : FallbackWorldToScreen(w);
        });
}

}  // namespace

uint64_t Camera::NextIndex() {
    static uint64_t next = 0;
    return ++next;
}

// creationIndex_ is left out on purpose of the list: its default initialiser draws a new number,
// so a copy ranks after its original in main(). A new setting must be added here or copies lose
// it.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth),
      cullingMask(other.cullingMask),
      rect(other.rect),
      targetTexture_(other.targetTexture_),
      aspectOverride_(other.aspectOverride_) {}

int Camera::targetWidth() const { return targetTexture_ ? targetTexture_->width() : Screen::Width(); }
int Camera::targetHeight() const { return targetTexture_ ? targetTexture_->height() : Screen::Height(); }

// At least 1, because aspect() and ScreenToViewportPoint divide by it. A width of 0.5 on a 540
// pixel target gives 270; a width of 0 gives 1.
int Camera::pixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(targetWidth() * std::clamp(rect.width, 0.0f, 1.0f))));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(targetHeight() * std::clamp(rect.height, 0.0f, 1.0f))));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    // A perspective view widens with distance: 60 degrees at z = 10 gives tan(30°) * 10, about
    // 5.77. An orthographic one ignores z here.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * vp.z;
    float halfW = halfH * aspect();
    Vector3 local{(vp.x * 2 - 1) * halfW, (vp.y * 2 - 1) * halfH, vp.z};
    const Transform* t = transform();
    return t->rotation() * local + t->position();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Undoes ViewportToWorldPoint in reverse order: position first, then rotation.
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    float halfW = halfH * aspect();
    // A point level with a perspective camera has no extent to divide by, so it reports the
    // viewport centre. Behind the camera halfH is negative and so is the returned z.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    float x0 = rect.x * targetWidth(), y0 = rect.y * targetHeight();
    return {(s.x - x0) / pixelWidth(), (s.y - y0) / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    float x0 = rect.x * targetWidth(), y0 = rect.y * targetHeight();
    return {v.x * pixelWidth() + x0, v.y * pixelHeight() + y0, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    const Transform* t = transform();
    Vector3 forward = t->rotation() * Vector3(0, 0, 1);
    if (orthographic) return {ScreenToWorldPoint({s.x, s.y, nearClipPlane}), forward};
    // The near plane must lie in front of the camera; at distance 0 this point is the camera's
    // position and gives no direction.
    Vector3 nearPoint = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    Vector3 dir = (nearPoint - t->position()).normalized();
    return {nearPoint, dir};
}

Rect Camera::OrthographicWorldRect() const {
    Vector3 p = transform()->position();
    float h = orthographicSize, w = orthographicSize * aspect();
    // With size 5 and aspect 0.5625 this is 5.625 wide and 10 high.
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

void Camera::Render() {
    if (!targetTexture_) return;
    RasterizeCamera(*this, *targetTexture_);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->isActiveAndEnabled() || !c->gameObject()->CompareTag("MainCamera")) continue;
        // Compares creation numbers because list order changes: a camera enabled again goes to the
        // end.
        if (!best || c->creationIndex_ < best->creationIndex_) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Creation numbers differ, so cameras of equal depth keep a fixed order although std::sort is
    // not stable.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creationIndex_ < b->creationIndex_;
    });
    return out;
}

void Camera::OnEnable() {
    auto& v = Enabled();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    InstallPointerMapping();
}

// Keeps a destroyed camera from staying in the list; a second removal finds nothing and does no
// harm.
Camera::~Camera() { OnDisable(); }

void Camera::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

}  // namespace eng

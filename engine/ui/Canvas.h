#pragma once
// The root of a UI tree. A canvas drives the RectTransform of its object
// (root canvases only) so that its rectangle covers the screen:
//
//  - ScreenSpaceOverlay: world units are screen pixels (origin at the lower
//    left). The canvas sits at the screen's centre with scale
//    (scaleFactor, scaleFactor, 1) and size screen / scaleFactor, so one
//    canvas unit is scaleFactor pixels. Drawn above everything else.
//  - ScreenSpaceCamera: the same rectangle placed planeDistance in front of
//    worldCamera and scaled to fill its orthographic view; drawn among the
//    scene's sprites by its sorting layer and order. Without a camera it
//    behaves as an overlay.
//  - WorldSpace: placed by its Transform and sized by its own size delta;
//    hit through worldCamera (or the main pointer view when none).
//
// A canvas on an object below another canvas is nested: it belongs to the
// root canvas's order unless overrideSorting gives it its own sortingOrder.
//
// Order between canvases (drawing and pointer hits, bottom to top): camera
// and world canvases below overlays; then by sortingOrder; then by their
// place in the hierarchy (later is above). Within a canvas, later in the
// hierarchy (depth first) is above.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
// Complete, so that worldCamera can be read wherever a canvas is used.
#include "engine/render/Camera.h"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100;

    // Canvas units to screen pixels. A nested canvas reads its root's.
    float scaleFactor() const;
    // Values of 0 or less are ignored. Re-places a root canvas at once.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose order this one draws in: itself when it is a root or
    // overrides sorting, else the nearest such canvas above it.
    Canvas* sortingCanvas() const;
    RectTransform* rectTransform() const;

    // The camera that sees this canvas: none for an overlay (and for a
    // camera canvas without a camera).
    Camera* eventCamera() const;
    // True when screen pixels are this canvas's world units.
    bool IsOverlay() const;

    // A screen point on this canvas's plane, in world space.
    Vector3 ScreenToWorld(Vector2 screen) const;
    // A world point of this canvas's plane to screen pixels.
    Vector2 WorldToScreen(const Vector3& world) const;

    // Places a root canvas for the current screen and scale (its scaler
    // first). Runs when the canvas is enabled and before every pointer pass
    // and drawing; cheap when nothing changed.
    void Refresh();

    // Every enabled canvas of an active object.
    static const std::vector<Canvas*>& All();
    // The canvases that have an order of their own (roots and overriding
    // ones), bottom first.
    static std::vector<Canvas*> SortedBottomToTop();
    // Refresh of every root canvas.
    static void RefreshAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace eng

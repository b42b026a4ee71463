#pragma once
// Flattening canvases into draw items for the render list.
//
// Overlay canvases give screen-space items (pixels), bottom canvas first,
// each canvas in hierarchy order; camera canvases give world items for
// their camera only, world canvases for every camera; both carry their
// canvas's sorting layer and order, and all items of one canvas share the
// canvas's depth so they keep their hierarchy order among themselves.
//
// Masks (Mask, RectMask2D) clip what is below them to their rectangle:
// items wholly outside are dropped, and plain quads that are not rotated
// are cut to the mask, texture coordinates included. Other items that
// cross a mask edge are kept whole.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderList.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;

class UIDrawContext {
public:
    UIDrawContext(const Canvas& canvas, std::vector<DrawItem>& out);
    // Straight into a render list being built: world items to its world
    // list, screen items to its overlay.
    UIDrawContext(const Canvas& canvas, RenderList& list);

    const Canvas& canvas() const { return canvas_; }
    DrawSpace space() const { return space_; }
    // An item for `g` with its placement, colour, sorting and source set;
    // the caller sets the kind-specific fields and the local rectangle.
    DrawItem Begin(const Graphic& g, DrawKind kind) const;
    // Adds the item, clipped to the current masks.
    void Add(const DrawItem& item);

    // Mask handling while walking the canvas (in item space).
    void SetClip(bool clipped, const Rect& clip) {
        clipped_ = clipped;
        clip_ = clip;
    }
    bool clipped() const { return clipped_; }
    const Rect& clip() const { return clip_; }

private:
    UIDrawContext(const Canvas& canvas, RenderList* list);
    void Put(const DrawItem& item);

    const Canvas& canvas_;
    std::vector<DrawItem>* out_ = nullptr;
    RenderList* list_ = nullptr;
    DrawSpace space_;
    int layerValue_ = 0;
    int order_ = 0;
    float z_ = 0;
    bool clipped_ = false;
    Rect clip_;
};

namespace UIDraw {

// Items of the canvases `camera` sees (world) and of the overlays
// (when withOverlay), each list bottom first.
void Flatten(const Camera* camera, bool withOverlay, std::vector<DrawItem>& world, std::vector<DrawItem>& overlay);
// Adds them to a render list being built (the render list's UI source).
void AddTo(RenderList& list);
// Registers AddTo as a source of every render list (done when the first
// canvas is enabled).
void EnsureSource();

}  // namespace UIDraw
}  // namespace eng

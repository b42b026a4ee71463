/*
 * Walks the canvases and turns their graphics into draw items, cut to the masks above them.
 * DrawnCanvases picks the canvases for a camera, FlattenCanvas sets the clip for each graphic and
 * calls its Collect, and Collect hands items made by Begin to Add. Add drops, cuts or passes an
 * item, and Put sends it to a plain vector or to the render list. The clip is state in the
 * context, so SetClip has to come before the Collect it is meant for.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/ComponentKind.h"
#include "engine/ui/detail/Scratch.h"

namespace eng {
namespace {
// All four corners are transformed because a rotation can make any of them the extreme one; the
// result is the upright box around them.
Rect BoundsOf(const Affine2D& t, const Rect& r) {
    Vector2 p[4] = {t.Apply({r.xMin(), r.yMin()}), t.Apply({r.xMax(), r.yMin()}), t.Apply({r.xMin(), r.yMax()}),
                    t.Apply({r.xMax(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The edges are computed before out is written, so out may be the same object as a or b;
// FlattenCanvas relies on this. Rectangles that only touch do not count as overlapping, and out is
// then left as it was.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

// Cuts an unrotated plain quad to the clip (both in item space), moving its
// texture window with it. False when nothing is left.
bool CropQuad(DrawItem& item, const Rect& clip) {
    const Affine2D& t = item.transform;
    Affine2D inv;
    if (!t.Invert(inv)) return false;
    Rect local;
    // The clip is brought into the item's local space with the inverse transform. For an unrotated
    // item the bounds are exact, so nothing outside the clip survives.
    if (!Intersect(item.localRect, BoundsOf(inv, clip), local)) return false;
    const Rect& r = item.localRect;
    auto u = [&](float x) { return (x - r.xMin()) / r.width; };
    auto v = [&](float y) { return (y - r.yMin()) / r.height; };
    // Fractions of the original quad that remain. For a quad 0..100 wide cut to 0..25, u runs
    // 0..0.25; with flipX it is swapped and mirrored to 0.75..1, the part of the picture seen on
    // that side.
    float u0 = u(local.xMin()), u1 = u(local.xMax()), v0 = v(local.yMin()), v1 = v(local.yMax());
    // A flip mirrors the picture: the window runs from the other side.
    if (item.flipX) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
    if (item.flipY) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
    Rect uv = item.uv;
    // The fractions are taken within the item's existing window, so an item that shows only part
    // of a texture stays inside that part.
    item.uv = {uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0)};
    item.localRect = local;
    return true;
}

bool AxisAligned(const Affine2D& t) { return t.b == 0 && t.c == 0; }

bool HiddenMaskGraphic(const Graphic& g) {
    auto* m = detail::FirstMask(*g.gameObject());
    return m && m->enabled() && !m->showMaskGraphic;
}

void FlattenCanvas(UIDrawContext& ctx) {
    const Canvas& canvas = ctx.canvas();
    detail::WalkCanvas(canvas, [&](Graphic& g, const detail::MaskList& masks) {
        // Skips the drawing of this graphic only; the walk goes on to the others.
        if (HiddenMaskGraphic(g)) return;
        bool clipped = false;
        Rect clip;
        for (const RectTransform* m : masks) {
            Rect r = m->worldRect();
            if (!clipped) {
                clip = r;
                clipped = true;
            } else if (!Intersect(clip, r, clip)) {
                // Masks that do not overlap leave an empty clip with clipped still true, so Add
                // drops the items instead of drawing them unclipped.
                clip = {};
            }
        }
        ctx.SetClip(clipped, clip);
        g.Collect(ctx);
    });
}

int gSourceId = 0;

}  // namespace

// The cast selects the private pointer constructor. With list_ null, out_ must be set here, as Put
// needs one of the two.
UIDrawContext::UIDrawContext(const Canvas& canvas, std::vector<DrawItem>& out)
    : UIDrawContext(canvas, static_cast<RenderList*>(nullptr)) {
    out_ = &out;
}

UIDrawContext::UIDrawContext(const Canvas& canvas, RenderList& list)
    : UIDrawContext(canvas, &list) {}

UIDrawContext::UIDrawContext(const Canvas& canvas, RenderList* list)
    : canvas_(canvas), list_(list), space_(canvas.IsOverlay() ? DrawSpace::Screen : DrawSpace::World) {
    const Canvas* root = canvas.rootCanvas();
    // A nested canvas uses its own layer and order only with overrideSorting; otherwise it sorts
    // with its root.
    layerValue_ = SortingLayer::GetLayerValueFromName(canvas.overrideSorting ? canvas.sortingLayerName
                                                                               : root->sortingLayerName);
    order_ = canvas.overrideSorting ? canvas.sortingOrder : root->sortingOrder;
    z_ = root->transform()->position().z;
}

DrawItem UIDrawContext::Begin(const Graphic& g, DrawKind kind) const {
    DrawItem item;
    item.kind = kind;
    item.space = space_;
    item.transform = WorldPlacement(*g.transform());
    item.z = z_;
    item.color = g.EffectiveColor();
    item.material = g.materialForRendering().get();
    item.sortingLayerValue = layerValue_;
    item.sortingOrder = order_;
    item.source = &g;
    return item;
}

void UIDrawContext::Add(const DrawItem& item) {
    if (!clipped_) {
        Put(item);
        return;
    }
    if (clip_.width <= 0 || clip_.height <= 0) return;
    // A cheap test on the upright bounds comes first, so items wholly outside are dropped whatever
    // their kind or rotation.
    Rect b = BoundsOf(item.transform, item.localRect);
    Rect unused;
    if (!Intersect(b, clip_, unused)) return;
    bool plain = item.kind == DrawKind::Image || item.kind == DrawKind::Sprite || item.kind == DrawKind::Shape;
    // CropQuad divides by the width and height, so both must be above zero before it is called.
    if (plain && AxisAligned(item.transform) && item.localRect.width > 0 && item.localRect.height > 0) {
        DrawItem cut = item;
        if (CropQuad(cut, clip_)) Put(cut);
        return;
    }
    Put(item);
}

void UIDrawContext::Put(const DrawItem& item) {
    if (out_)
        out_->push_back(item);
    else if (space_ == DrawSpace::Screen)
        list_->AddOverlay(item);
    else
        list_->AddWorld(item);
}

namespace UIDraw {

namespace {
// The canvases drawn for `camera`, bottom first: the overlays when
// withOverlay, camera canvases of that camera, world canvases it sees.
void DrawnCanvases(const Camera* camera, bool withOverlay, std::vector<Canvas*>& out) {
    Canvas::RefreshAll();
    out.clear();
    for (Canvas* c : detail::SortedCanvases()) {
        if (c->IsOverlay()) {
            if (withOverlay) out.push_back(c);
            continue;
        }
        const Canvas* root = c->rootCanvas();
        // World canvases pass this test for every camera. With a null camera, a camera canvas
        // passes only if it has no usable camera of its own.
        if (root->renderMode == RenderMode::ScreenSpaceCamera && c->eventCamera() != camera) continue;
        // Each layer is one bit of the mask: layer 5 is drawn when bit 32 is set. A null camera
        // filters nothing.
        if (camera && !(camera->cullingMask & (1 << c->gameObject()->layer))) continue;
        out.push_back(c);
    }
}
}  // namespace

void Flatten(const Camera* camera, bool withOverlay, std::vector<DrawItem>& world, std::vector<DrawItem>& overlay) {
    detail::ScratchPool<detail::CanvasBuffer>::Lease canvases(detail::CanvasBuffers());
    DrawnCanvases(camera, withOverlay, canvases->canvases);
    for (Canvas* c : canvases->canvases) {
        // The context writes to a single vector, so the choice between overlay and world is made
        // here for each canvas.
        UIDrawContext ctx(*c, c->IsOverlay() ? overlay : world);
        FlattenCanvas(ctx);
    }
}

void AddTo(RenderList& list) {
    detail::ScratchPool<detail::CanvasBuffer>::Lease canvases(detail::CanvasBuffers());
    DrawnCanvases(list.camera(), list.withOverlay(), canvases->canvases);
    for (Canvas* c : canvases->canvases) {
        UIDrawContext ctx(*c, list);
        FlattenCanvas(ctx);
    }
}

void EnsureSource() {
    // The stored id doubles as a flag, so repeated calls do not register a second source and add
    // the items twice.
    if (gSourceId) return;
    gSourceId = RenderList::AddSource([](RenderList& list) { AddTo(list); });
}

}  // namespace UIDraw
}  // namespace eng

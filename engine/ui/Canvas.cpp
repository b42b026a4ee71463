/*
 * Keeps a registry of enabled canvases, fits screen-space roots to the screen or camera view,
 * converts points between screen and world, and gives the bottom-to-top order. Enabling a canvas
 * registers and refreshes it; RefreshAll refreshes the registered roots again. Nested canvases
 * take scale, render mode and camera from their root, found by walking up the hierarchy on each
 * call. Ordering gathers its inputs on each call and sorts only when they differ from those of the
 * last sort.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIOrder.h"
#include "engine/ui/detail/CameraGlue.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng {
namespace {

// Enabled canvases in the order they were enabled. The first use also adds the hook that empties
// the list in the Reset phase.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::Add(FramePhase::Reset, [](float) { Registry().clear(); });
    }
    return list;
}

}  // namespace

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Written this way to refuse NaN along with zero and negatives, since Refresh divides by the
    // factor.
    if (!(factor > 0)) return;
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    // On a root with an enabled CanvasScaler, this refresh replaces the factor just set whenever
    // the scaler computes a positive one.
    if (isRootCanvas() && isActiveAndEnabled()) Refresh();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !detail::CanvasInParent(*p->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    // There is no early exit: each canvas found higher up replaces the last, so the topmost wins.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* above = detail::FirstCanvas(*p->gameObject())) c = above;
    return const_cast<Canvas*>(c);
}

// The canvas whose place in the order this one shares: itself when it overrides sorting or is a
// root, else the nearest one above that does either. With root A, an overriding B inside it and a
// plain C inside B, C sorts with B.
Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) return const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* above = detail::FirstCanvas(*p->gameObject()))
            if (above->overrideSorting || above->isRootCanvas()) return above;
    return const_cast<Canvas*>(this);
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(*gameObject()); }

bool Canvas::IsOverlay() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
    // A ScreenSpaceCamera root without a camera counts as overlay. Refresh agrees: it then keeps
    // the pixel layout, where world units are pixels.
    return root->eventCamera() == nullptr && root->renderMode == RenderMode::ScreenSpaceCamera;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    if (root->IsOverlay()) return {screen.x, screen.y, 0};
    float z = root->transform()->position().z;
    return detail::CameraScreenToWorld(root->eventCamera(), {screen.x, screen.y, 0}, z);
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    const Canvas* root = rootCanvas();
    if (root->IsOverlay()) return {world.x, world.y};
    Vector3 s = detail::CameraWorldToScreen(root->eventCamera(), world);
    return {s.x, s.y};
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float f = scaler->ComputeScaleFactor({float(Screen::Width()), float(Screen::Height())}, Screen::Dpi());
        if (f > 0) scaleFactor_ = f;
    }
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    float w = float(Screen::Width()), h = float(Screen::Height());
    float s = scaleFactor_;
    Transform* t = transform();
    Vector3 position{w / 2, h / 2, 0};
    float scale = s;
    Quaternion rotation = Quaternion::identity();
    if (Camera* cam = eventCamera(); cam && renderMode == RenderMode::ScreenSpaceCamera) {
        detail::ViewSize(cam, w, h);
        detail::CameraPlacement place = detail::CameraCanvasPlacement(cam, planeDistance);
        position = place.center;
        rotation = place.rotation;
        scale = place.worldPerPixel * s;
    }
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale covers the view: 1920 by 1080 pixels at s = 1.5 give a 1280 by 720 rect
    // scaled by 1.5. With a camera, w and h come from its view, and scale also turns pixels into
    // world units.
    rt->SetSizeDelta({w / s, h / s});
    if (t->position() != position) t->SetPosition(position);
    if (t->rotation() != rotation) t->SetRotation(rotation);
    Vector3 ls{scale, scale, scale};
    if (t->localScale() != ls) t->SetLocalScale(ls);
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

namespace {

// What the canvas order depends on: the sorting canvases in registry order
// with their sorting values and scenes, the loaded scenes and the hierarchy.
// The order is sorted again only when one of them changed.
struct OrderInputs {
    struct Entry {
        ObjectId id;
        const Scene* scene;
        int order;
        bool overlay;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> canvases;
    std::vector<Scene*> scenes;
    uint64_t hierarchy = 0;
    bool operator==(const OrderInputs&) const = default;
};

// The inputs seen at the last sort, the order it gave, and this call's
// inputs: all kept, so checking the order allocates nothing once warm.
struct OrderCache {
    OrderInputs inputs;
    OrderInputs now;
    std::vector<Canvas*> sorted;
    bool valid = false;
    uint64_t sorts = 0;
};

OrderCache& TheOrderCache() {
    static OrderCache cache;
    return cache;
}

}  // namespace

namespace detail {

ScratchPool<CanvasBuffer>& CanvasBuffers() {
    static ScratchPool<CanvasBuffer> pool;
    return pool;
}

const std::vector<Canvas*>& SortedCanvases() {
    OrderCache& cache = TheOrderCache();
    OrderInputs& now = cache.now;
    now.canvases.clear();
    for (Canvas* c : Registry())
        if (c->sortingCanvas() == c)
            now.canvases.push_back({c->id(), c->gameObject()->scene(), c->sortingOrder, c->IsOverlay()});
    SceneManager::LoadedScenes(now.scenes);
    now.hierarchy = Transform::hierarchyVersion();
    // sortingOrder and overrideSorting are plain members read afresh on each call, so changing
    // them needs no notification. The result is the cache's own vector, which a later sort
    // rewrites.
    if (cache.valid && cache.inputs == now) return cache.sorted;
    cache.sorted.clear();
    for (Canvas* c : Registry())
        if (c->sortingCanvas() == c) cache.sorted.push_back(c);
    // Overlay canvases go last, on top: an overlay of order 0 follows a camera canvas of order 10.
    // Equal orders fall back to the hierarchy, then, as the sort is stable, to registry order.
    std::stable_sort(cache.sorted.begin(), cache.sorted.end(), [](Canvas* a, Canvas* b) {
        bool oa = a->IsOverlay(), ob = b->IsOverlay();
        if (oa != ob) return !oa;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return detail::HierarchyBefore(*a->transform(), *b->transform());
    });
    std::swap(cache.inputs, now);
    cache.valid = true;
    ++cache.sorts;
    return cache.sorted;
}

uint64_t CanvasOrderSorts() { return TheOrderCache().sorts; }

}  // namespace detail

// Returns a copy, so a later sort leaves the caller's list alone.
std::vector<Canvas*> Canvas::SortedBottomToTop() { return detail::SortedCanvases(); }

void Canvas::RefreshAll() {
    // A copy: refreshing may enable or disable canvases.
    detail::ScratchPool<detail::CanvasBuffer>::Lease list(detail::CanvasBuffers());
    list->canvases.assign(Registry().begin(), Registry().end());
    for (Canvas* c : list->canvases)
        if (c->isRootCanvas()) c->Refresh();
}

void Canvas::OnEnable() {
    EventSystem::EnsureHooked();
    UIDraw::EnsureSource();
    auto& r = Registry();
    // A second entry would put the canvas in the sorted order twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    Refresh();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace eng

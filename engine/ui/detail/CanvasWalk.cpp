#include "engine/ui/detail/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng::detail {
namespace {

void Walk(const Canvas& canvas, Transform& t, MaskList& masks,
          const std::function<void(Graphic&, const MaskList&)>& visit) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    if (auto* nested = go->GetComponent<Canvas>(); nested && nested != &canvas) {
        if (!nested->enabled() || nested->sortingCanvas() == nested) return;
    }
    const RectTransform* mask = nullptr;
    // Snapshot: a visitor may add components.
    auto components = go->components();
    for (Component* c : components) {
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (g->enabled()) visit(*g, masks);
        } else if (!mask && c->enabled()) {
            if (dynamic_cast<RectMask2D*>(c) || dynamic_cast<Mask*>(c)) mask = go->GetComponent<RectTransform>();
        }
    }
    if (mask) masks.push_back(mask);
    auto children = t.children();
    for (Transform* child : children) Walk(canvas, *child, masks, visit);
    if (mask) masks.pop_back();
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const MaskList&)>& visit) {
    MaskList masks;
    Walk(canvas, *canvas.transform(), masks, visit);
}

}  // namespace eng::detail

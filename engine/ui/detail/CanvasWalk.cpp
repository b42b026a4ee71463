#include "engine/ui/detail/CanvasWalk.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng::detail {
namespace {

// Snapshots of each level's components and children, kept from walk to walk
// so a walk allocates nothing once warm (a deeper level, or a walk started
// by a visitor, takes buffers of its own).
struct LevelBuffers {
    std::vector<std::pair<Component*, uint8_t>> components;
    std::vector<Transform*> children;
};
ScratchPool<LevelBuffers>& Levels() {
    static ScratchPool<LevelBuffers> levels;
    return levels;
}
struct MaskBuffer {
    MaskList masks;
};
ScratchPool<MaskBuffer>& MaskLists() {
    static ScratchPool<MaskBuffer> lists;
    return lists;
}

void Walk(const Canvas& canvas, Transform& t, MaskList& masks,
          const std::function<void(Graphic&, const MaskList&)>& visit) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    ScratchPool<LevelBuffers>::Lease level(Levels());
    // Snapshot with each component's kind: a visitor may add components.
    auto& components = level->components;
    components.clear();
    bool canvasSeen = false;
    for (Component* c : go->components()) {
        const uint8_t kind = UiKindOf(*c);
        if ((kind & kUiCanvas) && !canvasSeen) {
            // The object's canvas (its first): a nested one that sorts on its
            // own, or is off, is not part of this walk.
            canvasSeen = true;
            auto* nested = static_cast<Canvas*>(c);
            if (nested != &canvas && (!nested->enabled() || nested->sortingCanvas() == nested)) return;
        }
        components.push_back({c, kind});
    }
    const RectTransform* mask = nullptr;
    for (auto [c, kind] : components) {
        if (kind & kUiGraphic) {
            auto* g = static_cast<Graphic*>(c);
            if (g->enabled()) visit(*g, masks);
        } else if (!mask && c->enabled()) {
            if (kind & kUiMask) mask = FirstRectTransform(*go);
        }
    }
    if (mask) masks.push_back(mask);
    auto& children = level->children;
    children.assign(t.children().begin(), t.children().end());
    for (Transform* child : children) Walk(canvas, *child, masks, visit);
    if (mask) masks.pop_back();
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const MaskList&)>& visit) {
    ScratchPool<MaskBuffer>::Lease masks(MaskLists());
    masks->masks.clear();
    Walk(canvas, *canvas.transform(), masks->masks, visit);
}

}  // namespace eng::detail

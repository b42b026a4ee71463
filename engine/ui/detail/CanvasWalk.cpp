#include "engine/ui/detail/CanvasWalk.h"

#include <deque>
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
// so a walk allocates nothing once warm. A deque: a deeper level (or a walk
// started by a visitor) adds buffers without moving the ones in use.
struct LevelBuffers {
    std::vector<Component*> components;
    std::vector<Transform*> children;
};
std::deque<LevelBuffers>& Levels() {
    static std::deque<LevelBuffers> levels;
    return levels;
}
size_t gDepth = 0;

struct LevelScope {
    LevelBuffers& buf;
    LevelScope() : buf(Take()) {}
    ~LevelScope() { --gDepth; }
    static LevelBuffers& Take() {
        auto& levels = Levels();
        if (levels.size() <= gDepth) levels.emplace_back();
        return levels[gDepth++];
    }
};

void Walk(const Canvas& canvas, Transform& t, MaskList& masks,
          const std::function<void(Graphic&, const MaskList&)>& visit) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    for (Component* c : go->components())
        if (UiKindOf(*c) & kUiCanvas) {
            // The object's canvas (its first): a nested one that sorts on its
            // own, or is off, is not part of this walk.
            auto* nested = static_cast<Canvas*>(c);
            if (nested != &canvas && (!nested->enabled() || nested->sortingCanvas() == nested)) return;
            break;
        }
    const RectTransform* mask = nullptr;
    LevelScope level;
    // Snapshot: a visitor may add components.
    auto& components = level.buf.components;
    components.assign(go->components().begin(), go->components().end());
    for (Component* c : components) {
        const uint8_t kind = UiKindOf(*c);
        if (kind & kUiGraphic) {
            auto* g = static_cast<Graphic*>(c);
            if (g->enabled()) visit(*g, masks);
        } else if (!mask && c->enabled()) {
            if (kind & kUiMask) mask = FirstRectTransform(*go);
        }
    }
    if (mask) masks.push_back(mask);
    auto& children = level.buf.children;
    children.assign(t.children().begin(), t.children().end());
    for (Transform* child : children) Walk(canvas, *child, masks, visit);
    if (mask) masks.pop_back();
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const MaskList&)>& visit) {
    MaskList masks;
    Walk(canvas, *canvas.transform(), masks, visit);
}

}  // namespace eng::detail

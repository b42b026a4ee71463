#pragma once
// A loose item of the sort-and-sweep level. Its drop zone follows from its
// container's name alone: a container named "TRASH" is the bin on the
// right, any other the clothes pile on the left. Sorted, it drops into the
// container and becomes part of it; missed, it goes back to posBegin.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level131_DragDrop : public eng::Component {
public:
    eng::Vector3 posBegin;  // local, where a missed item goes back to
    eng::Vector3 posEnd;    // local, its place in the container
    eng::Ref<eng::Transform> trfParent;
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr int kLayerHeld = 5;
    static constexpr int kLayerSorted = 2;
    static constexpr float kTrashX = 1.65f;
    static constexpr float kClothesX = -1.75f;
    static constexpr float kZoneY = -6.15f;
    static constexpr float kToleranceX = 1.5f;
    static constexpr float kToleranceY = 2.0f;
    static constexpr float kDropY = -4.2f;  // over the container's mouth, local

    // The local x of the zone an item of that container goes to.
    static float ZoneX(const std::string& containerName) {
        return containerName == "TRASH" ? kTrashX : kClothesX;
    }

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void SetOrder(int order) const;
    void PutAway();
};

#pragma once
// An item of the bag: dropped within `size` of its container (local
// positions, both axes inclusive) it lands there, straight into a glass or
// over the rim of anything else, and becomes the container's child.
// Anywhere else it goes back to where it lay.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level125_DragDrop : public eng::Component {
public:
    eng::Vector3 posEnd{0, 0, 0};        // resting place, local
    eng::Ref<eng::Transform> trfParent;  // the container
    eng::Vector2 size{0.5f, 0.5f};       // drop tolerance

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame

    static constexpr float kRimY = -1.53f;  // local y an item passes over a rim

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Landed();
    void SetOrder(int order) const {
        if (render) render->SetSortingOrder(order);
    }
};

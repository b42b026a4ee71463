#pragma once
// A decoration dropped near one fixed world position, then snapped onto it.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class TouchSpriteRenderer;

class DragDropDecorLife : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // taken from its own object
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::GameObject> trfShadow;  // shown once placed
    eng::Vector3 posEnd;
    int Layer = 0;
    float beginRotate = 0;  // the angle a miss turns back to

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDown();
    void OnDrag();
    void OnUp();
};

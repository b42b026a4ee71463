#pragma once
// A simple drag item with one target, an optional requirement and bridges to
// wake on a hit. It changes the scene but never reports its task done.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng
class TouchSpriteRenderer;

class DragDropItem : public ItemGame {
public:
    eng::Ref<eng::Transform> trfDrop;
    eng::Vector2 sizeDrop{1, 1};
    int LayerDrop = 0, LayerDrag = 0;
    eng::Vector2 localPositionDrop;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // must be off for a hit
    std::vector<eng::Ref<TouchSpriteRenderer>> touchActive;  // switched on by a hit
    eng::Ref<eng::GameObject> sprOn;
    float rotateBegin = 0;

    static bool RectOverlaps(eng::Vector2 origin1, eng::Vector2 size1, eng::Vector2 origin2, eng::Vector2 size2);

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDown();
    void OnDrag();
    void OnUp();
};

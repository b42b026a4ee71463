#pragma once
// A decor box that enters, opens on its first tap and throws one of its
// items out onto the landing area per later tap; with the last item thrown
// it disappears. Taps are ignored while an animation runs (IsTouch).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class DragDropDecorLife;
class SpineAnim;
class TouchSpriteRenderer;

class BoxDecorLife : public eng::Component {
public:
    eng::Ref<SpineAnim> anim;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin;  // where the box stands after its entrance (world)
    std::vector<eng::Ref<DragDropDecorLife>> trfItems;  // still inside, thrown from the front
    eng::Ref<eng::Transform> trfTopBox;                 // where items are thrown from
    float minX = 0, maxX = 0, minY = 0, maxY = 0;       // the landing area (world)
    bool FirstOpen = true;
    bool IsTouch = true;

    static constexpr float kEntranceDelay = 1.5f;
    static constexpr float kThrowTime = 0.5f;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDown();

private:
    void ThrowNext();
};

#pragma once
// The blender jug's lid: dropped over the jug while off it closes the jug;
// any other release (also a closed lid dropped back over the seat) takes it
// off and lays it beside the cup. The ingredients, the button and the jug
// read whether it is closed.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    bool IsCloseLig() const { return isCloseLig_; }

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    bool isCloseLig_ = false;
};

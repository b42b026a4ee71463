#pragma once
// A drop-in packing item: pressed it lifts and grows; released within half
// a unit of its place (local, each axis, inclusive) it settles there below
// the lid and tells the controller; released anywhere else it stays where
// it was dropped.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level107New_DragDrop : public eng::Component {
public:
    eng::Vector3 posDrop{0, 0, 0};  // local place in the box

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kReach = 0.5f;

    void Start() override;

    void OnDown();
    void OnDrag();
    void OnUp();
};

#pragma once
// A packing item that is a task of its own: pressed it lifts, grows and
// turns upright; released within half a unit of its place (local, each axis,
// inclusive) it settles there and reports; released anywhere else it stays
// where it was dropped and turns back to its start angle.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level108_DragDrop : public ItemGame {
public:
    eng::Vector3 posDrop{0, 0, 0};  // local place in the box
    int LayerDrop = 0;              // sorting order once placed

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    float rotateBegin = 0;  // local z angle at the first frame, [0, 360)

    static constexpr float kReach = 0.5f;

    void Start() override;

    void OnDown();
    void OnDrag();
    void OnUp();
};

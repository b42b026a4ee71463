#pragma once
// A loose item that is a task of its own: the level is won when every such
// item (and any other listed task) is placed. Picked up, it comes upright
// in front of everything lifted before it; released within 1 of its target
// across and 0.5 up or down (world, inclusive) with every touch of its
// requirement list switched off, it goes there with the love face and
// reports itself done. A release with a requirement still open, or off
// target, brings the angry face and turns it back to its starting angle
// where it lies. It never scales and never goes back to its start.
//
// The target is a world point, and the placing move is local: the scene
// puts these items under parents with no offset, turn or scale, where the
// two agree.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class SPCLevel9_DragDrop : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posDrop{0, 0, 0};
    int LayerDrop = 1;
    TouchList::Touches touchRequirments;
    float rotateBegin = 0;  // degrees in [0, 360), read on the first frame

    static constexpr eng::Vector2 kReach{1.0f, 0.5f};
    static constexpr int kLayerHeld = 2;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Turn(float angle);
};

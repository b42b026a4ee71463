#pragma once
// An aquarium item in the tray, a task of its own. Pressed it shows over
// the tray's mask; released within half its box of its place (world,
// inclusive) the tray lets it go, its placed picture shows and its empty
// spot goes, and it reports at once.
//
// Anywhere else it slides back to its slot and is clipped again once
// back. Every release off its place costs 10 s of the countdown, however
// near or far, over the tray and a plain tap included (the countdown may
// go below zero and so lose the level at the next tick).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level150_Scroll;

class Level150_DragDrop : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;  // on this object, on its first frame
    eng::Vector3 posBegin{0, 0, 0};        // the slot in the tray; the tray rewrites it
    eng::Vector3 posEnd{0, 0, 0};          // the place, world
    eng::Ref<Level150_Scroll> scroll;
    eng::Ref<eng::Transform> trfActive;  // shown when placed
    eng::Ref<eng::Transform> trfHide;    // hidden when placed

    static constexpr int kHeldOrder = 2;
    static constexpr float kMissCost = 10;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

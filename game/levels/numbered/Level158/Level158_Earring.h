#pragma once
// One earring, a task of the level: carried to its place in the box's tray
// and put there (posEnd, local) when released within 0.58 of it on each
// axis; released elsewhere it goes back to its start.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level158_Earring : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd;    // its place, local
    eng::Vector3 posBegin;  // local, on the first frame

    static constexpr float kTolerance = 0.58f;
    static constexpr int kLayerHeld = 10;
    static constexpr int kLayerPlaced = -1;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

#pragma once
// A dish of the restaurant, one object of the pool (free while inactive).
// Pressed, it leaves its plate (the plate keeps its look until it wraps)
// and follows the finger. Released within 2 of the mouth on each axis
// (world, inclusive) it is offered to the customer: refused, it makes the
// customer angry and is thrown off to the right (local x 14.5 in 0.5 s,
// then free); a drink is held at the mouth and sucked, then thrown off; a
// dish is held at its mouth target and, 0.2 s later, bitten, one bite per
// sprite of `spr`, the last bite shrinking it to nothing over 0.733 s.
// Released anywhere else it is thrown off without a reaction.
//
// An eaten dish is free again as soon as its last bite is over and it has
// shrunk, whatever the customer plays next; a dish on its way out or being
// eaten takes no more touches. A dish handed out again ignores what is
// still pending from its last serving.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/levels/special/SPCLV9/SPCLV9_Types.h"

namespace eng {
class SpriteRenderer;
}
class SPCLV9_Plate;
class TouchSpriteRenderer;

class SPCLV9_Food : public eng::Component {
public:
    SPCLV9_OrderType order = SPCLV9_OrderType::None;
    SPCLV9_EatingType eating = SPCLV9_EatingType::Eat;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    std::vector<eng::SpritePtr> spr;  // whole, then each bitten state
    eng::Ref<eng::Transform> trfMouth;
    eng::Ref<SPCLV9_Plate> plate;
    int Index = 0;

    static constexpr float kMouthReach = 2.0f;
    static constexpr float kThrowX = 14.5f, kThrowTime = 0.5f;
    static constexpr float kShrinkTime = 0.733f;
    static constexpr float kBiteDelay = 0.2f;
    static constexpr int kLayerHeld = 30, kLayerDropped = 25;

    void Start() override;
    // A fresh serving from the pool.
    void CallStart();
    // The next bite.
    void OnEat();
    bool Free() const;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void ThrowOff();
    void Release(int serving);
    void LastBiteOver(int serving);
    int serving_ = 0;
    bool shrunk_ = false, lastBiteOver_ = false;
};

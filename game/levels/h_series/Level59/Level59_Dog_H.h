#pragma once
// The dog of the fling level. Held, it follows the finger (z kept) while
// each drag event measures how far the finger went since the last one; let
// go after a step of at least kFlingSpeed it jumps away sideways, in the
// direction of that step, to world x +-kFlingX at its height in 1 s and
// reports; let go slower (a finger that rests one event counts as 0) it goes
// back to where it stood in 0.2 s.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level59_Dog_H : public ItemGame {
public:
    static constexpr float kFlingSpeed = 0.05f;  // world units per drag event
    static constexpr float kFlingX = 20;
    static constexpr float kFlingTime = 1;
    static constexpr float kPressTime = 0.2f;

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    float velocity = 0;
    eng::Vector3 oldPos{0, 0, 0};
    eng::Vector3 posBegin{0, 0, 0};
    int direction = 1;

    void Start() override;

protected:
    int LayerDrag = 10;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

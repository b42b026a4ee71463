#pragma once
// A cup of water that is poured into the kettle: dropped near the kettle's
// opening it tips over it while the pour sound plays, then leaves the
// screen. IsDone is set only once the pour sound has ended.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level11_WaterCup : public ItemGame {
public:
    static constexpr eng::Vector2 kTolerance{2.625f, 2.875f};

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<eng::Animator> trfWater2;  // the stream, triggered by "Action"
    eng::AudioClipPtr clipPick, clipPut, clipWater;
    eng::Vector2 posBegin{0, 0};
    bool IsDone = false;

    void Start() override;

    // The touch's press, drag and release.
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Pour();
};

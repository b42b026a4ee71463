#pragma once
// The vegetable packet. Dropped over the cup once its requirements are met
// it hangs there, the scissors cut it, and 1 s later it tips so the
// vegetables slide out into the cup. Dropped there too early it costs a
// life and goes home.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class Level11_VegestableHandler : public ItemGame {
public:
    static constexpr eng::Vector2 kTolerance{2.58f, 1.64f};
    static constexpr int kHeldOrder = 2;

    eng::Ref<TouchSpriteRenderer> touch;
    TouchList::Touches touchRequirments;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOn;                // the opened packet
    eng::Ref<eng::Transform> trfKeo;     // the scissors
    eng::Ref<eng::SpriteRenderer> trfRau;  // the vegetables
    eng::AudioClipPtr clipPick, clipPut, clipKeo;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

    // The touch's press, drag and release.
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Empty();
    void SetOrder(int order) const;
};

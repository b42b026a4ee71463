#pragma once
// The kettle of boiled water. Dropped over the noodle cup once its
// requirements are met (every touch of touchRequirments switched off) it
// tips and pours, then comes back; its touch is switched off 1 s after its
// return. Dropped there too early it costs a life and goes home. Its steam
// follows the spout every frame.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class Level11_KetteHandler : public ItemGame {
public:
    static constexpr eng::Vector2 kTolerance{4.585f, 2.87f};

    eng::Ref<TouchSpriteRenderer> touch;
    TouchList::Touches touchRequirments;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<eng::GameObject> trfWaterAnim;  // the stream from the spout
    eng::Ref<eng::GameObject> trfSoup;       // the water in the cup
    eng::Ref<eng::Transform> trfSmoke;       // the spout's point
    eng::Ref<eng::Transform> trfSmoke2;      // the steam, kept at the spout
    eng::AudioClipPtr clipPick, clipPut, clipWater;
    eng::Vector2 posBegin{0, 0};

    void Start() override;
    void Update() override;

    // The touch's press, drag and release.
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Pour();
    void Return();
};

#pragma once
// The milk carton: poured into the open jug it shows the milk in the jug
// and leaves; with the lid on it is refused with the angry face.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig;

class Level10_Milk : public eng::Component {
public:
    eng::Ref<eng::GameObject> trfAnim;  // the milk in the jug
    eng::Ref<Level10_Lig> lig;
    eng::AudioClipPtr clip;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kPourDelay = 0.2f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void BackToRest();
};

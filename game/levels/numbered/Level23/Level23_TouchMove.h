#pragma once
// Pressed, it is switched off and its object slides to posMove (local) in
// 0.25 s, uncovering what lay under it; one move of the level's count.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/TouchSpriteRenderer.h"

class Level23_TouchMove : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posMove{0, 0, 0};
    eng::AudioClipPtr clip;  // optional

    static constexpr float kMove = 0.25f;

    void Start() override;

private:
    void OnDown();
};

#pragma once
// The first phase's end: once every real item is placed, the decoys shrink
// away (0.25 s, hidden when they are gone) and, 0.25 s later (real time),
// the second phase's objects slide to world x 0 in 1 s while the character
// comes to (0, -6.45) in 0.25 s.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/TouchSpriteRenderer.h"

class Level39_AllPhase : public eng::Component {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase1;  // the real items not yet placed
    std::vector<eng::Ref<eng::Transform>> touchPhaseFail1;   // the decoys
    std::vector<eng::Ref<eng::Transform>> trfPhase2;
    eng::Ref<eng::Transform> trfCharacter;
    eng::AudioClipPtr clip;

    static constexpr float kShrink = 0.25f;
    static constexpr float kPhase2Delay = 0.25f;
    static constexpr float kPhase2Slide = 1;
    static constexpr float kCharacterMove = 0.25f;
    static constexpr eng::Vector3 kCharacterAt{0, -6.45f, 0};

    void CheckEndPhase1(TouchSpriteRenderer* touch);
    void PlayFx();
};

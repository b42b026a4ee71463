#pragma once
// The table's controller. Phase 1's parts report here as they finish; when
// the last has, the phase-2 tools start to work. The scene binds the three
// operations: the end of a phase-1 part, the move of the phase-1 root, and
// the outro that swaps the table's pictures.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/TouchList.h"

class Level56_AllPhase : public eng::Component {
public:
    TouchList::Touches touchPhase1;  // the phase-1 parts still open
    eng::Ref<eng::Transform> trfPhase1;
    bool Phase2 = false;
    eng::Ref<eng::Transform> trfClean, trfTable2, trfEffect;
    eng::Ref<eng::SpriteRenderer> render, render2;
    eng::SpritePtr sprRender, sprRender2;
    eng::AudioClipPtr clip;

    static constexpr float kMoveTime = 1;
    static constexpr float kOutroWait = 1;

    void EndPhase1(TouchSpriteRenderer* touch);
    void NextPhase();
    void Outro();
};

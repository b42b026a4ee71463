#pragma once
// The trash intro: two seconds after the start (real time) the face turns
// cross, its sound plays and the trash slides in. Each finished part of the
// first phase is reported by the scene's event lists (EndPhase2); the
// report that empties the list slides the second phase in. NextPhase slides
// it in at once.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/TouchList.h"

class TouchSpriteRenderer;

class Level34_Phase1 : public eng::Component {
public:
    TouchList::Touches touchDone;  // the first phase's parts still to finish
    eng::Ref<eng::Transform> trfPhase2;
    eng::AudioClipPtr clipAngry;
    eng::Ref<eng::Transform> trfTrash;

    static constexpr float kIntroDelay = 2, kTrashX = 3.17f, kMoveTime = 1;

    void Start() override;
    void EndPhase2(TouchSpriteRenderer* touch);
    void NextPhase();
};

#pragma once
// The broom: sweeps the floor (a surface in Erase mode) while held, with its
// sweeping animation and loop sound. Released on a floor swept to 95 % it
// hides the dirt, leaves and ends the level; released earlier it goes back
// to its rest point and keeps what was swept.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class TouchSpriteRenderer;

class Level131_Broom : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::Animator> anim;
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    float progress = 0;                   // the last fraction the meter reported

    static constexpr float kArmDelay = 1.2f;
    static constexpr float kDone = 0.95f;

    void Start() override;
    void OnDestroy() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Arm();
    void Loop(bool on) const;
    eng::EventToken progressToken_ = 0;
};

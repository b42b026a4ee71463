#pragma once
// The brush of the place-and-brush level: it paints a faded surface back
// in. On its first frame it closes the surface's gate and listens to the
// surface's meter; 1.2 s later the surface is set in its place, wiped
// bare and measured. While the brush is held the gate is open (and its
// sound plays, when the player's sound is on). Released with at most 5 %
// of the surface still bare, it leaves, the faded picture gives way to the
// outro, and the level's task is reported; otherwise it goes back to its
// rest spot, keeping what was painted.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class TouchSpriteRenderer;

class Level130_Brush : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;  // optional
    eng::Ref<eng::Transform> trfOutro;
    eng::Ref<eng::Transform> trfHide;
    eng::AudioClipPtr clipHappy;

    eng::Ref<TouchSpriteRenderer> touch;
    float progress = 1;

    static constexpr float kArmDelay = 1.2f;
    static constexpr float kCovered = 0.05f;
    static constexpr eng::Vector3 kSurfacePlace{0, 2.75f, 0};  // local, of the surface's parent
    static constexpr eng::Vector3 kRest{0, -5.6f, 0};          // local
    static constexpr float kLeaveX = 14.5f;

    void Start() override;
    void OnDestroy() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Arm();
    void OnProgress(float value) { progress = value; }
    bool Audible() const;
    eng::EventToken progressToken_ = 0;
};

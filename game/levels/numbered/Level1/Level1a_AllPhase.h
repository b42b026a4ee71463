#pragma once
// The suitcase level: every item goes into its place in the open suitcase.
// After 10 s of countdown without a touch the next item wobbles and its
// shadow in the suitcase blinks, about once a second, until a press. The
// level reports the moment the last item is placed; then the lid closes
// frame by frame, the room drops away and the closed suitcase rolls off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/LevelInstance.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level1a_AllPhase : public LevelInstance<Level1a_AllPhase> {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchDones;  // still to place; item 0 is hinted
    eng::Ref<eng::Transform> trfDown;                      // the open lid
    eng::Ref<eng::SpriteRenderer> renderDown;              // the closing lid's frames
    std::vector<eng::SpritePtr> sprDowns;                  // frames 0 to 4
    eng::Ref<eng::Transform> trfPhase1;                    // the packing screen
    eng::Ref<eng::Transform> trfOutro;
    eng::Ref<eng::Transform> trfSuitcase;  // the closed suitcase that shrinks and drops
    eng::Ref<eng::SpriteRenderer> renderSuitcase;  // the suitcase on the outro screen
    std::vector<eng::SpritePtr> sprSuitcases;      // its two frames
    eng::Ref<eng::Transform> animOutro;
    eng::AudioClipPtr clip1, clip2;  // the suitcase's slide, the outro sound
    std::vector<eng::Ref<eng::SpriteRenderer>> renderShadow;  // index-aligned with touchDones
    bool Tricking = false;
    bool Pending = false;
    float LastTouch = 0;  // the level's remaining time at the last touch

    static constexpr float kIdleHint = 10;     // seconds of countdown without a touch
    static constexpr float kHintArming = 1.5f;  // no hint is timed before this

    void Start() override;
    void Update() override;

    void OnTouch();
    void CheckDone(TouchSpriteRenderer* touch);
    void OnTricking();
    void ResetTouch() {
        Tricking = false;
        Pending = false;
    }

private:
    void PlayOutro();
    void ShowSuitcaseOnOutro();
    void SetDownFrame(size_t frame);
    eng::TweenHandle shadowHint_, itemHint_;
};

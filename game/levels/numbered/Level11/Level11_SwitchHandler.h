#pragma once
// The kettle's switch. A press does nothing until both cups have finished
// pouring and the plug is in (its touch switched off); then the switch
// lights, the kettle starts boiling and, 1.75 s later, the switch's touch
// is switched off and the hint moves on.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level11_WaterCup;

class Level11_SwitchHandler : public eng::Component {
public:
    static constexpr float kBoilSeconds = 1.75f;

    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Ref<Level11_WaterCup>> cup;  // the two cups
    eng::Ref<TouchSpriteRenderer> touchPlug;
    eng::Ref<eng::SpriteRenderer> render;
    eng::AudioClipPtr clipPlug;
    eng::Ref<eng::Animator> anim;  // the boiling, enabled by the switch

    void Start() override;

private:
    bool Ready() const;
    void OnDown();
};

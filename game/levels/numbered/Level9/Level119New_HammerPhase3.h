#pragma once
// Screen 3's hammer: released with its head over a limb it strikes it (a
// swing, the knock, and the limb becomes its hand); it cannot be picked up
// again until the strike is over. After the last limb it leaves.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TouchSpriteRenderer;

class Level119New_HammerPhase3 : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> trfArms;   // the limbs still to strike
    std::vector<eng::Ref<eng::Transform>> trfHands;  // index-aligned: what each limb becomes
    eng::Ref<eng::Transform> trfCenter;              // the head
    eng::AudioClipPtr clipHammer;
    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kReachX = 1.42f;
    static constexpr float kReachY = 2.2f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Strike(size_t index);
};

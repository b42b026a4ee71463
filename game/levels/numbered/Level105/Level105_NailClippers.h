#pragma once
// The nail clippers: released with the tip on a long nail they cut it (the
// long nail gives way to the cut one); the last nail brings the file in.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/TouchSpriteRenderer.h"

class Level105_NailClippers : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> oldNails;  // uncut, still to cut
    std::vector<eng::Ref<eng::Transform>> newNails;  // the cut nail of each
    eng::Ref<eng::Transform> trfCenter;              // the tip
    eng::AudioClipPtr clip;                          // the cut

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr eng::Vector2 kReach{0.48f, 0.6f};
    static constexpr eng::Vector3 kRest{0, -5, 0};

    void Start() override;
    void OnDrag();
    void OnUp();
};

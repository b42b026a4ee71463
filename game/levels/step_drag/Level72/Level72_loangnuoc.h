#pragma once
// A spreading puddle: each time it is shown it grows from `scaleStart` to
// full size in 1 s, then its sprite fades out in 1 s.
#include "engine/core/Component.h"

class Level72_loangnuoc : public eng::Component {
public:
    static constexpr float kGrow = 1, kFade = 1;

    float scaleStart = 0.5f;

    void OnEnable() override;
};

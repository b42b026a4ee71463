#pragma once
// A falling bit (a cut-off piece): on its first active frame it drops 2
// units in 0.5 s while fading out, and removes itself when it has fallen.
#include "engine/core/Component.h"

class Level105_NailDestroy : public eng::Component {
public:
    static constexpr float kFall = 2;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.45f;

    void Start() override;
};

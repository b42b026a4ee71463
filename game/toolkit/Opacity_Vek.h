#pragma once
// Blinks its sprite once on its first frame: invisible at once, visible
// after 0.35 s, invisible again after 0.7 s (through the material's alpha).
#include "engine/core/Component.h"

class Opacity_Vek : public eng::Component {
public:
    static constexpr float kFade = 0.35f;
    void Start() override;
};

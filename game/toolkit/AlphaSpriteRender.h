#pragma once
// Fades its object's sprite out over 2 s from the level's first frame,
// whatever alpha it starts at, then hides the object.
#include "engine/core/Component.h"

class AlphaSpriteRender : public eng::Component {
public:
    void Start() override;
};

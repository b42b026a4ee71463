#pragma once
// The restaurant's belt: its texture slides at Speed texture units a
// second, standing still while the game is paused.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

class SPCLV9_Conveyor : public eng::Component {
public:
    eng::MaterialPtr mat;
    float Speed = 0.2f;
    eng::Vector2 vex{0, 0};

    void Update() override;
};

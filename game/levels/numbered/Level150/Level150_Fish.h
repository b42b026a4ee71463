#pragma once
// A decoration fish of the aquarium. It first swims off to the left (x -10
// in its parent's space); on reaching a target (within 1) it takes a size
// drawn once, then a new target inside the tank (x from -3.19 to 3.19, y a
// whole number from -2 to 6) and a new speed (1 or 2 units a second). It
// swims head first: its sprite's head is at its local -x, so it turns its
// +x axis away from the target and flips upright when heading right.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

class Level150_Fish : public eng::Component {
public:
    eng::Vector3 posTarget{0, 0, 0};  // where it swims, in its parent's space
    bool FisrtChange = false;         // its size has been drawn
    eng::Ref<eng::SpriteRenderer> render;
    float speed = 5;  // units a second

    static constexpr float kStartX = -10;
    static constexpr float kReach = 1;
    static constexpr float kTankHalfWidth = 3.19f;

    void Start() override;
    void Update() override;
};

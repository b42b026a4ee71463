#pragma once
// The tape: laid over the tear it shows there, hides, and brings the
// close-up screen in.
#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_Tool.h"

class Level122_Tape : public Level122_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::Transform> trfTape2;  // the laid tape, hidden until placed
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr eng::Vector2 kReach{0.555f, 0.9f};

    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;
};

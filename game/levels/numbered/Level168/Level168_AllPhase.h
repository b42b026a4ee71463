#pragma once
// The pan's three phases. The skimmer's lift ends the first (the next slides
// in, the hint moves on); every phase-2 topping moves the hint on, and the
// last of them slides phase 3 in a second later; the last phase-3 topping
// wins the level a second after it lands. Only counts and slides: the tools
// themselves decide when they may act.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/LevelScript.h"

class TouchSpriteRenderer;

class Level168_AllPhase : public LevelInstance<Level168_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase2;  // phase-2 toppings still to place
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase3;  // phase-3 toppings still to place

    static constexpr float kDelay = 1;  // real time before a slide or the report

    void ShowPhase2();
    void ShowPhase3(TouchSpriteRenderer* touch);
    void ShowOutro(TouchSpriteRenderer* touch);
};

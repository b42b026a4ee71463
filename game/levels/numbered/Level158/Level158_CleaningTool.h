#pragma once
// What the box's three cleaning tools share: each is a held scratch tool on
// one surface, raised while held. Let go short of its mark it goes back to
// its start, lowered, and keeps what was done so far; pressed or let go
// before its prerequisites are met it works nothing and comes back with an
// angry face. A finished tool's bridge goes off and it slides off to the
// side.
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level158_CleaningTool : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr int kLayerHeld = 10;
    static constexpr float kPrepareDelay = 1.2f;  // real time after the start
    static constexpr float kLeaveX = 14.5f;       // finished tools slide off to this local x
    static constexpr float kLeaveSeconds = 1.0f;

    explicit Level158_CleaningTool(const Choices& c) : HeldScratchTool(c) {}

    void Start() override;
    void OnDown() override;

protected:
    void Missed() override;
    void Refused() override;
    // Bridge off and off to the side.
    void Leave();
};

/*
 * Carries an earring through pick, follow and release, in local positions throughout; the release
 * either settles it and reports it or sends it back to the start stored on the first frame.
 */
#include "game/levels/numbered/Level158/Level158_Earring.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level158_Earring::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level158_Earring::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level158_Earring::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level158_Earring::OnUp);
}

void Level158_Earring::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .lift = false, .scale = std::nullopt});
}

void Level158_Earring::OnDrag() { LevelScript::Follow(*transform()); }

void Level158_Earring::OnUp() {
    LevelScript::PutSound();
    // The first earring's place works out at (-1.23, 6.01) under its card: let go at x -0.70 it is
    // 0.53 off and goes in, at -0.60 it is 0.63 off and returns.
    if (LevelScript::ToleranceHit(eng::Vector2(transform()->localPosition()), eng::Vector2(posEnd),
                                  {kTolerance, kTolerance}))
        LevelScript::Hit(*transform(), touch.get(), posEnd, LevelScript::Space::Local, render.get(), kLayerPlaced,
                         this);
    else
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
}

/*
 * Carries the key to the lock and swaps it there for the picture already in place; showing that
 * picture is what sets the box opening, so this code never calls the controller itself.
 */
#include "game/levels/numbered/Level158/Level158_Key.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level158/Level158_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level158_Key::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level158_Key::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level158_Key::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level158_Key::OnUp);
}

void Level158_Key::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .lift = false, .scale = std::nullopt});
}

void Level158_Key::OnDrag() { LevelScript::Follow(*transform()); }

void Level158_Key::OnUp() {
    LevelScript::PutSound();
    // Tested before the position, so a key let go too early shows the angry face wherever it was
    // dropped.
    if (!LevelScript::MayAct(touchRequirment)) {
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
        LevelScript::Angry();
        return;
    }
    // World positions, because the key and the picture have different parents. The picture stands
    // at (0, -0.7), so y from -1.28 to -0.12 counts as in.
    const bool inLock = posEnd && LevelScript::ToleranceHit(eng::Vector2(transform()->position()),
                                                            eng::Vector2(posEnd->position()),
                                                            {kTolerance, kTolerance});
    if (!inLock) {
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
        return;
    }
    // The duster names this bridge as its prerequisite.
    if (touch) touch->ActiveFalse();
    posEnd->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

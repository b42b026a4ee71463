/*
 * Wires touch events to a shrinking list of spots: dragging tests the nozzle, not the bottle's
 * centre, against the list, and a release reads the same list to choose between going home and
 * finishing.
 */
#include "Level34_Vim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level34_Vim::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level34_Vim::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level34_Vim::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level34_Vim::OnUp);
    }
    const eng::Vector3 p = transform()->localPosition();
    // Has to be recorded before the first drag, since a release with spots left returns here.
    posBegin = {p.x, p.y};
}

void Level34_Vim::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
}

void Level34_Vim::OnDrag() {
    LevelScript::Follow(*transform());
    if (!trfCenter) return;
    const eng::Vector3 c = trfCenter->position();
    const LevelScript::Reach reach{.half = {kReach, kReach}};
    // With a nozzle 1.3 above the centre, a bottle at (0, -2.7) is exactly on a spot at (0, -1.4).
    auto spot = LevelScript::FirstWithin(trfVimWater, {c.x, c.y}, reach, [](const eng::Ref<eng::Transform>& t) {
        // A spot gone from the scene is never under the nozzle.
        return t ? t->position() : eng::Vector3{1e9f, 1e9f, 0};
    });
    if (spot == trfVimWater.end()) return;
    if (*spot) (*spot)->gameObject()->SetActive(true);
    trfVimWater.erase(spot);
}

void Level34_Vim::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
    LevelScript::PutSound(clipPut);
    if (!trfVimWater.empty()) {
        LevelScript::Return(*transform(), posBegin);
        return;
    }
    if (touch) touch->ActiveFalse();
    ClickEvent.Invoke();
    gameObject()->SetActive(false);
}

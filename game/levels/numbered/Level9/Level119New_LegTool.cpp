/*
 * Runs the sweep, release and finish cycle of the leg tools and leaves the effects to virtual
 * hooks. The leg list is the progress: it shrinks during drags, but only a release checks whether
 * it is empty.
 */
#include "Level119New_LegTool.h"

#include "Level119New_Motion.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level119New_LegTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119New_LegTool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119New_LegTool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119New_LegTool::OnUp);
}

void Level119New_LegTool::OnDrag() {
    LevelScript::Follow(*transform());
    if (!Sweeping() || !trfCenter) return;
    for (size_t i = 0; i < trfLegs.size(); ++i) {
        if (!trfLegs[i] || !Level119New_Motion::Within(*trfLegs[i], *trfCenter, kReach, kReach)) continue;
        // The hook runs before the erase because it is given the leg's index; returning at once
        // avoids looping on over shifted indices.
        HandleLeg(i);
        trfLegs.erase(trfLegs.begin() + static_cast<long>(i));
        return;
    }
}

void Level119New_LegTool::OnUp() {
    Released();
    if (!trfLegs.empty()) {
        GoHome();
        return;
    }
    if (touch) touch->ActiveFalse();
    Finish();
}

void Level119New_LegTool::GoHome() { Level119New_Motion::GoHome(*transform(), Rest()); }

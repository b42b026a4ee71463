/*
 * Starts the boiling on a press, but only if each cup has set IsDone and the plug's touch is off.
 * Both conditions are polled at the press, so the cups and the plug need not know the switch.
 */
#include "game/levels/numbered/Level11/Level11_SwitchHandler.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/Level11/Level11_Tool.h"
#include "game/levels/numbered/Level11/Level11_WaterCup.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/TouchList.h"

void Level11_SwitchHandler::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level11_SwitchHandler::OnDown);
}

bool Level11_SwitchHandler::Ready() const {
    // The empty check is needed because all_of is true for an empty list, which would count as
    // poured with no cups at all.
    const bool poured = !cup.empty() && std::all_of(cup.begin(), cup.end(), [](const eng::Ref<Level11_WaterCup>& c) {
        return c && c->IsDone;
    });
    return poured && touchPlug && TouchList::IsOff(touchPlug);
}

void Level11_SwitchHandler::OnDown() {
    if (!Ready()) return;
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
    if (render) render->SetColor(eng::Color(1, 1, 1, 1));
    LevelScript::Effect(clipPlug);
    if (anim) anim->SetEnabled(true);
    Level11_Tool::CountMove();
    eng::Tween::DelayedCall(kBoilSeconds, [this] {
        if (touch) touch->ActiveFalse();
        Level11_Tool::NextHint();
    }).SetLink(*this);
}

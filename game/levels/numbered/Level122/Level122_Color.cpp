/*
 * Decides on release whether a bottle pours or goes back to its starting place. A pour claims the
 * gun through its Checking flag, plays two tweens and then reports the colour with SetColor, which
 * frees the gun for the next bottle.
 */
#include "game/levels/numbered/Level122/Level122_Color.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/levels/numbered/Level122/Level122_Gun.h"
#include "game/toolkit/LevelScript.h"

void Level122_Color::Start() {
    Level122_Tool::Start();
    // Kept in local space, like kPourPlace, because the pour tween moves the local position.
    posBegin = transform()->localPosition();
}

void Level122_Color::Raise(bool held) const {
    for (const auto& r : render)
        if (r) r->SetSortingOrder(held ? kHeldOrder : 0);
}

void Level122_Color::OnDown() {
    Raise(true);
    LevelScript::PickSound();
}

void Level122_Color::OnUp() {
    LevelScript::PutSound();
    // Tested before reach, so the wrong colour is refused even away from the gun.
    if (Index == Level122_Gun::kWrongColor) {
        Raise(false);
        LevelScript::Angry();
        Back(posBegin);
        return;
    }
    const eng::Vector3 at = transform()->position();
    const bool inReach =
        trfGun && LevelScript::ToleranceHit({at.x, at.y}, {trfGun->position().x, trfGun->position().y}, kReach);
    if (inReach && gun && !gun->Checking) {
        // Claimed before the tweens start and held for about 1 s (0.5 s move, 0.5 s tilt), so a
        // second bottle released meanwhile goes back.
        gun->Checking = true;
        TouchOff();
        Pour();
        return;
    }
    Raise(false);
    Back(posBegin);
}

void Level122_Color::Pour() {
    eng::Tween::LocalMoveTo(*transform(), kPourPlace, kPourSeconds).OnComplete([this] {
        eng::Tween::LocalRotateTo(*transform(), {0, 0, kPourAngle}, kPourSeconds).OnComplete([this] {
            if (render.size() > 1 && render[1]) render[1]->SetEnabled(false);
            if (gun) gun->SetColor(Index);
            Level122_AllPhase::SlideOut(*transform());
        }).SetLink(*this);
    }).SetLink(*this);
}

/*
 * Lets the cup be dragged and, once dropped within tolerance, moves it into place and pours. The
 * steps are chained: the 0.5 s move completes, Pour starts stream, sound and tilt, and a delay as
 * long as the sound ends it.
 */
#include "game/levels/numbered/Level11/Level11_WaterCup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level11/Level11_Tool.h"
#include "game/toolkit/LevelScript.h"

void Level11_WaterCup::Start() { Level11_Tool::Wire(*this); }

void Level11_WaterCup::OnDown() { Level11_Tool::Lift(*transform(), clipPick); }

void Level11_WaterCup::OnDrag() { LevelScript::Follow(*transform()); }

void Level11_WaterCup::OnUp() {
    Level11_Tool::Lower(*transform());
    LevelScript::PutSound(clipPut);
    if (!Level11_Tool::Within(*transform(), trfDrop.get(), kTolerance)) {
        Level11_Tool::Home(*transform(), posBegin);
        return;
    }
    Level11_Tool::CountMove();
    // Switching the touch off here keeps a second press from disturbing the move and the pour.
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), {-3.047f, 3.438f, 0}, 0.5f).OnComplete([this] { Pour(); });
}

void Level11_WaterCup::Pour() {
    if (trfWater2) trfWater2->SetTrigger("Action");
    LevelScript::Effect(clipWater);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -60}, 0.5f);
    eng::Tween::DelayedCall(Level11_Tool::Length(clipWater), [this] {
        // Set before the cup slides away, so the switch need not wait for the exit.
        IsDone = true;
        if (trfWater2) trfWater2->gameObject()->SetActive(false);
        LevelScript::SlideX(transform(), {.to = -14.5f, .hideAtEnd = true});
    }).SetLink(*this);
}

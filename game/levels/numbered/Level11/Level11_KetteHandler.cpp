/*
 * Runs the hot kettle as a chain of timed steps. A release over the cup leads from OnUp to Pour
 * and then to Return, each started by the tween or delay before it. A release elsewhere or too
 * early sends it home.
 */
#include "game/levels/numbered/Level11/Level11_KetteHandler.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level11/Level11_Tool.h"
#include "game/toolkit/LevelScript.h"

void Level11_KetteHandler::Start() { Level11_Tool::Wire(*this); }

void Level11_KetteHandler::Update() {
    if (trfSmoke && trfSmoke2) trfSmoke2->SetPosition(trfSmoke->position());
}

void Level11_KetteHandler::OnDown() { Level11_Tool::Lift(*transform(), clipPick); }

void Level11_KetteHandler::OnDrag() { LevelScript::Follow(*transform()); }

void Level11_KetteHandler::OnUp() {
    Level11_Tool::Lower(*transform());
    // Place is tested before the requirements, so a release away from the cup costs nothing.
    if (!Level11_Tool::Within(*transform(), trfDrop.get(), kTolerance)) {
        Level11_Tool::Home(*transform(), posBegin);
        return;
    }
    if (!LevelScript::MayAct(touchRequirments)) {
        Level11_Tool::Home(*transform(), posBegin);
        OnReduceLive();
        return;
    }
    // The touch stays on until the kettle is back: the phase waits for it.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
    eng::Tween::LocalMoveTo(*transform(), {-2.12f, 3.26f, 0}, 0.5f);
    // Move and turn both last 0.5 s, so one completion callback is enough to start the pour.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -56.7f}, 0.5f).OnComplete([this] { Pour(); });
    Level11_Tool::CountMove();
}

void Level11_KetteHandler::Pour() {
    if (trfWaterAnim) trfWaterAnim->SetActive(true);
    eng::Tween::DelayedCall(0.2f, [this] {
        if (trfSoup) trfSoup->SetActive(true);
    }).SetLink(*this);
    LevelScript::Effect(clipWater);
    // The sound's length sets how long the stream runs; a longer clip also delays the vegetables.
    eng::Tween::DelayedCall(Level11_Tool::Length(clipWater), [this] { Return(); }).SetLink(*this);
}

void Level11_KetteHandler::Return() {
    if (trfWaterAnim) trfWaterAnim->SetActive(false);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.5f);
    // posBegin must hold the resting place, or the kettle returns elsewhere.
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, 0.5f).OnComplete([this] {
        eng::Tween::DelayedCall(1.0f, [this] {
            if (touch) touch->ActiveFalse();
        }).SetLink(*this);
    });
}

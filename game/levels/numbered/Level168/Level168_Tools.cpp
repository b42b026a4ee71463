/*
 * Runs the drag of each tool: Start hooks the touch events, OnDown raises the drawing order,
 * OnDrag follows the finger, and OnUp asks Gate, then InZone, and ends in Success or SnapBack.
 * Subclasses override these virtual steps. One step unlocks the next through the scene, as gates
 * read which objects are active; the toppings and the skimmer also call Level168_AllPhase.
 */
#include "Level168_Tools.h"

#include <cmath>

#include "Level168_AllPhase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

// Takes x from -1.84 to 2.16 and y from 2.1 to 6.9. A tool let go at (1, 6.5) counts, though it is
// above the drawn pan.
bool Level168_Tool::InPan(eng::Vector2 p) { return std::fabs(p.x - 0.16f) <= 2 && std::fabs(p.y - 4.5f) <= 2.4f; }

void Level168_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level168_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level168_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level168_Tool::OnUp);
}

void Level168_Tool::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
    if (eng::SpriteRenderer* second = Render2()) second->SetSortingOrder(order);
}

void Level168_Tool::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeldOrder);
}

void Level168_Tool::OnDrag() { LevelScript::Follow(*transform()); }

void Level168_Tool::OnUp() {
    LevelScript::PutSound();
    if (!Gate()) {
        LevelScript::Angry();
        SnapBack();
        return;
    }
    // The tool's own world position is tested, not the finger's.
    const eng::Vector3 p = transform()->position();
    if (!InZone({p.x, p.y})) {
        SnapBack();
        return;
    }
    Success();
}

void Level168_Tool::SnapBack() {
    // The callback tests self because the tool may be gone when the return ends.
    eng::Ref<Level168_Tool> self(this);
    LevelScript::Return(*transform(), {posBegin.x, posBegin.y}).OnComplete([self] {
        if (self) self->SetOrder(0);
    });
}

void Level168_Tool::ShowAnimation() const {
    if (trfAnimation) trfAnimation->gameObject()->SetActive(true);
}

void Level168_Tool::Success() {
    if (touch) touch->ActiveFalse();
    ShowAnimation();
    gameObject()->SetActive(false);
}

bool Level168_Egg_Beater::InZone(eng::Vector2 p) const {
    if (!trfEnd) return false;
    const eng::Vector3 end = trfEnd->position();
    return std::fabs(p.x - end.x) <= 1 && std::fabs(p.y - (end.y + 1)) <= 1.3f;
}

void Level168_Oil::Success() {
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), kPour, LevelScript::kStepTime);
    eng::Ref<Level168_Oil> self(this);
    // Move and turn take the same time, so the end of the turn marks the end of both. Until then
    // the oil still shows, which keeps the egg bowl's gate shut.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, LevelScript::kStepTime).OnComplete([self] {
        if (!self) return;
        self->ShowAnimation();
        self->gameObject()->SetActive(false);
    });
}

void Level168_Topping::Success() {
    if (touch) touch->ActiveFalse();
    if (Level168_AllPhase* level = Level168_AllPhase::Instance.get()) level->ShowPhase3(touch.get());
    ShowAnimation();
    gameObject()->SetActive(false);
}

// Takes x from -2.28 to 2.8 and y from -0.7 to 3.78.
bool Level168_Topping2::InZone(eng::Vector2 p) const {
    return std::fabs(p.x - 0.26f) <= 2.54f && std::fabs(p.y - 1.54f) <= 2.24f;
}

void Level168_Topping2::Success() {
    if (touch) touch->ActiveFalse();
    if (Level168_AllPhase* level = Level168_AllPhase::Instance.get()) level->ShowOutro(touch.get());
    ShowAnimation();
    gameObject()->SetActive(false);
}

void Level168_Vot::Success() {
    if (touch) touch->ActiveFalse();
    eng::Tween::DelayedCall(Level168_AllPhase::kDelay, [] {
        if (Level168_AllPhase* level = Level168_AllPhase::Instance.get()) level->ShowPhase2();
    }).SetLink(*this);
    ShowAnimation();
    // This closes the skimmer's own gate and opens the water bowl's.
    if (trfEggInPan) trfEggInPan->gameObject()->SetActive(false);
}

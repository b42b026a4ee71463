/*
 * Moves one item from press to drop and decides whether it has reached its target. Start stores
 * the resting angle and sorting order, then hooks three touch handlers, so an item without a touch
 * bridge never moves. Press raises the item and turns it upright, drag follows the pointer, and
 * release either glides it onto the target or sends it home with the stored angle and order.
 */
#include "Level1New_DragDrop.h"

#include "Level1New_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level1New_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    rotationBegin = DragFollow::Angle360(transform()->eulerAngles().z);
    if (render) LayerBegin = render->sortingOrder();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level1New_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level1New_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level1New_DragDrop::OnUp);
}

void Level1New_DragDrop::ShowTarget(bool ghost) {
    if (!trfEnd) return;
    trfEnd->gameObject()->SetActive(true);
    if (auto* look = trfEnd->GetComponent<eng::SpriteRenderer>())
        look->SetColor(ghost ? ColorsGame::colBlurWhite05 : eng::Color::white());
}

void Level1New_DragDrop::StartPulse() {
    StopPulse();
    pulse_ = eng::Tween::ScaleTo(*transform(), kPulseScale, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
}

void Level1New_DragDrop::StopPulse() {
    pulse_.Kill();
    transform()->SetLocalScale({1, 1, 1});
}

void Level1New_DragDrop::OnDown() {
    if (IsTutorial) {
        ShowTarget(true);
        eng::Tween::KillTarget(transform());
        // Comes after KillTarget, which can leave the pulse at some size between 1 and 1.05;
        // StopPulse puts the scale back to 1.
        StopPulse();
    }
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(kLayerHeld);
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
}

void Level1New_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level1New_DragDrop::OnUp() {
    LevelScript::PutSound();
    // A hit hides the ghost too: the target stays out of sight during the 0.2 s glide and is shown
    // again when it ends.
    if (IsTutorial && trfEnd) {
        if (auto* look = trfEnd->GetComponent<eng::SpriteRenderer>()) look->SetColor(eng::Color::white());
        trfEnd->gameObject()->SetActive(false);
    }
    const eng::Vector3 p = transform()->position();
    const eng::Vector3 end = trfEnd ? trfEnd->position() : posBegin;
    const bool hit = trfEnd && LevelScript::HalfBoxHit(eng::Vector2(p), eng::Vector2(end), touch.get());
    if (hit) {
        if (touch) touch->ActiveFalse();
        if (placeMark) placeMark->SetActive(false);
        eng::Tween::RotateTo(*transform(), {0, 0, trfEnd->eulerAngles().z}, 0.2f);
        // The touch is already off here, so the item cannot be picked up during the glide. For a
        // bread slice trfEnd is the toast item itself, so ShowTarget(false) also brings the next
        // item to life.
        eng::Tween::MoveTo(*transform(), end, 0.2f).OnComplete([this] {
            eventDone.Invoke();
            ShowTarget(false);
            gameObject()->SetActive(false);
        });
        return;
    }
    // The item keeps its held order until it is home, so it passes over the others on the way
    // back.
    eng::Tween::MoveTo(*transform(), posBegin, 0.2f).OnComplete([this] {
        if (render) render->SetSortingOrder(LayerBegin);
    });
    eng::Tween::RotateTo(*transform(), {0, 0, rotationBegin}, 0.2f);
    if (IsTutorial && Level1New_AllPhase::Instance) Level1New_AllPhase::Instance->TriggerTutorial();
}

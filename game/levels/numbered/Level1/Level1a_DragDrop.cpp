#include "Level1a_DragDrop.h"

#include <cmath>

#include "Level1a_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

void Level1a_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level1a_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level1a_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level1a_DragDrop::OnUp);
}

void Level1a_DragDrop::OnDown() {
    if (Level1a_AllPhase::Instance) Level1a_AllPhase::Instance->OnTouch();
    if (SoundManager::Instance) SoundManager::Instance->PickObject();
    if (render) render->SetSortingOrder(kLayerHeld);
    eng::Tween::ScaleTo(*transform(), kLiftedScale, 0.2f);
    LevelControl::LiftToFront(*transform());
}

void Level1a_DragDrop::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level1a_DragDrop::OnUp() {
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
    if (render) render->SetSortingOrder(0);
    const eng::Vector3 p = transform()->localPosition();
    const eng::Vector2 size = touch && touch->GetBox() ? touch->GetBox()->size() : eng::Vector2{1, 1};
    const bool hit = std::fabs(p.x - posEnd.x) <= 0.5f * size.x && std::fabs(p.y - posEnd.y) <= 0.5f * size.y;
    Level1a_AllPhase* level = Level1a_AllPhase::Instance.get();
    if (hit) {
        if (level) level->CheckDone(touch.get());
        if (touch) touch->ActiveFalse();
        eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
        eng::Tween::LocalMoveTo(*transform(), posEnd, 0.2f);
        if (render) render->SetSortingOrder(kLayerPlaced);
    }
    // A miss leaves the item where it was dropped, still lifted.
    if (level) level->ResetTouch();
}

// The two kinds of drag items of the level: both are picked up the same
// way (lifted to the front, held at order 2, turned upright) and follow the
// finger; they differ in what a drop does.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level157/Level157_DragDropMix.h"
#include "game/levels/numbered/Level157/Level157_DragDropNormal.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {

// Run from an item's Start. The member pointers let two unrelated classes share one wiring, as
// long as both have touch, render and rotateBegin.
template <class Item>
void Wire(Item& item, void (Item::*down)(), void (Item::*drag)(), void (Item::*up)()) {
    item.touch = item.template GetComponent<TouchSpriteRenderer>();
    item.render = item.template GetComponent<eng::SpriteRenderer>();
    // Has to be read before the first pick-up, which turns the item upright; an item lying at -30
    // degrees is kept as 330.
    item.rotateBegin = DragFollow::Angle360(item.transform()->localEulerAngles().z);
    // An item without a touch bridge keeps its renderer and angle but gets no handlers, so it
    // cannot be dragged.
    if (!item.touch) return;
    item.touch->eventOnMouseDown.Subscribe(item, down);
    item.touch->eventOnMouseDrag.Subscribe(item, drag);
    item.touch->eventOnMouseUp.Subscribe(item, up);
}

void PickUp(eng::Transform& t, eng::SpriteRenderer* render, int order) {
    LevelScript::Pick(t, render, {.order = order, .lift = true, .scale = std::nullopt, .turnUpright = true});
}


// Left where released: the resting order and, over 0.2 s, the resting angle.
void TurnBack(eng::Transform& t, eng::SpriteRenderer* render, float rotateBegin) {
    if (render) render->SetSortingOrder(0);
    eng::Tween::LocalRotateTo(t, {0, 0, rotateBegin}, LevelScript::kStepTime);
}

}  // namespace

// ---- mixing item ----

void Level157_DragDropMix::Start() {
    Wire(*this, &Level157_DragDropMix::OnDown, &Level157_DragDropMix::OnDrag, &Level157_DragDropMix::OnUp);
}

void Level157_DragDropMix::OnDown() { PickUp(*transform(), render.get(), kLayerHeld); }

void Level157_DragDropMix::OnDrag() { LevelScript::Follow(*transform()); }

void Level157_DragDropMix::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->position();
    // The null test comes first because the partner's position is read right after it; an item
    // with no partner just turns back.
    if (!trfMix || !LevelScript::HalfBoxHit(eng::Vector2(at), eng::Vector2(trfMix->position()), touch.get())) {
        TurnBack(*transform(), render.get(), rotateBegin);
        return;
    }
    gameObject()->SetActive(false);
    trfMix->gameObject()->SetActive(false);
    // The result appears where the finger let go, not at the partner's place, which is why the
    // position was taken before the item went off.
    if (trfValue) {
        trfValue->SetPosition(at);
        trfValue->gameObject()->SetActive(true);
    }
}

// ---- placing item ----

void Level157_DragDropNormal::Start() {
    Wire(*this, &Level157_DragDropNormal::OnDown, &Level157_DragDropNormal::OnDrag, &Level157_DragDropNormal::OnUp);
}

void Level157_DragDropNormal::OnDown() { PickUp(*transform(), render.get(), kLayerHeld); }

void Level157_DragDropNormal::OnDrag() { LevelScript::Follow(*transform()); }

void Level157_DragDropNormal::OnUp() {
    LevelScript::PutSound();
    const bool waiting = !LevelScript::MayAct({touchRequirment});
    // Both reasons for refusal end alike, so a waiting item dropped exactly on its place still
    // turns back.
    if (waiting ||
        !LevelScript::HalfBoxHit(eng::Vector2(transform()->localPosition()), eng::Vector2(posEnd), touch.get())) {
        TurnBack(*transform(), render.get(), rotateBegin);
        return;
    }
    // posEnd is local, so the hit must be told so; Layer then replaces the held order 2.
    LevelScript::Hit(*transform(), touch.get(), posEnd, LevelScript::Space::Local, render.get(), Layer, this);
}

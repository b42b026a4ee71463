/*
 * Runs the three kinds of task of the walk, each hooking its own handlers to its touch in Start.
 * They meet in one shared flag: the basket's drop sets canDrop on the Level67_Basket_H, and each
 * item reads it through its trfDrop when let go. Until then an item slides back wherever it is
 * dropped. The dog depends on neither. Each task reports at the moment of the release or tap,
 * while its tweens are still running.
 */
#include "Level67_DogMove_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

namespace {
// Slides back to (start x, start y, 0) and turns back to the start angle of
// the world rotation, both in 0.2 s.
void SlideBack(eng::Transform& t, eng::Vector2 posBegin, float rotateBegin) {
    eng::Tween::RotateTo(t, {0, 0, rotateBegin}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(t, {posBegin.x, posBegin.y, 0}, DragH::kSnapTime);
}
}  // namespace

// ---- the basket ----

void Level67_DragDropBasket_H::Start() {
    // No renderer is passed, as the basket keeps one sorting order throughout and has none to
    // restore.
    const DragH::StartValues start = DragH::TakeStart(*transform(), nullptr);
    rotateBegin = start.angle;
    posBegin = start.pos;
    DragH::Subscribe(touch.get(), *this, &Level67_DragDropBasket_H::OnDown, &Level67_DragDropBasket_H::OnDrag,
                     &Level67_DragDropBasket_H::OnUp);
}

void Level67_DragDropBasket_H::OnDown() { DragH::OnPress(*touch->transform(), {}, clipPick); }

void Level67_DragDropBasket_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level67_DragDropBasket_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // A basket without a place counts as missed and slides back.
    if (!trfDrop || !DragH::WithinCircle(*transform(), *trfDrop, distance, DragH::Space::World)) {
        SlideBack(*transform(), posBegin, rotateBegin);
        return;
    }
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    if (level67_Basket_H) level67_Basket_H->canDrop = true;
    if (basket_object) basket_object->SetActive(true);
    SetEnabled(false);
    // The placed basket is already showing, so there is no gap between the two. This one is only
    // switched off, not destroyed, so the calls below still work on a live object.
    gameObject()->SetActive(false);
    Done();
    if (emojiControl) emojiControl->OnLove();
}

// ---- an item ----

void Level67_DragDropItem_H::Start() {
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
    DragH::Subscribe(touch.get(), *this, &Level67_DragDropItem_H::OnDown, &Level67_DragDropItem_H::OnDrag,
                     &Level67_DragDropItem_H::OnUp);
}

void Level67_DragDropItem_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level67_DragDropItem_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level67_DragDropItem_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // Looked up anew at each release, so an item that was refused earlier is taken once the basket
    // stands.
    const Level67_Basket_H* basket = trfDrop ? trfDrop->GetComponent<Level67_Basket_H>() : nullptr;
    if (!basket || !basket->canDrop ||
        !DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World)) {
        SlideBack(*transform(), posBegin, rotateBegin);
        DragH::SetOrder(render.get(), resetLayerDrop);
        return;
    }
    DragH::SetOrder(render.get(), LayerDrop);
    // The shrink takes 0.2 s and the drop 0.5 s, so the item is already small when it reaches the
    // basket.
    eng::Tween::ScaleTo(*transform(), kShrink, DragH::kSnapTime);
    // A world position used as a local goal: it is right only while the item's parent has no
    // offset, turn or scale. Without correctForms the item shrinks where it is.
    const eng::Vector3 goal = correctForms ? correctForms->position() : transform()->localPosition();
    // The item may be destroyed before the tween ends, so the callback holds a Ref and tests it
    // instead of using this.
    eng::Tween::LocalMoveTo(*transform(), goal, kDropTime).OnComplete([self = eng::Ref<Level67_DragDropItem_H>(this)] {
        if (!self) return;
        self->SetEnabled(false);
        self->gameObject()->SetActive(false);
    });
    ClickEvent.Invoke();
    Done();
}

// ---- the dog ----

void Level67_DogMove_H::Start() {
    if (_skeleton) _skeleton->state().SetAnimation(0, kIdle, true);
    // Only the press matters for a tap. The class is spelled out because it can't be deduced from
    // a nullptr handler.
    DragH::Subscribe<Level67_DogMove_H>(touch.get(), *this, &Level67_DogMove_H::OnDown, nullptr, nullptr);
}

void Level67_DogMove_H::OnDown() {
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    if (_skeleton) _skeleton->state().SetAnimation(0, kAction, true);
    const eng::Vector3 goal = destinationPos ? destinationPos->position() : transform()->localPosition();
    eng::Tween::LocalMoveTo(*transform(), goal, moveSpeed).OnComplete([self = eng::Ref<Level67_DogMove_H>(this)] {
        if (self) self->gameObject()->SetActive(false);
    });
    Event.Invoke();
    Done();
    // The dog stays visible during its walk; another tap would run this whole method again.
    if (touch) touch->ActiveFalse();
}

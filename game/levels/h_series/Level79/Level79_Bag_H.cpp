/*
 * Runs the laundry bag and keeps the start values of its clothes. The scene calls UpdateReferences
 * while a piece still stands at its landing place and then hides it in the bag; Throw reads those
 * values back as the goal of the flight. Presses take pieces from the front of trfCloths, so the
 * list's order is the throw order.
 */
#include "Level79_Bag_H.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level79_DragDropOneToManyTarget_H::UpdateReferences() {
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    rotateBegin = DragFollow::Angle360(transform()->localEulerAngles().z);
    // The scene has to set render before this call, or the order is not read from the sprite.
    if (render) resetLayerDrop = render->sortingOrder();
}

void Level79_Bag_H::Start() {
    DelayH::After(*this, kArriveAfter, [](Level79_Bag_H& bag) {
        eng::Tween::MoveX(*bag.transform(), 0, kSlideTime).SetEase(eng::Ease::OutBack);
        LevelScript::Effect(bag.clipThrow);
    });
}

void Level79_Bag_H::OnMouseDown() {
    if (trfCloths.empty()) return;
    eng::Transform& t = *transform();
    // Comes before the new tweens, which it would otherwise stop as well. The bounce aims at fixed
    // scales, 1.1 and then 1, so quick presses don't add up.
    eng::Tween::KillTarget(&t);
    eng::Tween::ScaleTo(t, kBounce, kBounceTime).OnComplete([self = eng::Ref<eng::Transform>(&t)] {
        if (self) eng::Tween::ScaleTo(*self, 1.0f, kBounceTime);
    });
    eng::Ref<eng::Transform> piece = trfCloths.front();
    trfCloths.erase(trfCloths.begin());
    if (trfCloths.empty()) {
        eng::Tween::MoveX(t, kExitX, kSlideTime).SetEase(eng::Ease::InBack);
        LevelScript::Effect(clipThrow2);
    }
    if (piece) Throw(*piece);
}

void Level79_Bag_H::Throw(eng::Transform& piece) {
    // Leaves the bag first, so the bag's bounce and exit no longer carry the piece.
    piece.SetParent(trfObjects.get(), true);
    auto* item = piece.GetComponent<Level79_DragDropOneToManyTarget_H>();
    const eng::Vector2 posBegin = item ? item->posBegin : eng::Vector2{0, 0};
    const float rotateBegin = item ? item->rotateBegin : 0;
    DragH::PutSound(DragH::Sound::Random);
    // The mouth's world position serves as a local one because the clothes' parent stands at the
    // origin.
    piece.SetLocalPosition(trfCenter ? trfCenter->position() : eng::Vector3{0, 0, 0});
    piece.SetLocalRotation(eng::Quaternion::identity());
    if (auto* sprite = piece.GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
    if (auto* box = piece.GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
    eng::Tween::LocalMoveTo(piece, {posBegin.x, posBegin.y, 0}, kThrowTime);
    eng::Tween::LocalRotateTo(piece, {0, 0, rotateBegin}, kThrowTime);
    if (item && item->render) item->render->SetSortingOrder(item->resetLayerDrop);
}

/*
 * Runs two steps of the level, one driven by touch and one by physics contacts. A press on the bag
 * only enlarges it; the release takes the item at the back of the list, sends it on its way and
 * then drops it from the list. The nipper only follows the finger and switches its animation,
 * while each cut piece notices the cutter itself through its trigger and reports.
 */
#include "Level159_Bag_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level159_ItemPhase1_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    if (render) render->SetEnabled(false);
    // A world position, whereas MoveItem ends at desPos in the parent's space, so the two cannot
    // be compared number for number.
    if (trfBegin) transform()->SetPosition(trfBegin->position());
}

void Level159_ItemPhase1_H::MoveItem() {
    if (render) render->SetEnabled(true);
    eng::Tween::LocalMoveTo(*transform(), desPos, kMoveSeconds);
    Done();
}

void Level159_Bag_H::Start() {
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level159_Bag_H::OnDown);
    touch->eventOnMouseUp.Subscribe(*this, &Level159_Bag_H::OnUp);
}

void Level159_Bag_H::OnDown() {
    if (touch) eng::Tween::ScaleTo(*touch->transform(), DragH::kHeldScale, DragH::kScaleTime);
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
}

void Level159_Bag_H::OnUp() {
    if (touch) eng::Tween::ScaleTo(*touch->transform(), 1.0f, DragH::kScaleTime);
    // Nothing left to pop (the bag's touch is normally off by then): taking
    // the last of an empty list would read past its end.
    if (items.empty()) return;
    Level159_ItemPhase1_H* item = items.back().get();
    if (item) item->MoveItem();
    // Also runs for an empty reference, so a missing item costs one tap instead of blocking those
    // before it in the list.
    DoneMoveItem(item);
}

void Level159_Bag_H::DoneMoveItem(Level159_ItemPhase1_H*) {
    if (items.empty()) return;
    items.pop_back();
    if (items.empty() && touch) touch->ActiveFalse();
}

void Level159_ItemPhase2_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    _rig = GetComponent<eng::Rigidbody2D>();
    if (_rig) {
        _rig->SetBodyType(eng::RigidbodyType2D::Dynamic);
        // A dynamic body without gravity stays where it hangs; the contact then only has to raise
        // the gravity to make it fall.
        _rig->SetGravityScale(0);
    }
    if (_col) _col->SetIsTrigger(true);
    _isTrigger = false;
}

void Level159_ItemPhase2_H::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kCutterTag)) return;
    if (_rig) _rig->SetGravityScale(kFallGravity);
    if (_col) _col->SetIsTrigger(false);
    if (render) render->SetSortingOrder(kFallenOrder);
    // Later contacts merely set the same fall values again and leave here, before the sound and
    // the report.
    if (_isTrigger) return;
    if (clipCut && SoundManager::Instance) SoundManager::Instance->PlayFx(clipCut);
    Done();
    // Set after Done, so IsCut still answers false to code that runs inside that call.
    _isTrigger = true;
}

void Level59_Nipper_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level59_Nipper_H::OnDown, &Level59_Nipper_H::OnDrag,
                     &Level59_Nipper_H::OnUp);
}

void Level59_Nipper_H::OnDown() {
    if (touch) DragH::OnPress(*touch->transform(), {.sound = DragH::Sound::None});
    const eng::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y + DragH::kRaise, p.z});
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    if (animator) animator->SetBool("cut", true);
}

void Level59_Nipper_H::OnDrag() {
    if (touch) DragH::Follow(*touch->transform(), DragH::Aim::Raised);
}

void Level59_Nipper_H::OnUp() {
    if (touch) DragH::OnRelease(*touch->transform(), {.sound = DragH::Sound::Fallback}, clipPut);
    if (animator) animator->SetBool("cut", false);
}

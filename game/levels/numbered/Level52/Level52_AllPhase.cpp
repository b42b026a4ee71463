/*
 * Runs the laundry level from presses on door, clothes, drawer, bottles and start button. Door,
 * drawer and cleanness are not kept as flags: each is read back from the sprite a renderer
 * currently shows, so a sprite swap is itself the state change. The controller's two lists follow
 * each cloth from outside to the machine and on to the bag. The start button gathers those states,
 * raises its running flag, and drives the wash through chained delayed calls that call back into
 * the controller. Phase 2 cloths work separately, adding sprites and an event to the shared drag
 * and drop base.
 */
#include "Level52_AllPhase.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/LevelScript.h"

namespace {

// Only x and y are compared, so the depth at which a thing is carried or rests has no effect on a
// drop.
bool Within(eng::Vector3 a, eng::Vector3 b, eng::Vector2 half) {
    return LevelScript::Reach{.half = half}.Holds({a.x, a.y}, {b.x, b.y});
}

template <class T>
void Take(std::vector<eng::Ref<T>>& list, const T* item) {
    // Erases every entry for the item and keeps the order of the rest; an item that is not listed
    // changes nothing.
    list.erase(std::remove_if(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.get() == item; }),
               list.end());
}

// The press of a carried thing: 0.2 s to 1.1, the pick sound, held order 2.
void Lift(eng::Transform& t, eng::SpriteRenderer* render, const eng::AudioClipPtr& clipPick) {
    eng::Tween::ScaleTo(t, 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
    if (render) render->SetSortingOrder(2);
}

}  // namespace

// ---- the controller ----

void Level52_AllPhase::ClothInMachine(Level52_Phase1_Cloth* cloth) {
    // Emptying touchCloths is what CheckClothInMachine waits for, so a cloth has to leave that
    // list as it joins the other.
    Take(touchCloths, cloth);
    touchClothsInMachine.emplace_back(cloth);
}

void Level52_AllPhase::ClothInBag(Level52_Phase1_Cloth* cloth) {
    LevelMechanics::PartDone(touchClothsInMachine, cloth,
                             {.out = trfPhase1.get(), .in = trfPhase2.get(), .colour = colPhase2, .hint = true});
}

void Level52_AllPhase::SetClean() {
    // Nothing is moved or enabled here: the new sprite alone makes IsClean true, and behind a shut
    // door that also locks the cloth.
    for (const auto& cloth : touchClothsInMachine)
        if (cloth) cloth->SetCleanDirty();
}

void Level52_AllPhase::SetResetTouchCloths() {
    // Undoes what the drop into the machine did to each cloth: its touch was switched off and the
    // machine became its parent.
    for (const auto& cloth : touchClothsInMachine)
        if (cloth) cloth->ResetTouch();
}

// ---- the door ----

void Level52_Phase1_Door::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level52_Phase1_Door::OnDown);
}

void Level52_Phase1_Door::OnDown() {
    // A running machine swallows the press before anything changes, sound included.
    if (power && power->CheckMachineRun) return;
    if (!render) return;
    // Read before the sprite is swapped, so it names the state being left: shut means this press
    // opens the door.
    const bool shut = CheckCloseDoor();
    render->SetSprite(shut ? sprOpen : sprClose);
    if (box) {
        // Both boxes have one edge at x 0, the hinge: open is centred at -1.36 and 2.72 wide, from
        // -2.72 to 0; shut is centred at 2.36 and 4.72 wide, from 0 to 4.72.
        box->SetOffset(shut ? kOpenOffset : kShutOffset);
        box->SetSize(shut ? kOpenSize : kShutSize);
    }
    LevelScript::Effect(shut ? clipOpen : clipClose);
}

// ---- a cloth of phase 1 ----

void Level52_Phase1_Cloth::Start() {
    touch_ = GetComponent<TouchSpriteRenderer>();
    render_ = GetComponent<eng::SpriteRenderer>();
    if (touch_) {
        touch_->eventOnMouseDown.Subscribe(*this, &Level52_Phase1_Cloth::OnDown);
        touch_->eventOnMouseDrag.Subscribe(*this, &Level52_Phase1_Cloth::OnDrag);
        touch_->eventOnMouseUp.Subscribe(*this, &Level52_Phase1_Cloth::OnUp);
    }
    // Taken in world space, because the return in OnUp is a world move and the cloth's parent
    // changes along the way.
    const eng::Vector3 p = transform()->position();
    posBegin = {p.x, p.y};
}

// A dirty cloth is never locked: with the door shut it can still be carried about, but its release
// only sends it back.
bool Level52_Phase1_Cloth::Locked() const { return door && door->CheckCloseDoor() && IsClean(); }

void Level52_Phase1_Cloth::OnDown() {
    if (Locked()) return;
    Lift(*transform(), render_.get(), clipPick);
}

void Level52_Phase1_Cloth::OnDrag() {
    if (Locked()) return;
    LevelScript::Follow(*transform());
}

void Level52_Phase1_Cloth::OnUp() {
    if (Locked()) return;
    if (render_) render_->SetSortingOrder(0);
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    const eng::Vector3 at = transform()->position();
    // Without a door, or with it shut, both drops are skipped and the cloth falls through to the
    // return below.
    if (door && !door->CheckCloseDoor()) {
        // Dirty clothes fit only the machine and clean ones only the bag. The reach is a half
        // size: with the machine at 0, 0 a cloth let go at 1.5, -1 goes in, one at 2, 0 does not.
        if (!IsClean() && trfMachine && Within(at, trfMachine->position(), kMachineReach)) {
            if (level52) level52->ClothInMachine(this);
            if (touch_) touch_->ActiveFalse();
            // The drum becomes the new home, so a clean cloth that later misses the bag returns
            // here and not to where it first lay.
            posBegin = {posInMachine.x, posInMachine.y};
            transform()->SetPosition(posInMachine);
            transform()->SetParent(trfMachine.get(), true);
            return;
        }
        if (IsClean() && trfBag && Within(at, trfBag->position(), kBagReach)) {
            if (level52) level52->ClothInBag(this);
            // Nothing switches this touch on again after the wash, so a bagged cloth stays put.
            if (touch_) touch_->ActiveFalse();
            transform()->SetPosition(posInBag);
            return;
        }
    }
    // Back at the depth it rests at: in the drum that is behind the door,
    // so the shut door, not the cloth, takes a press over it.
    eng::Tween::MoveTo(*transform(), {posBegin.x, posBegin.y, at.z}, LevelScript::kStepTime);
}

void Level52_Phase1_Cloth::SetCleanDirty() {
    if (render_ && sprClean) render_->SetSprite(sprClean);
}

void Level52_Phase1_Cloth::ResetTouch() {
    if (touch_) touch_->ActiveTrue();
    if (level52) transform()->SetParent(level52->transform(), true);
}

// ---- the drawer ----

void Level52_Phase1_Shelf::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level52_Phase1_Shelf::OnDown);
}

void Level52_Phase1_Shelf::OnDown() {
    if (!render) return;
    if (CheckCloseShelf()) {
        render->SetSprite(sprOpen);
        // An opened drawer shows only the detergents already poured, and a shut one hides both
        // marks.
        if (trfWaterBlue) trfWaterBlue->SetActive(HaveBlue);
        if (trfWaterPink) trfWaterPink->SetActive(HavePink);
    } else {
        render->SetSprite(sprClose);
        if (trfWaterBlue) trfWaterBlue->SetActive(false);
        if (trfWaterPink) trfWaterPink->SetActive(false);
        // Retires the drawer once it is shut with both detergents; the start button looks for a
        // disabled drawer touch. With only blue poured, the drawer can be opened again for pink.
        if (HaveBlue && HavePink && touch) touch->ActiveFalse();
    }
    LevelScript::PutSound();
}

void Level52_Phase1_Shelf::SetWater(bool IsBlue) {
    (IsBlue ? HaveBlue : HavePink) = true;
    if (auto& mark = IsBlue ? trfWaterBlue : trfWaterPink) mark->SetActive(true);
}

// ---- a detergent bottle ----

void Level52_Phase1_Water::Start() {
    touch_ = GetComponent<TouchSpriteRenderer>();
    render_ = GetComponent<eng::SpriteRenderer>();
    if (touch_) {
        touch_->eventOnMouseDown.Subscribe(*this, &Level52_Phase1_Water::OnDown);
        touch_->eventOnMouseDrag.Subscribe(*this, &Level52_Phase1_Water::OnDrag);
        touch_->eventOnMouseUp.Subscribe(*this, &Level52_Phase1_Water::OnUp);
    }
    // Local, unlike the clothes, to match the local moves made when the bottle pours.
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level52_Phase1_Water::OnDown() {
    Lift(*transform(), render_.get(), clipPick);
    if (trfNap) trfNap->SetActive(false);
}

void Level52_Phase1_Water::OnDrag() { LevelScript::Follow(*transform()); }

void Level52_Phase1_Water::OnUp() {
    LevelScript::PutSound(clipPut);
    const bool open = shelf && !shelf->CheckCloseShelf();
    // The drop is judged by trfCenter, not by the bottle's own origin, and needs the drawer open
    // at the moment of release.
    if (open && trfCenter && Within(trfCenter->position(), shelf->transform()->position(), kReach)) {
        // Stops the bottle from being picked up again while it tilts and pours.
        if (touch_ && touch_->box) touch_->box->SetEnabled(false);
        eng::Tween::LocalMoveTo(*transform(), kPour, kTilt);
        // Move and turn run together for 0.5 s, then the stream shows for 0.25 s. The drawer
        // therefore gets its detergent 0.75 s after the release, just before the bottle hides.
        eng::Tween::LocalRotateTo(*transform(), {0, 0, kPourTurn}, kTilt).OnComplete([this] {
            if (trfWater) trfWater->SetActive(true);
            eng::Tween::DelayedCall(kStream, [this] {
                if (shelf) shelf->SetWater(IsBlue);
                gameObject()->SetActive(false);
            }).SetLink(*gameObject());
        });
        return;
    }
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    // The bottle stays in front and uncapped until it is home; only then do its order and cap come
    // back.
    LevelScript::Return(*transform(), posBegin).OnComplete([this] {
        if (render_) render_->SetSortingOrder(0);
        if (trfNap) trfNap->SetActive(true);
    });
}

// ---- the start button ----

void Level52_Phase1_Power::Start() {
    touch_ = GetComponent<TouchSpriteRenderer>();
    if (touch_) touch_->eventOnMouseDown.Subscribe(*this, &Level52_Phase1_Power::OnDown);
}

void Level52_Phase1_Power::OnDown() {
    // A missing drawer touch counts as not done, so the machine cannot start without one.
    const bool drawerDone = touchShelf && !touchShelf->enabled();
    const bool allIn = level52 && level52->CheckClothInMachine();
    if (!drawerDone || !allIn || !door || !door->CheckCloseDoor()) return;
    LevelScript::Effect(clipPower);
    // Raised before the delays begin, so the door is held from the press itself until the last
    // step below.
    CheckMachineRun = true;
    if (touch_) touch_->ActiveFalse();
    if (animWater) animWater->SetEnabled(true);
    if (animCountDown) animCountDown->SetEnabled(true);
    // Each delay counts from the step before it, so the times add up: 0.5, then 0.5 + 0.5 = 1,
    // then 1 + 2 = 3 s. Changing one shifts all that follow.
    eng::Tween::DelayedCall(kClean, [this] {
        if (level52) level52->SetClean();
        eng::Tween::DelayedCall(kDrum, [this] {
            if (animMachine) animMachine->SetEnabled(true);
            LevelScript::Effect(clipRun);
            eng::Tween::DelayedCall(kSpin, [this] {
                // The clothes get their touch back here, yet stay locked until the door is opened,
                // which the cleared flag below allows.
                if (level52) level52->SetResetTouchCloths();
                if (animMachine) animMachine->SetEnabled(false);
                CheckMachineRun = false;
            }).SetLink(*gameObject());
        }).SetLink(*gameObject());
    }).SetLink(*gameObject());
}

// ---- a cloth of phase 2 ----

void Level52_Phase2_Cloth::Start() { StartConcrete(); }

void Level52_Phase2_Cloth::OnDown() {
    IDragDropItem::OnDown();
    if (render && sprOn) render->SetSprite(sprOn);
}

void Level52_Phase2_Cloth::OnUpFalse() {
    // With IsChangeLayer set, the order is left as it stands after a missed drop.
    if (!IsChangeLayer) SetOrder(0);
    RotateBack(LevelScript::kStepTime);
    if (IsMoveBegin) Own(LevelScript::Return(*Moved(), posBegin));
    if (render && sprOff) render->SetSprite(sprOff);
}

void Level52_Phase2_Cloth::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(LevelScript::kStepTime);
    SwitchTouchOff();
    // Listeners run after the touch is off and before Done is called.
    EventDone.Invoke();
    ApplyDeactive();
    Done();
}

/*
 * Handles parts that are dragged onto places of a vehicle. The template fixes the sequence: a
 * press raises the part, a release looks for a free place within reach, and the part either lands
 * and reports or stays where it was let go with its drawing order and angle restored. The gear
 * cover, the decal and the cover supply their own versions of single steps. Places remember that
 * they are filled, which keeps a second part from landing there.
 */
#include "Level159_Parts_H.h"

#include "Level159_GuideBook_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"

void Level159_Target_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    if (render) render->SetEnabled(false);
}

// Fills the place: its own picture takes over from the dragged part's, which Land hides, and
// FirstHit passes over it from now on.
void Level159_Target_H::SetHasItem() {
    HasItem = true;
    if (render) render->SetEnabled(true);
}

void Level159_StepBool_H::Start() {
    isDoneStepStick = isDoneStepWheelYellow = isDoneStepWheelBlack = false;
    isDoneCircuit = isDoneBattery = isDoneFloor = false;
    isDoneWheelCover = isDoneWheelCoverFront = isDoneWing = false;
    isDoneEngine = isDoneEngineCover = isDoneGear = isDoneGearCover = false;
    isDoneStickWheel = false;
    stepStickWheel = stepStickCount = stepWheelYellowCount = stepWheelBlackCount = stepCircuitCount = 0;
}

template <class Base>
void Level159_PartDrag<Base>::Start() {
    DragH::Subscribe(touch.get(), *this, &Level159_PartDrag::OnDown, &Level159_PartDrag::OnDrag,
                     &Level159_PartDrag::OnUp);
    // The resting layer and angle are read once here and used again after each miss, so the part
    // must already have both when Start runs.
    resetLayer = render ? render->sortingOrder() : 0;
    rotateBegin = DragFollow::Angle360(this->transform()->localEulerAngles().z);
    posBegin = this->transform()->localPosition();
}

template <class Base>
void Level159_PartDrag<Base>::OnDown() {
    if (touch) DragH::OnPress(*touch->transform(), {.sound = DragH::Sound::None});
    eng::Transform& part = *this->transform();
    const eng::Vector3 p = part.localPosition();
    part.SetLocalPosition({p.x, p.y + DragH::kRaise, p.z});
    if (render) render->SetSortingOrder(LayerDrag);
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    Pressed();
}

template <class Base>
void Level159_PartDrag<Base>::OnDrag() {
    if (touch) DragH::Follow(*touch->transform(), DragH::Aim::Raised);
}

template <class Base>
void Level159_PartDrag<Base>::OnUp() {
    if (touch) DragH::OnRelease(*touch->transform(), {.sound = DragH::Sound::None});
    DragH::PutSound(DragH::Sound::Fallback, clipPut);
    // Comes before the landing test, so a part changes its look here without knowing whether it
    // will land.
    Releasing();
    if (!TryLand()) OnUpFalse();
}

template <class Base>
bool Level159_PartDrag<Base>::InBox(const eng::Transform& goal) const {
    return DragH::BoxRule(*this->transform(), goal, distanceX, distanceY, DragH::Space::World);
}

template <class Base>
Level159_Target_H* Level159_PartDrag<Base>::FirstHit(const std::vector<eng::Ref<Level159_Target_H>>& places) const {
    // List order decides, not distance: with two free places in reach, the one listed first gets
    // the part even if the other is nearer.
    for (const eng::Ref<Level159_Target_H>& place : places)
        if (place && !place->HasItem && InBox(*place->transform())) return place.get();
    return nullptr;
}

template <class Base>
Level159_Target_H* Level159_PartDrag<Base>::Hit() {
    // A closed gate looks just like a miss to the caller, so the part goes through OnUpFalse.
    return Gate() ? FirstHit(dropTargets) : nullptr;
}

template <class Base>
bool Level159_PartDrag<Base>::TryLand() {
    Level159_Target_H* place = Hit();
    if (!place) return false;
    Land(*place);
    return true;
}

template <class Base>
void Level159_PartDrag<Base>::Land(Level159_Target_H& place) {
    DragH::SnapOnto(*this->transform(), *place.transform(), DragH::Snap::WorldGoal);
    if (render) render->SetSortingOrder(LayerDrop);
    // The place is marked filled before Report, so code run by the report already finds it taken.
    // The touch goes off afterwards, which keeps the hidden part from being picked up again.
    place.SetHasItem();
    if (render) render->SetEnabled(false);
    Report();
    if (touch) touch->ActiveFalse();
    Landed();
}

template <class Base>
void Level159_PartDrag<Base>::OnUpFalse() {
    if (render) render->SetSortingOrder(resetLayer);
    eng::Transform& part = *this->transform();
    const eng::Vector3 p = part.position();
    part.SetPosition({p.x, p.y, posBegin.z});
    if (const Level159_GuideBook_H* book = Level159_GuideBook_H::Instance.get()) {
        // Without a touch box the part is taken as 1 by 1, hence the half size of 0.5.
        const eng::Vector2 half = touch && touch->GetBox() ? touch->GetBox()->size() * 0.5f : eng::Vector2{0.5f, 0.5f};
        // Comes after the depth is set, because KeptClear changes at most y and hands back the z
        // it was given.
        part.SetPosition(book->KeptClear(part.position(), half));
    }
    eng::Tween::LocalRotateTo(part, {0, 0, rotateBegin}, DragH::kTurnTime);
}

// The template's bodies live in this source file, so other files can link only against the bases
// instantiated here; a further base needs its own line.
template class Level159_PartDrag<Level159_ItemPhase_H>;
template class Level159_PartDrag<ItemGame>;

void Level159_GearCover_H::Pressed() {
    if (render && renderTouch) render->SetSprite(renderTouch);
    // The gear object is hidden only once the gear step is done; before that, lifting the cover
    // leaves it alone.
    if (Bools::isDoneGear && _gear) _gear->SetActive(false);
}

void Level159_GearCover_H::Releasing() {
    // Once the gear step is done the cover keeps its held sprite after the release, whether it
    // lands or not.
    if (!Bools::isDoneGear && render && renderDrop) render->SetSprite(renderDrop);
}

void Level159_Decal_H::Report() {
    // The linked phase item is told first, then the part reports for itself.
    if (itemPhase) itemPhase->Done();
    Done();
}

void Level159_Cover_H::Report() {
    if (itemPhase) itemPhase->Done();
    Done();
}

// Replaces the search through the places with one fixed target, so neither the gate nor HasItem is
// consulted, and a missing target counts as a miss. The renderer stays on because no place shows a
// picture in its stead.
bool Level159_Cover_H::TryLand() {
    if (!trfTarget || !InBox(*trfTarget)) return false;
    DragH::SnapOnto(*transform(), *trfTarget, DragH::Snap::WorldGoal);
    if (render) render->SetSortingOrder(LayerDrop);
    Report();
    if (touch) touch->ActiveFalse();
    return true;
}

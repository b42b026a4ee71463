/*
 * Drives the toy box and the dragging of its items. Clip events and delayed calls reach the box by
 * method name, so the names registered here must match the strings used in the scene's clips and
 * in Invoke. A placed item hands itself to the box, which crosses it off; the emptied list sets
 * the animator's "close" flag, and the closing clip leads back through ActiveVFX to the box's own
 * Done.
 */
#include "Level76_Box_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"
#include "game/toolkit/LevelScript.h"

// ---- the box ----

void Level76_Box_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("InitObject", &Level76_Box_H::InitObject);
    m.Add("ActiveVFX", &Level76_Box_H::ActiveVFX);
    m.Add("CallStart", &Level76_Box_H::CallStart);
    m.Add("DoneLevel", &Level76_Box_H::DoneLevel);
}

void Level76_Box_H::Start() {
    animator = GetComponent<eng::Animator>();
    // Held off so that the opening clip waits for CallStart.
    if (animator) animator->SetEnabled(false);
    Invoke("CallStart", kStartAfter);
}

void Level76_Box_H::CallStart() {
    if (animator) animator->SetEnabled(true);
}

void Level76_Box_H::InitObject() {
    for (const auto& object : objects)
        if (object) object->MoveObjectToPosition();
}

void Level76_Box_H::TrackFullBox(ItemGame* item) {
    // A report that comes after the list has emptied changes nothing, and a box given no items
    // stays open.
    if (itemGames.empty()) return;
    TrackH::TakeOff(itemGames, item);
    if (itemGames.empty() && animator) animator->SetBool("close", true);
}

void Level76_Box_H::ActiveVFX() {
    if (vfxClean) vfxClean->SetActive(true);
    LevelScript::Effect(clipClean);
    if (emojiControl) emojiControl->OnLove();
    Invoke("DoneLevel", kDoneAfter);
}

// ---- an item ----

void Level76_DragDropOneToOne_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    touch = GetComponent<TouchSpriteRenderer>();
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
    DragH::Subscribe(touch.get(), *this, &Level76_DragDropOneToOne_H::OnDown, &Level76_DragDropOneToOne_H::OnDrag,
                     &Level76_DragDropOneToOne_H::OnUp);
}

void Level76_DragDropOneToOne_H::OnDown() {
    DragH::OnPress(*touch->transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level76_DragDropOneToOne_H::OnDrag() { DragH::Follow(*touch->transform(), DragH::Aim::Raised); }

void Level76_DragDropOneToOne_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // Local positions can be compared because the scene makes the item and its place children of
    // the same box.
    if (!dropTarget || !DragH::BoxRule(*transform(), *dropTarget, distanceX, distanceY, DragH::Space::Local)) {
        DragH::Fail(*transform(), DragH::Failure::Stays, {.angle = rotateBegin, .order = resetLayerDrop},
                    render.get());
        return;
    }
    DragH::SetOrder(render.get(), LayerDrop);
    DragH::SnapOnto(*transform(), *dropTarget, DragH::Snap::WorldGoal);
    // Input goes off before the two reports, so a placed item cannot be lifted and counted again.
    touch->ActiveFalse();
    Done();
    if (trackFill) trackFill->TrackFullBox(this);
}

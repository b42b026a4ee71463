/*
 * Runs slicing and serving by drag and drop: DragH calls each item's down, drag and up methods,
 * and the up method decides by a box test whether the drop counts. A roll and the knife meet
 * through the board, which holds the current roll in _kimbap and its occupied state in HasItem. A
 * landed roll sets canSlice, the knife's drop hides it through OnSliceKB, and the animation's
 * "End" event brings it back through DoneSliceKB with isDoneSlice set. From then on the roll's
 * OnUp tests the plate instead of the board.
 */
#include "Level87_Serving_H.h"

#include <algorithm>

#include "Level87_Rolling_H.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

// ---- the board ----

void Level87_ThotPhase3_H::OnSliceKB() {
    if (_kimbap) _kimbap->DisableRender();
}

void Level87_ThotPhase3_H::DoneSliceKB() {
    if (_kimbap) _kimbap->ActiveRender();
}

// ---- a roll ----

void Level87_KimbapPhase3_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_KimbapPhase3_H::OnDown, &Level87_KimbapPhase3_H::OnDrag,
                     &Level87_KimbapPhase3_H::OnUp);
    isDoneSlice = false;
}

void Level87_KimbapPhase3_H::OnDown() {
    DragH::OnPress(*transform(), {.sound = DragH::Sound::ClipOnly}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
    // Only the roll lying on the board frees it; lifting another one leaves the board occupied.
    if (_thot && _thot->_kimbap.get() == this) _thot->SetEmptyKB();
}

void Level87_KimbapPhase3_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_KimbapPhase3_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (!isDoneSlice) {
        if (!_thot || _thot->HasItem || !trfDrop) return;
        // The box is measured around the board itself, while the roll settles on trfDrop, so the
        // two points may differ.
        if (!DragH::BoxRule(*transform(), *_thot->transform(), distanceX, distanceY, DragH::Space::Local)) return;
        DragH::SetOrder(render.get(), LayerDrop);
        DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
        _thot->_kimbap = this;
        _thot->HasItem = true;
        canSlice = true;
        return;
    }
    if (!trfDisk || !DragH::BoxRule(*transform(), *trfDisk, distanceX, distanceY, DragH::Space::Local)) return;
    // Takes the first place in list order without an item, skipping null entries: with the first
    // two taken, the roll goes to the third. With none free it returns unreported and can be
    // dragged again.
    const auto free = std::find_if(targets.begin(), targets.end(),
                                   [](const eng::Ref<Level87_TargetPhase3_H>& t) { return t && !t->HasItem; });
    if (free == targets.end()) return;
    DragH::SnapOnto(*transform(), *(*free)->transform(), DragH::Snap::WorldGoal);
    gameObject()->SetActive(false);
    (*free)->SetHasItem();
    Done();
    if (level87_ItemPhase_H) level87_ItemPhase_H->Done();
}

void Level87_KimbapPhase3_H::DisableRender() {
    if (render) {
        // The sliced sprite goes in while the renderer is off, so the change shows only when
        // ActiveRender turns it on at the cut's end.
        render->SetEnabled(false);
        if (renderDone) render->SetSprite(renderDone);
    }
    if (touch) touch->ActiveFalse();
}

void Level87_KimbapPhase3_H::ActiveRender() {
    isDoneSlice = true;
    if (render) render->SetEnabled(true);
    if (touch) touch->ActiveTrue();
}

void Level87_KimbapPhase3_H::DoneSlice() {
    if (render && renderDone) render->SetSprite(renderDone);
}

// ---- the knife ----

void Level87_KnifePhase3_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_KnifePhase3_H::OnDown, &Level87_KnifePhase3_H::OnDrag,
                     &Level87_KnifePhase3_H::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
    if (!anim) return;
    // The event subscription needs a valid skeleton state, so one not yet set up is initialized
    // here first.
    if (!anim->valid()) anim->Initialize();
    if (anim->valid()) anim->state().OnEvent.Subscribe(*this, &Level87_KnifePhase3_H::HandleAnimationEvent);
}

void Level87_KnifePhase3_H::OnDown() {
    DragH::OnPress(*transform(), {.sound = DragH::Sound::ClipOnly}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
    if (render && renderTouch) render->SetSprite(renderTouch);
}

void Level87_KnifePhase3_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level87_KnifePhase3_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (render && renderDrop) render->SetSprite(renderDrop);
    Level87_KimbapPhase3_H* roll = _thot ? _thot->_kimbap.get() : nullptr;
    // A cut needs a roll lying on the board that still has canSlice, besides the knife being over
    // trfDrop.
    if (!roll || !roll->canSlice || !trfDrop ||
        !DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local))
        return;
    DragH::SetOrder(render.get(), LayerDrop);
    if (render) render->SetEnabled(false);
    eng::Tween::LocalMoveTo(*transform(), {beginPos.x, beginPos.y, 0}, DragH::kSnapTime);
    if (anim) {
        anim->gameObject()->SetActive(true);
        if (anim->valid()) anim->state().SetAnimation(0, kSlice, false);
    }
    _thot->OnSliceKB();
    // Stops a second cut of this roll: only an unsliced roll landing on the board sets canSlice
    // again.
    roll->canSlice = false;
}

void Level87_KnifePhase3_H::HandleAnimationEvent(eng::TrackEntry&, const eng::SkeletonEvent& e) {
    if (e.name == "End") {
        if (anim) anim->state().ClearTracks();
        if (render) render->SetEnabled(true);
        if (anim) anim->gameObject()->SetActive(false);
        if (_thot) _thot->DoneSliceKB();
    } else if (e.name == "Cut") {
        if (SoundManager* sm = SoundManager::Instance.get(); sm && clipCut) sm->PlayFx(clipCut);
    }
}

// ---- a serving item ----

void Level87_DragDropItemPhase3_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_DragDropItemPhase3_H::OnDown, &Level87_DragDropItemPhase3_H::OnDrag,
                     &Level87_DragDropItemPhase3_H::OnUp);
}

void Level87_DragDropItemPhase3_H::OnDown() {
    DragH::OnPress(*transform(), {.sound = DragH::Sound::ClipOnly}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
}

void Level87_DragDropItemPhase3_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level87_DragDropItemPhase3_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (!trfDrop || !DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local)) return;
    DragH::SetOrder(render.get(), LayerDrop);
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    if (level87_ItemPhase_H) level87_ItemPhase_H->Done();
    Done();
    // Touch goes off only after a hit, so a placed item can't report twice while a missed one can
    // be tried again.
    if (touch) touch->ActiveFalse();
}

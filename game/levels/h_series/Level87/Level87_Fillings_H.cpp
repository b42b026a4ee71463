/*
 * Takes each filling from whole to cut and plated, with flags on the filling holding the order. A
 * filling dropped on a free trfThot gets canScrub, which lets the small knife rub its skin mask
 * away; a finished mask sets canSlice, which lets the big knife swap the filling for a cutting
 * animation. The cut piece then goes to a plate and the loose peel into the open bin. Both report
 * to their phase and, by their own game object, to the rice cooker, which may be waiting for them.
 * The plates change places once the first two fillings are down.
 */
#include "Level87_Fillings_H.h"

#include <algorithm>

#include "Level87_Cooking_H.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/Delays_H.h"

namespace {

void ShowFilling(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// ---- a whole filling ----

void Level87_Food_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_Food_H::OnDown, &Level87_Food_H::OnDrag, &Level87_Food_H::OnUp);
}

void Level87_Food_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    // The skin is drawn one order above the clean filling so that it covers it. With LayerDrag at
    // 10 they are dragged at 10 and 9, and lie at 11 and 10 after the drop, keeping the gap.
    DragH::SetOrder(renderPeel.get(), LayerDrag, true);
    DragH::SetOrder(renderClean.get(), LayerDrag - 1);
}

void Level87_Food_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_Food_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    // One filling at a time: an occupied place refuses the drop, and the filling can still be
    // dragged. The distance is measured to trfThot, but the filling settles on trfDrop.
    if (!trfThot || trfThot->HasItem || !trfDrop) return;
    if (!DragH::BoxRule(*transform(), *trfThot->transform(), distanceX, distanceY, DragH::Space::Local)) return;
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::LocalGoal);
    eng::Tween::RotateTo(*transform(), {0, 0, rotateZ}, DragH::kTurnTime);
    trfThot->SetFood(this);
    // The filling can no longer be dragged, so it lies still under the scraper while canScrub lets
    // the mask's Update work.
    if (touch) touch->ActiveFalse();
    canScrub = true;
    DragH::SetOrder(renderPeel.get(), LayerDrag + 1);
    DragH::SetOrder(renderClean.get(), LayerDrag);
}

// ---- a skin's scrape mask ----

void Level87_CleanPeel_H::Start() {
    // Each skin owns its painter, so scraping one leaves the others whole. It must exist before
    // ClearMask, which uses it unchecked.
    mask_ = std::make_unique<MaskPainter>();
    if (dirtMaterial) dirtMaterial->SetTexture("_MaskTex", mask_->texture());
    IsDone = false;
    ClearMask();
    totalPixels = mask_->totalPixels();
}

void Level87_CleanPeel_H::ClearMask() {
    mask_->Clear();
    cleanPixels = 0;
}

// Polls every frame instead of waiting for an event: a disc is rubbed out wherever the held
// scraper is over the skin. The tests before the painting stop the work for a filling not yet in
// place, a finished skin or a knife that is not scraping.
void Level87_CleanPeel_H::Update() {
    if (!mask_ || IsDone || !dirtRenderer || !cloth || !food || !food->canScrub) return;
    // The cloth object must carry the small knife's component, or nothing is scraped.
    auto* scraper = cloth->GetComponent<Level87_SmallKnife_H>();
    if (!scraper || !scraper->isDragging) return;
    const eng::Bounds bounds = dirtRenderer->bounds();
    // The scraper's place against the skin's world box, on the screen's plane.
    const eng::Vector3 at = cloth->transform()->localPosition();
    const eng::Vector3 lo = bounds.min(), hi = bounds.max();
    if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) return;
    scraper->PlaySound();
    const eng::Vector3 p = dirtRenderer->transform()->InverseTransformPoint(at);
    mask_->PaintDisc(MaskPainter::UV({p.x, p.y}, {bounds.extents.x, bounds.extents.y}), kBrush);
    cleanPixels = mask_->cleanPixels();
    if (!mask_->Reached(kDone)) return;
    // The finish comes at the kDone share, not at the last pixel. The sound is stopped here
    // because the knife is usually still held and this object, once inactive, gets no more
    // updates.
    IsDone = true;
    scraper->DisableSound();
    food->canSlice = true;
    ShowFilling(peel, true);
    gameObject()->SetActive(false);
}

// ---- the small knife that scrapes ----

void Level87_SmallKnife_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_SmallKnife_H::OnDown, &Level87_SmallKnife_H::OnDrag,
                     &Level87_SmallKnife_H::OnUp);
    // The angle is taken in local space to match the LocalRotateTo that brings the knife back.
    start = DragH::TakeStart(*transform(), render.get(), DragH::Angle::Local);
}

void Level87_SmallKnife_H::PlaySound() { ShowFilling(clipScratch, true); }
void Level87_SmallKnife_H::DisableSound() { ShowFilling(clipScratch, false); }

void Level87_SmallKnife_H::OnDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
    // Read once, at the press: a knife picked up while the place is empty does not scrape during
    // that drag.
    if (_thotPhase1 && _thotPhase1->HasItem) isDragging = true;
}

void Level87_SmallKnife_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level87_SmallKnife_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    DisableSound();
    isDragging = false;
    // Away from trfTham the knife stays where it was let go, at its drag order; near it, it
    // returns to the place, angle and order saved in Start.
    if (!trfTham || !DragH::BoxRule(*transform(), *trfTham, distanceThamX, distanceThamY, DragH::Space::World)) return;
    eng::Tween::LocalMoveTo(*transform(), {start.pos.x, start.pos.y, 0}, DragH::kSnapTime);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, start.angle}, DragH::kTurnTime);
    DragH::SetOrder(render.get(), start.order);
}

// ---- a peel ----

void Level87_Peel_H::RegisterMethods(eng::MethodTable& m) { m.Add("DisableAnim", &Level87_Peel_H::DisableAnim); }

void Level87_Peel_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_Peel_H::OnDown, &Level87_Peel_H::OnDrag, &Level87_Peel_H::OnUp);
}

void Level87_Peel_H::OnDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    for (const auto& r : render) DragH::SetOrder(r.get(), LayerDrag);
}

void Level87_Peel_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level87_Peel_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    // A closed bin refuses the peel, which then lies where it was released and can be picked up
    // again.
    const bool in = _trash && _trash->isOpened &&
                    DragH::BoxRule(*transform(), *_trash->transform(), distanceX, distanceY, DragH::Space::World);
    if (!in) {
        for (const auto& r : render) DragH::SetOrder(r.get(), LayerDrop);
        return;
    }
    DragH::SnapOnto(*transform(), *_trash->transform(), DragH::Snap::WorldGoal);
    _trash->AddItem(this);
    for (const auto& r : render)
        if (r) eng::Tween::FadeTo(*r, 0, 1.0f);
    Done();
    // The cooker compares objects, so its listTask has to hold this very game object for the
    // report to count.
    if (_electricCooker) _electricCooker->CookDone(gameObject());
    // With the touch off the peel cannot be dropped and reported a second time.
    if (touch) touch->ActiveFalse();
}

void Level87_Peel_H::DisableAnim() {
    if (animator) animator->SetEnabled(false);
}

// ---- the bin ----

void Level87_Trash_H::AddItem(Level87_ItemPhase_H* item) {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [item](const eng::Ref<Level87_ItemPhase_H>& i) { return i.get() == item; }),
                items.end());
}

void Level87_Trash_H::OnMouseDown() {
    if (!lidTrash) return;
    // The target is picked from the state before the flip: an open lid goes to 0, a closed one to
    // kOpenY. isOpened changes at once, so a peel is accepted while the lid is still sliding.
    eng::Tween::LocalMoveY(*lidTrash->transform(), isOpened ? 0.0f : kOpenY, kLidTime);
    isOpened = !isOpened;
    if (signClosed) signClosed->SetActive(!isOpened);
}

// ---- the big knife ----

void Level87_Knife_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_Knife_H::OnDown, &Level87_Knife_H::OnDrag, &Level87_Knife_H::OnUp);
    start = DragH::TakeStart(*transform(), render.get());
}

void Level87_Knife_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
    if (render && renderTouch) render->SetSprite(renderTouch);
    // Aims the knife at the filling now in place. With none there the earlier target is kept,
    // which is why the release checks the food again.
    if (_thot && _thot->HasItem && _thot->_food) trfDrop = _thot->_food->transform();
}

void Level87_Knife_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_Knife_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (render && renderDrop) render->SetSprite(renderDrop);
    // Tested before the filling, so a release near the knife's own place puts it back even when a
    // filling is also within reach.
    if (trfBegin && DragH::BoxRule(*transform(), *trfBegin, distanceX, distanceY, DragH::Space::Local)) {
        GoBack();
        return;
    }
    Level87_Food_H* food = _thot && _thot->HasItem ? _thot->_food.get() : nullptr;
    if (trfDrop && food && food->canSlice &&
        DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local)) {
        if (eng::SkeletonAnimation* anim = AnimOf(food->type)) {
            anim->gameObject()->SetActive(true);
            // state() is used on the next line, so a skeleton not yet set up has to be initialized
            // first.
            if (!anim->valid()) anim->Initialize();
            anim->state().OnEvent.Subscribe(*this, &Level87_Knife_H::HandleAnimationEvent);
        }
        // Clearing the flag allows one cut for each scrape. The whole filling is hidden so that
        // the animation can stand in its place.
        food->canSlice = false;
        trfDrop->gameObject()->SetActive(false);
        // The knife travels home unseen during the cut; the animation's "End" event shows it
        // again.
        if (render) render->SetEnabled(false);
        GoBack();
        return;
    }
    if (render) render->SetEnabled(true);
    DragH::SetOrder(render.get(), LayerDrag);
}

void Level87_Knife_H::GoBack() {
    DragH::SetOrder(render.get(), start.order);
    eng::Tween::RotateTo(*transform(), {0, 0, start.angle}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(*transform(), {start.pos.x, start.pos.y, 0}, DragH::kSnapTime);
}

// A type without a case gives null, and the caller then skips the animation.
eng::SkeletonAnimation* Level87_Knife_H::AnimOf(Lv87_TypeFood type) const {
    switch (type) {
        case Lv87_TypeFood::CAROT: return animCarot.get();
        case Lv87_TypeFood::DUACHUOT: return animDuachuot.get();
        case Lv87_TypeFood::XUCXICH: return animXucxich.get();
        case Lv87_TypeFood::TRUNG: return animTrung.get();
    }
    return nullptr;
}

// The names must match the events stored in the skeleton data. "End" also clears the target, so
// the next press has to pick a new filling; "Cut" plays the sound for each stroke that sends it.
void Level87_Knife_H::HandleAnimationEvent(eng::TrackEntry&, const eng::SkeletonEvent& e) {
    if (e.name == "End") {
        trfDrop = nullptr;
        if (render) render->SetEnabled(true);
    } else if (e.name == "Cut") {
        if (SoundManager* sm = SoundManager::Instance.get(); sm && clipCut) sm->PlayFx(clipCut);
    }
}

// ---- a cut filling ----

void Level87_FoodSlicePhase1_H::SetOrder(int order) {
    if (!skeleton) return;
    if (auto* r = skeleton->GetComponent<eng::Renderer>()) r->SetSortingOrder(order);
}

void Level87_FoodSlicePhase1_H::OnMouseDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    SetOrder(LayerDrag);
}

void Level87_FoodSlicePhase1_H::OnMouseDrag() { DragH::Follow(*transform()); }

void Level87_FoodSlicePhase1_H::OnMouseUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    // Frees the place on release wherever the piece lands, so the next filling need not wait for
    // this one to reach its plate.
    if (_thot && _thot->HasItem) _thot->SetEmpty();
    SetOrder(LayerDrop);
    if (!trfDrop || !DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local)) return;
    // Parented before the move because posDrop is a position within trfDrop.
    transform()->SetParent(trfDrop.get(), true);
    eng::Tween::RotateTo(*transform(), {0, 0, kOnPlateAngle}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(*transform(), {posDrop.x, posDrop.y, 0}, DragH::kSnapTime);
    if (col) col->SetEnabled(false);
    // Set before the delay, since TrackDoneDisk reads this flag when the report arrives.
    isDone = true;
    DelayH::After(*this, kReportDelay, [](Level87_FoodSlicePhase1_H& slice) {
        if (slice._disk) slice._disk->TrackDoneDisk();
        slice.Done();
        if (slice._electricCooker) slice._electricCooker->CookDone(slice.gameObject());
    });
}

// ---- the plates ----

void Level87_DiskPhase1_H::TrackDoneDisk() {
    const auto done = [](const eng::Ref<Level87_FoodSlicePhase1_H>& f) { return f && f->isDone; };
    if (!done(carot) || !done(duachuot) || done(xucxich) || done(egg)) return;
    // The old plates move by a distance from where they stand, while the new ones below go to
    // fixed x positions, each beside the uncut filling that shares its side.
    for (const auto& away : {disk1, disk2})
        if (away) eng::Tween::LocalMoveX(*away->transform(), away->transform()->localPosition().x + kAwayBy, kAwayTime);
    const std::pair<eng::Ref<eng::GameObject>, float> in[] = {
        {disk3, kRightX}, {disk4, kLeftX}, {_eggNotSlice, kLeftX}, {_xuxichNotSlice, kRightX}};
    for (const auto& [object, x] : in)
        if (object) eng::Tween::LocalMoveX(*object->transform(), x, kInTime);
}

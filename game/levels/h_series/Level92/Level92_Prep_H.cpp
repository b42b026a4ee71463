/*
 * Carries the vegetables from washed to served: the peeler rubs a mask off the skin, the sharpened
 * knife cuts what lies on the board, the pieces go to a plate and the scraps to the bin. The steps
 * are linked by flags, not by direct calls: the skin waits for `isWashed` and the peeler's
 * `isDragging`, and the knife for `isSharpened`, `isWashed`, `isPeeled` and the board's current
 * vegetable. A cut finishes in the clip's "End" event, which shows the pieces. Most checks are
 * made on release, so an item let go in the wrong place stays there until it is picked up again.
 */
#include "Level92_Prep_H.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/ReachArea.h"

namespace {

void PlayClip(const eng::AudioClipPtr& clip) {
    if (SoundManager* sm = SoundManager::Instance.get(); sm && clip) sm->PlayFx(clip);
}
// A null area is out of reach, so a caller that got true may dereference the area it passed.
bool InBox(const eng::Transform& item, const eng::Transform* area, float halfX, float halfY) {
    return area && DragH::BoxRule(item, *area, halfX, halfY, DragH::Space::World);
}
void MoveHome(eng::Transform& t, eng::Vector2 home, float time = DragH::kSnapTime) {
    eng::Tween::LocalMoveTo(t, {home.x, home.y, 0}, time);
}

}  // namespace

// ---- a skin's mask ----

void CleanDirt::Start() {
    // The mask has to exist before its texture is handed to the material and before ClearMask,
    // which does nothing without one.
    mask_ = std::make_unique<MaskPainter>();
    if (dirtMaterial) dirtMaterial->SetTexture("_MaskTex", mask_->texture());
    IsDone = false;
    ClearMask();
    totalPixels = mask_->totalPixels();
}

void CleanDirt::ClearMask() {
    if (mask_) mask_->Clear();
    cleanPixels = 0;
}

void CleanDirt::PaintMask(float uv_x, float uv_y, float radius) {
    if (!mask_) return;
    mask_->PaintDisc({uv_x, uv_y}, radius);
    cleanPixels = mask_->cleanPixels();
}

void CleanDirt::Update() {
    // Rubbing counts only on a washed vegetable; the peeler must also be held, so one left lying
    // on the skin removes nothing.
    if (IsDone || !mask_ || !dirtRenderer || !cloth || !vegetable || !vegetable->isWashed) return;
    auto* peeler = cloth->GetComponent<Level92_KnifePeel_H>();
    if (!peeler || !peeler->isDragging) return;
    // The peeler's place against the skin's world box, on the screen's plane.
    const eng::Vector3 at = cloth->transform()->localPosition();
    const eng::Bounds bounds = dirtRenderer->bounds();
    const eng::Vector3 lo = bounds.min(), hi = bounds.max();
    if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) return;
    peeler->PlaySound();
    const eng::Vector3 p = dirtRenderer->transform()->InverseTransformPoint(at);
    const eng::Vector2 uv = MaskPainter::UV({p.x, p.y}, {bounds.extents.x, bounds.extents.y});
    PaintMask(uv.x, uv.y, kBrush);
    if (!mask_->Reached(kDone)) return;
    // Set first, so later updates return at the top and neither restart the scraping sound nor
    // repeat the effects.
    IsDone = true;
    peeler->DisableSound();
    vegetable->PlayVFX();
    vegetable->PlaySoundDone();
    // The knife tests this flag before it cuts; the skin's own object goes off last, once the
    // vegetable has been told.
    vegetable->isPeeled = true;
    gameObject()->SetActive(false);
}

// ---- the peeler ----

void Level92_KnifePeel_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_KnifePeel_H::OnDown, &Level92_KnifePeel_H::OnDrag,
                     &Level92_KnifePeel_H::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
}

void Level92_KnifePeel_H::PlaySound() {
    if (clipScratch) clipScratch->SetActive(true);
}
void Level92_KnifePeel_H::DisableSound() {
    if (clipScratch) clipScratch->SetActive(false);
}

void Level92_KnifePeel_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    const eng::Vector3 p = transform()->localPosition();
    // The same lift is added to the pointer in OnDrag, so the peeler does not sink back under the
    // finger when the drag begins.
    transform()->SetLocalPosition({p.x, p.y + kRaise, p.z});
    DragH::SetOrder(render.get(), LayerDrag);
    isDragging = true;
}

void Level92_KnifePeel_H::OnDrag() {
    const eng::Vector2 pointer = ReachArea::Clamp(DragFollow::PointerWorld() + eng::Vector2{0, kRaise});
    const eng::Vector3 aim{pointer.x, pointer.y, 0};
    ActingPointMark* mark = ActingPointMark::Add(*gameObject(), {0, 0});
    if (!mark->Shown()) mark->Hold();
    const eng::Vector3 p = transform()->position();
    // Each drag event closes a fixed share of the gap that is left: with a share s, the part (1 -
    // s) remains, so the peeler trails the finger and eases in.
    transform()->SetPosition(p + (aim - p) * DragH::kFollowShare);
}

void Level92_KnifePeel_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    DisableSound();
    isDragging = false;
    // Let go away from its rest, the peeler stays where it is and keeps its drag layer; the sound
    // and the drag flag are already off by then.
    if (!InBox(*transform(), trfTham.get(), distanceThamX, distanceThamY)) return;
    MoveHome(*transform(), beginPos);
    DragH::SetOrder(render.get(), LayerDrop);
}

// ---- the knife ----

void Level92_Knife_H::RegisterMethods(eng::MethodTable& m) {
    // The animator's events find these methods by name, so the strings must match those in the
    // sharpening state.
    m.Add("KnifeSharpener", &Level92_Knife_H::KnifeSharpener);
    m.Add("PlaySoundSharp", &Level92_Knife_H::PlaySoundSharp);
    m.Add("PlaySoundCut", &Level92_Knife_H::PlaySoundCut);
}

void Level92_Knife_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_Knife_H::OnDown, &Level92_Knife_H::OnDrag, &Level92_Knife_H::OnUp);
    UpdateReferent();
    animator = GetComponent<eng::Animator>();
    // Off until the knife is let go on the sharpener; KnifeSharpener switches it off again.
    if (animator) animator->SetEnabled(false);
}

void Level92_Knife_H::UpdateReferent() {
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level92_Knife_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
    if (render && _knifeAction) render->SetSprite(_knifeAction);
}

void Level92_Knife_H::OnDrag() { DragH::Follow(*transform()); }

// Returns the first match in list order, so where two boxes overlap the carrot wins over the
// tomato, and so on. The half width is each vegetable's own, the half height is shared. Inactive
// vegetables are passed over, which leaves out those already cut.
Level92_Vegetable_H* Level92_Knife_H::VegetableInReach() const {
    const std::pair<const eng::Ref<Level92_Vegetable_H>*, float> order[] = {
        {&_trfCarot, distanceCarotX},         {&_trfCachua, distanceCachuaX},
        {&_trfOnion, distanceOnionX},         {&_trfChilliRed, distanceChiliRedX},
        {&_trfChilliGreen, distanceChiliGreenX}, {&_trfRadish, distanceRadishX}};
    for (const auto& [vegetable, halfX] : order) {
        Level92_Vegetable_H* v = vegetable->get();
        if (v && v->gameObject()->activeInHierarchy() &&
            InBox(*transform(), v->transform(), halfX, distanceVegetableY))
            return v;
    }
    return nullptr;
}

// Restores the resting sprite, then tries the places in turn: the rest, the sharpener, a
// vegetable. A blunt knife goes no further than the sharpener; a sharp one let go there still goes
// on to the vegetable test.
void Level92_Knife_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (render) {
        const eng::SpritePtr& rest = isSharpened ? _knifeSharped : _knifeBlunt;
        if (rest) render->SetSprite(rest);
    }
    if (InBox(*transform(), _trfTham.get(), distanceThamX, distanceThamY)) MoveHome(*transform(), posBegin);
    if (InBox(*transform(), _trfSharpen.get(), distanceX, distanceY)) {
        if (!isSharpened) {
            eng::Tween::LocalMoveTo(*transform(), _posSharp, DragH::kSnapTime);
            if (animator) {
                animator->SetEnabled(true);
                animator->SetTrigger("sharp");
            }
            // The knife takes no press while it is being sharpened; KnifeSharpener gives the touch
            // back.
            if (touch) touch->ActiveFalse();
            return;
        }
    } else if (!isSharpened) {
        return;
    }
    Level92_Vegetable_H* vegetable = VegetableInReach();
    if (!vegetable || !vegetable->isWashed || !vegetable->isPeeled) return;
    // Being near a vegetable is not enough: it must be the one the board holds now.
    if (!_thot || !_thot->isHasItem || _thot->_vegetable.get() != vegetable) return;
    // Only the drawing is switched off, so the knife still receives the clip's events; "End" shows
    // it again.
    if (render) render->SetEnabled(false);
    if (eng::SkeletonAnimation* clip = ClipOf(vegetable->type)) {
        clip->gameObject()->SetActive(true);
        // The clip's object starts hidden and may not be set up yet, and the subscription below
        // needs its state.
        if (!clip->valid()) clip->Initialize();
        clip->state().OnEvent.Subscribe(*this, &Level92_Knife_H::HandleAnimationEvent);
    }
    MoveHome(*transform(), posBegin);
    // The event handler is not told which vegetable is being cut, so the type is kept here for it.
    lV92_VegetableType = vegetable->type;
    vegetable->gameObject()->SetActive(false);
}

eng::SkeletonAnimation* Level92_Knife_H::ClipOf(LV92_VegetableType type) const {
    switch (type) {
        case LV92_VegetableType::CAROT: return skeleCarot.get();
        case LV92_VegetableType::ONION: return skeleOnion.get();
        case LV92_VegetableType::RADISH: return skeleRadish.get();
        case LV92_VegetableType::CACHUA: return skeleCachua.get();
        case LV92_VegetableType::REDCHILLI: return skeleRedChilli.get();
        case LV92_VegetableType::GREENCHILLE: return skeleGreenChilli.get();
    }
    return nullptr;
}

eng::GameObject* Level92_Knife_H::DoneOf(LV92_VegetableType type) const {
    switch (type) {
        case LV92_VegetableType::CAROT: return carotDone.get();
        case LV92_VegetableType::ONION: return onionDone.get();
        case LV92_VegetableType::RADISH: return radishDone.get();
        case LV92_VegetableType::CACHUA: return cachuaDone.get();
        case LV92_VegetableType::REDCHILLI: return redDone.get();
        case LV92_VegetableType::GREENCHILLE: return greenDone.get();
    }
    return nullptr;
}

// The scene's clip sends "Cut" at 0.2, 0.45 and 0.7 and "End" at 0.95, so a cut makes three
// slicing sounds before the pieces take the clip's place.
void Level92_Knife_H::HandleAnimationEvent(eng::TrackEntry&, const eng::SkeletonEvent& e) {
    if (e.name == "End") {
        if (render) render->SetEnabled(true);
        if (eng::GameObject* done = DoneOf(lV92_VegetableType)) done->SetActive(true);
        if (eng::SkeletonAnimation* clip = ClipOf(lV92_VegetableType)) clip->gameObject()->SetActive(false);
    } else if (e.name == "Cut") {
        PlayClip(clipCut);
    }
}

void Level92_Knife_H::KnifeSharpener() {
    if (render && _knifeSharped) render->SetSprite(_knifeSharped);
    // The callback holds its own copy of the material pointer and so does not reach back into the
    // knife when the move ends.
    eng::MaterialPtr shine = material;
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, kBackFromSharpener).OnComplete([shine] {
        if (!shine) return;
        // Put back to the start first, so the shine sweeps the whole way from 0 to 1.
        shine->SetFloat("_ShineLocation", 0);
        eng::Tween::FloatTo(*shine, "_ShineLocation", 1, kShineTime).SetEase(eng::Ease::OutQuart);
    });
    if (touch) touch->ActiveTrue();
    isSharpened = true;
    if (animator) animator->SetEnabled(false);
}

void Level92_Knife_H::PlaySoundSharp() { PlayClip(clipKnifeSharp); }
void Level92_Knife_H::PlaySoundCut() { PlayClip(clipCut); }

// ---- a cut vegetable ----

void Level92_VegetableDone_H::RegisterMethods(eng::MethodTable& m) {
    // Invoke in OnUp looks these two up by the same strings.
    m.Add("OnDisk", &Level92_VegetableDone_H::OnDisk);
    m.Add("PlayVFX", &Level92_VegetableDone_H::PlayVFX);
}

void Level92_VegetableDone_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_VegetableDone_H::OnDown, &Level92_VegetableDone_H::OnDrag,
                     &Level92_VegetableDone_H::OnUp);
}

void Level92_VegetableDone_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level92_VegetableDone_H::OnDrag() { DragH::Follow(*transform()); }

void Level92_VegetableDone_H::OnUp() {
    // Any release of the pieces frees the board, whether or not they land on the plate.
    if (_thot) _thot->SetEmpty();
    // Silent here because the sound depends on the outcome: a miss plays `clipPut` below, a hit
    // plays `clipDone` from PlayVFX.
    DragH::OnRelease(*transform(), {.sound = DragH::Sound::None});
    bool canPut = false;
    // Exactly one of the two plates must be set; with both or neither, `canPut` stays false and
    // the pieces are refused.
    if (_diskMove && !_diskNotMove) canPut = _diskMove->canPutObject;
    if (_diskNotMove && !_diskMove) canPut = _diskNotMove->canPutObject;
    if (!canPut || !InBox(*transform(), trfDrop.get(), distanceX, distanceY)) {
        DragH::PutSound(DragH::Sound::Fallback, clipPut);
        return;
    }
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    // Both calls wait for the snap to end, so the plated sprite and the effect appear on arrival,
    // while Done reports at once.
    Invoke("OnDisk", DragH::kSnapTime);
    Invoke("PlayVFX", DragH::kSnapTime);
    DragH::SetOrder(render.get(), LayerDrop);
    Done();
    if (touch) touch->ActiveFalse();
}

void Level92_VegetableDone_H::OnDisk() {
    if (render && renderDoneDisk) render->SetSprite(renderDoneDisk);
}

void Level92_VegetableDone_H::PlayVFX() {
    if (psDone) {
        // Switching the object off and on restarts an effect that is already active.
        psDone->SetActive(false);
        psDone->SetActive(true);
    }
    PlayClip(clipDone);
}

// ---- a scrap ----

void Level92_Shred_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level92_Shred_H::OnDown, &Level92_Shred_H::OnDrag, &Level92_Shred_H::OnUp);
}

void Level92_Shred_H::OnDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    for (const auto& r : render) DragH::SetOrder(r.get(), LayerDrag);
}

void Level92_Shred_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level92_Shred_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    // A shut bin takes nothing: the scrap stays where it was let go and can be picked up again.
    if (!_trash || !_trash->isOpened || !InBox(*transform(), _trash->transform(), distanceX, distanceY)) return;
    DragH::SnapOnto(*transform(), *_trash->transform(), DragH::Snap::WorldGoal);
    _trash->AddItem(this);
    for (const auto& r : render)
        if (r) eng::Tween::FadeTo(*r, 0, 1.0f);
    Done();
    if (touch) touch->ActiveFalse();
}

// ---- the bin ----

void Level92_Trash_H::AddItem(ItemGame* item) {
    // Takes the item off the list of scraps still awaited; one that is not listed changes nothing.
    items.erase(std::remove_if(items.begin(), items.end(), [item](const eng::Ref<ItemGame>& i) { return i.get() == item; }),
                items.end());
}

void Level92_Trash_H::OnMouseDown() {
    if (isOpened) {
        if (lidTrash) eng::Tween::LocalMoveX(*lidTrash->transform(), 0, kLidTime);
        isOpened = false;
        // The bin reports only when it is shut with nothing left to wait for. With two scraps
        // listed, shutting it after the first closes the lid without a report, and the next press
        // opens it again for the second.
        if (items.empty()) Done();
        return;
    }
    if (lidTrash) eng::Tween::LocalMoveX(*lidTrash->transform(), kOpenX, kLidTime);
    isOpened = true;
}

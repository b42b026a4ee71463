/*
 * Opens each stage of the level by a direct call from the one before. A gift let go over the box
 * fills a place and leaves the tracker's list, and the call that empties the list brings in the
 * lid. The lid, once on, sets the ribbon's canAction. Each tie then runs through the animator: Tie
 * fires a trigger, and the clip's events call OnLeft or OnRight, then ResetRibbon, which checks
 * both done flags.
 */
#include "Level69_Ribbon_H.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetSprite(eng::SpriteRenderer* render, const eng::SpritePtr& sprite) {
    if (render && sprite) render->SetSprite(sprite);
}
void Reveal(const eng::MaterialPtr& material, float time) {
    if (!material) return;
    material->SetFloat(Level69_Ribbon_H::kCutoff, 0);
    // The lambdas share ownership of the material, so it lives as long as the tween that writes to
    // it.
    std::shared_ptr<eng::Material> m = material;
    eng::Tween::To([m] { return m->GetFloat(Level69_Ribbon_H::kCutoff); },
                   [m](float v) { m->SetFloat(Level69_Ribbon_H::kCutoff, v); }, 1, time)
        .SetTarget(material.get());
}
}  // namespace

// ---- a gift ----

void Level69_DragDropOneToMany_H::Start() {
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
    DragH::Subscribe(touch.get(), *this, &Level69_DragDropOneToMany_H::OnDown, &Level69_DragDropOneToMany_H::OnDrag,
                     &Level69_DragDropOneToMany_H::OnUp);
}

void Level69_DragDropOneToMany_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level69_DragDropOneToMany_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level69_DragDropOneToMany_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    TransformTargetDrop* place = nullptr;
    // The box is tested as a whole, not place by place: with reaches 2.0 and 1.2 around (0, -0.6),
    // a gift let go at (1.5, -0.2) still goes to the left place if that is free. A miss and a lack
    // of free places both leave place null.
    if (trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World))
        place = DragH::FirstFree(dropTargets);
    if (!place) {
        DragH::Fail(*transform(), DragH::Failure::Stays, {.angle = rotateBegin, .order = resetLayerDrop}, render.get());
        return;
    }
    DragH::SetOrder(render.get(), LayerDrop);
    DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::WorldGoal);
    SetEnabled(false);
    if (col) col->SetEnabled(false);
    if (IsDeactive) gameObject()->SetActive(false);
    Done();
    // Unmarked, the place could be given to the next gift too. Its own picture stands in for the
    // gift, hidden above when IsDeactive is set.
    place->SetHasItem();
    if (auto* picture = place->GetComponent<eng::SpriteRenderer>()) picture->SetEnabled(true);
    if (trackFill) trackFill->TrackFill(this);
}

// ---- the box's fill tracker ----

void Level69_TrackFillBox_H::Start() {
    if (lidBox) lidBox->gameObject()->SetActive(false);
}

void Level69_TrackFillBox_H::TrackFill(ItemGame* item) {
    // Only the call that empties the list goes on: of three gifts, the first two leave 2 and 1
    // behind and end here.
    if (!TrackH::TakeOff(itemGames, item) || !itemGames.empty() || !lidBox) return;
    lidBox->gameObject()->SetActive(true);
    eng::Tween::LocalMoveTo(*lidBox->transform(), kWaitAt, kArriveTime)
        .SetEase(eng::Ease::InOutBack)
        .OnComplete([lid = lidBox] {
            if (!lid) return;
            eng::Tween::LocalRotateTo(*lid->transform(), {0, 0, Level69_Lid_H::kTilt}, kTiltTime);
            // CallStart takes the lid's present position as its waiting point, so it must follow
            // the move; earlier it would store a point on the way.
            lid->CallStart();
            DragH::PutSound(DragH::Sound::Random);
        });
}

// ---- the lid ----

void Level69_Lid_H::Start() {
    resetLayerDrop = render ? render->sortingOrder() : 0;
    DragH::Subscribe(touch.get(), *this, &Level69_Lid_H::OnDown, &Level69_Lid_H::OnDrag, &Level69_Lid_H::OnUp);
    rotateBegin = kTilt;
}

void Level69_Lid_H::CallStart() {
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level69_Lid_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level69_Lid_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level69_Lid_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    if (trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World)) {
        DragH::SetOrder(render.get(), LayerDrop);
        Done();
        if (level69_Ribbon_H) level69_Ribbon_H->canAction = true;
        DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
        touch->ActiveFalse();
        return;
    }
    eng::Tween::RotateTo(*transform(), {0, 0, kTilt}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, DragH::kSnapTime);
    DragH::SetOrder(render.get(), resetLayerDrop);
    // A hit turns the touch bridge off, so this runs for misses before the lid is on and does not
    // lock the ribbon again.
    if (level69_Ribbon_H) level69_Ribbon_H->canAction = false;
}

// ---- the ribbon ----

void Level69_Ribbon_H::RegisterMethods(eng::MethodTable& m) {
    // Clip events and Invoke find these methods by name, so a string changed here must change
    // there too.
    m.Add("OnLeft", &Level69_Ribbon_H::OnLeft);
    m.Add("OnRight", &Level69_Ribbon_H::OnRight);
    m.Add("ResetRibbon", &Level69_Ribbon_H::ResetRibbon);
    m.Add("OnDone", &Level69_Ribbon_H::OnDone);
}

void Level69_Ribbon_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level69_Ribbon_H::OnDown, &Level69_Ribbon_H::OnDrag, &Level69_Ribbon_H::OnUp);
    Show(vfxClean, false);
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    doneLeft = doneRight = false;
    resetLayerDrop = start.order;
    for (const auto& material : {ribbonMaterialLeft, ribbonMaterialRight})
        if (material) material->SetFloat(kCutoff, 0);
}

void Level69_Ribbon_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
    SetSprite(render.get(), renderDown);
    // The animator stays off after a release that ties nothing; Tie is what turns it on again.
    if (anim) anim->SetEnabled(false);
}

void Level69_Ribbon_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level69_Ribbon_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    SetSprite(render.get(), renderUp);
    if (!canAction) return;
    auto hits = [this](const eng::Ref<eng::Transform>& side) {
        return side && DragH::BoxRule(*transform(), *side, distanceX, distanceY, DragH::Space::Local);
    };
    // A tied side is not tested again. With the sides at x -1 and 1 and a reach of 1.0, a ribbon
    // let go at (0.4, -0.6) is 1.4 from the left and 0.6 from the right, so it ties the right.
    if (!doneLeft && hits(trfDropLeft)) {
        doneLeft = true;
        Tie("left");
    } else if (!doneRight && hits(trfDropRight)) {
        doneRight = true;
        Tie("right");
    }
}

// Plays one side's clip with the touch bridge off, so the ribbon cannot be dragged meanwhile. The
// clip must carry the ResetRibbon event, which turns the bridge on again.
void Level69_Ribbon_H::Tie(const char* trigger) {
    DragH::SetOrder(render.get(), LayerDrop);
    if (anim) {
        anim->SetEnabled(true);
        anim->SetTrigger(trigger);
    }
    touch->ActiveFalse();
}

void Level69_Ribbon_H::OnLeft() {
    LevelScript::Effect(clipAction);
    Reveal(ribbonMaterialLeft, kTieTime);
}

void Level69_Ribbon_H::OnRight() {
    LevelScript::Effect(clipAction);
    Reveal(ribbonMaterialRight, kTieTime);
}

void Level69_Ribbon_H::ResetRibbon() {
    if (touch) touch->ActiveTrue();
    SetSprite(render.get(), renderUp);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, DragH::kSnapTime);
    // After the first tie one flag is still false and the ribbon just goes back; the second tie
    // gets past this line.
    if (!doneLeft || !doneRight) return;
    LevelScript::Effect(clipDone);
    Show(vfxClean, true);
    Invoke("OnDone", kDoneAfter);
}

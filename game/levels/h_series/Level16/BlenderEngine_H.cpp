/*
 * Leads the blender through its steps by flags that the counter, the lid and the base set on one
 * another. The colliders of base and jar start switched off; the sixth piece opens the base and
 * lets the lid move. With the lid on and electricPlugin set, a click on the base blends and holds
 * the lid still. EndBlend follows 2.2 s later, frees the lid to be set aside and opens the jar's
 * collider.
 */
#include "BlenderEngine_H.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

// No lid counts as open, which stops the base from blending but leaves the jar free. The distance
// is taken in world space: a lid at (1.52, 5.90) is 0.073 away and closed, one at (1.52, 5.80) is
// 0.173 away and open.
bool BlenderLid::IsClosed(const eng::GameObject* lid) {
    if (!lid) return false;
    return eng::Vector2::Distance(DragH::PosOf(*lid->transform(), DragH::Space::World), kClosedAt) <= kClosedReach;
}

namespace {
void EnableCollider(const eng::Ref<eng::GameObject>& go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<eng::Collider2D>()) c->SetEnabled(on);
}
}  // namespace

// ---- the counter ----

void BlenderPhase4_H::Start() {
    EnableCollider(_engineBlender, false);
    EnableCollider(_cupBlender, false);
}

void BlenderPhase4_H::TrackEnoughPeach() {
    ++peachCount;
    auto* engine = _engineBlender ? _engineBlender->GetComponent<BlenderEngine_H>() : nullptr;
    // Without a base the piece is still counted, but the lid is not released either.
    if (!engine) return;
    if (peachCount < kEnoughPeach) {
        engine->enoughPeach = false;
        return;
    }
    engine->enoughPeach = true;
    EnableCollider(_engineBlender, true);
    if (auto* l = lid ? lid->GetComponent<LidPhase4_H>() : nullptr) l->canMove = true;
}

// ---- the lid ----

void LidPhase4_H::Start() {
    DragH::Subscribe(touch.get(), *this, &LidPhase4_H::OnDown, &LidPhase4_H::OnDrag, &LidPhase4_H::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
    if (render) resetLayer = render->sortingOrder();
}

// canMove is false until enough pieces are in, and again from the click on the base until
// EndBlend.
bool LidPhase4_H::Frozen() const { return !canMove; }

void LidPhase4_H::OnDown() {
    if (Frozen()) return;
    DragH::OnPress(*touch->transform(), {.sound = DragH::Sound::Random, .turnUpright = false});
    DragH::SetOrder(render.get(), layerDrag);
}

void LidPhase4_H::OnDrag() {
    if (!Frozen()) DragH::Follow(*touch->transform());
}

void LidPhase4_H::OnUp() {
    if (Frozen()) return;
    DragH::OnRelease(*touch->transform(), {.sound = DragH::Sound::Random});
    if (!trfLidBefore) return;
    // Both positions are local, so the lid and trfLidBefore must have parents that share one frame
    // for this distance to mean anything.
    const float d = eng::Vector2::Distance(DragH::PosOf(*transform(), DragH::Space::Local),
                                           DragH::PosOf(*trfLidBefore, DragH::Space::Local));
    if (!donePhaseBefore) {
        if (donePhaseAfter) return;
        // With the default distance of 1, a lid let go 0.8 away goes onto the blender and one 1.2
        // away slides back.
        if (d > distance) {
            SlideBack();
            return;
        }
        DragH::SnapOnto(*transform(), *trfLidBefore, DragH::Snap::WorldGoal);
        donePhaseBefore = true;
        // The collider stays off until EndBlend calls ActiveCol, so that call is needed before the
        // lid can be taken off.
        if (col) col->SetEnabled(false);
        // Where it was let go: a lid taken off and dropped back too near
        // the blender returns here, not onto its place.
        const eng::Vector3 p = transform()->localPosition();
        resetPos = {p.x, p.y};
        DragH::SetOrder(render.get(), layerDrop);
        return;
    }
    if (!donePhaseAfter) return;
    // The same distance now tells how far the lid was lifted: 0.3 is too little and slides back,
    // while 0.5 or more sets it aside at trfLidAfter, if there is one.
    if (d < kLiftAway || !trfLidAfter) {
        SlideBack();
        return;
    }
    DragH::SnapOnto(*transform(), *trfLidAfter, DragH::Snap::WorldGoal, kAsideTime);
    if (col) col->SetEnabled(false);
    DragH::SetOrder(render.get(), layerDrop);
}

void LidPhase4_H::SlideBack() {
    DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = resetPos, .order = resetLayer}, render.get(), true);
}

// ---- the base ----

void BlenderEngine_H::OnMouseUpAsButton() {
    auto* lid = _lid ? _lid->GetComponent<LidPhase4_H>() : nullptr;
    if (!enoughPeach || !electricPlugin || !BlenderLid::IsClosed(_lid.get())) return;
    for (const auto& piece : peachList)
        if (piece) piece->SetActive(false);
    if (_switchBlender) eng::Tween::LocalRotateTo(*_switchBlender->transform(), {0, 0, kSwitchOn}, DragH::kTurnTime);
    if (_peachLiquid) {
        _peachLiquid->SetActive(true);
        if (auto* anim = _peachLiquid->GetComponent<eng::Animator>()) anim->SetEnabled(true);
    }
    if (lid) {
        lid->canMove = false;
        // Set as the blend starts, yet without effect until EndBlend restores canMove, because
        // OnUp returns early while the lid is frozen.
        lid->donePhaseAfter = true;
    }
    LevelScript::Effect(kBlendSound);
    DelayH::After(*this, kBlendSeconds, [](BlenderEngine_H& self) { self.EndBlend(); });
}

void BlenderEngine_H::EndBlend() {
    if (_peachLiquid)
        if (auto* anim = _peachLiquid->GetComponent<eng::Animator>()) anim->SetEnabled(false);
    if (auto* lid = _lid ? _lid->GetComponent<LidPhase4_H>() : nullptr) {
        lid->ActiveCol();
        lid->canMove = true;
    }
    if (_switchBlender) eng::Tween::LocalRotateTo(*_switchBlender->transform(), {0, 0, 0}, DragH::kTurnTime);
    // The lid is still on the blender at this moment, so the jar keeps refusing the touch until
    // the lid has moved out of its closed reach.
    EnableCollider(_cupBlender, true);
}

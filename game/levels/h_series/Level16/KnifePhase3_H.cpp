/*
 * Moves the knife with the pointer and picks each cut by what lies on the board. OnMouseUp only
 * slides the knife and fires the animator's trigger; the clip then calls back by the names added
 * in RegisterMethods. OnSlice peels when an active peach with skin lies on the spot and otherwise
 * halves, so the progress of a peach is held in its skin object, the spot's sprite and canCut. The
 * peels and the seed fly off on their own tween chains.
 */
#include "KnifePhase3_H.h"

#include "PeachPhase3_H.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

// ---- flying pieces ----

void FlyingPiece_H::Start() {
    transform()->SetPosition(oldPos);
    if (render) render->SetEnabled(false);
}

void FlyingPiece_H::Action() {
    // A move still running is stopped first, so a piece called again starts afresh from oldPos.
    eng::Tween::KillTarget(transform());
    transform()->SetPosition(oldPos);
    if (!render) return;
    eng::SpriteRenderer* r = render.get();
    eng::Color c = r->color();
    c.a = 0;
    r->SetColor(c);
    r->SetEnabled(true);
    eng::Tween::FadeTo(*r, 1, kFadeIn);
    // The callbacks run later, when the piece may be gone, so they hold a Ref and test it. The
    // fade in runs during the flight, so the piece is hidden again after 0.6 + 0.4 + 1.0 = 2.0 s.
    eng::Ref<FlyingPiece_H> self(this);
    eng::Tween::MoveTo(*transform(), newPos, kFlight).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (!self || !self->render) return;
        eng::Tween::FadeTo(*self->render, 0, kFadeOut).SetDelay(kRest).OnComplete([self] {
            if (!self) return;
            self->transform()->SetPosition(self->oldPos);
            if (self->render) self->render->SetEnabled(false);
        });
    });
}

// ---- the knife ----

void KnifePhase3_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnSlice", &KnifePhase3_H::OnSlice);
    m.Add("ActiveCol", &KnifePhase3_H::ActiveCol);
    m.Add("DisableCol", &KnifePhase3_H::DisableCol);
    m.Add("ResetKnife", &KnifePhase3_H::ResetKnife);
}

void KnifePhase3_H::Start() {
    // A new play starts with an empty board, whatever an earlier play left.
    canCut = false;
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
}

eng::SpriteRenderer* KnifePhase3_H::SpotSprite() const {
    return trfPeach ? trfPeach->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void KnifePhase3_H::OnMouseDown() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::PickSound(DragH::Sound::Random);
}

void KnifePhase3_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::Follow(*transform());
}

void KnifePhase3_H::OnMouseUp() {
    eng::SpriteRenderer* spot = SpotSprite();
    const bool peeled = spot && spot->enabled();
    if (!peeled && !canCut) return;  // nothing on the board
    // Only canCut allows a cut; a peeled sprite on the spot without it merely sends the knife
    // back. The box test and the slide both use local positions, so knife and spot need parents
    // that share one frame.
    if (canCut && trfPeach &&
        DragH::BoxRule(*transform(), *trfPeach, distanceX, distanceY, DragH::Space::Local)) {
        eng::Tween::LocalMoveTo(*transform(), trfPeach->localPosition(), DragH::kSnapTime);
        LevelScript::Effect(kCutSound);
        // This string names the animator's trigger; the method of the same name runs only when the
        // clip calls it.
        if (_animator) _animator->SetTrigger("OnSlice");
        return;
    }
    ResetKnife();
}

void KnifePhase3_H::OnSlice() {
    if (!trfPeach) return;
    for (const auto& skin : trfPeachWithSkins) {
        if (!skin || !skin->activeInHierarchy() ||
            !DragH::WithinCircle(*skin->transform(), *trfPeach, kSpotTaken, DragH::Space::World))
            continue;
        // The first cut peels.
        if (auto* spot = SpotSprite()) spot->SetEnabled(true);
        // Hiding the skin makes the next slice find no match in this loop and go on to the
        // halving.
        skin->SetActive(false);
        for (const auto& peel : peels)
            if (peel) peel->Action();
        return;
    }
    // With fewer than two halves left nothing changes, and canCut keeps its value.
    if (peachSlices.size() < 2) return;
    // The second cut halves.
    for (const auto& half : peachSlices)
        if (half) half->SetActive(false);
    for (int i = 0; i < 2; ++i)
        if (peachSlices[i]) peachSlices[i]->SetActive(true);
    // Taking the shown pair off the list brings the next peach's pair to the front: of six entries
    // the first peach uses two and leaves four. It also keeps halves already cut out of reach of
    // the hiding loop above.
    peachSlices.erase(peachSlices.begin(), peachSlices.begin() + 2);
    if (seed) seed->Action();
    if (auto* spot = SpotSprite()) spot->SetEnabled(false);
    // With the spot's sprite off and canCut false the board counts as empty, so a knife let go now
    // stays where it is.
    canCut = false;
}

void KnifePhase3_H::ActiveCol() {
    if (col) col->SetEnabled(true);
}

void KnifePhase3_H::DisableCol() {
    if (col) col->SetEnabled(false);
}

void KnifePhase3_H::ResetKnife() { LevelScript::Return(*transform(), resetPos); }

/*
 * Handles two kinds of dragged pieces: whole peaches that go onto the cutting board, and the
 * halves that go into the box. Both follow the same path of press, drag and release, where a
 * release either lands and locks the piece or jumps it back. A whole peach that lands unlocks the
 * knife through a static flag; a half that lands is replaced by the picture its place reveals.
 */
#include "PeachPhase3_H.h"

#include "KnifePhase3_H.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"

namespace {
// The press of both after its sound: unless landed, the scale and the held order.
void PressPiece(eng::Transform& t, bool finish, eng::SpriteRenderer* render, int layerDrag) {
    if (finish) return;
    DragH::OnPress(t, {.sound = DragH::Sound::None, .turnUpright = false});
    DragH::SetOrder(render, layerDrag);
}
}  // namespace

// ---- the whole peach ----

bool PeachPhase3_H::SpotTaken(const std::vector<eng::Ref<eng::GameObject>>& skins, const eng::Transform& spot,
                              const eng::GameObject* released) {
    // Empty references, the released peach itself and inactive peaches do not block the spot.
    // Without the second test a peach would find itself on the spot and could never land there.
    for (const auto& skin : skins)
        if (skin && skin.get() != released && skin->activeInHierarchy() &&
            DragH::WithinCircle(*skin->transform(), spot, kSpotTaken, DragH::Space::World))
            return true;
    return false;
}

void PeachPhase3_H::Start() {
    finish = false;
    if (render) resetLayerDrop = render->sortingOrder();
}

void PeachPhase3_H::OnMouseDown() {
    // The clip when set, and (unless landed) the random pick sound as well.
    DragH::PickSound(DragH::Sound::ClipOnly, clipPick);
    if (!finish) DragH::PickSound(DragH::Sound::Random);
    PressPiece(*transform(), finish, render.get(), LayerDrag);
    if (finish) return;
    // Home is read anew at each press, whereas a half keeps the position it had in Start.
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
}

void PeachPhase3_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::Follow(*transform());
}

void PeachPhase3_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::OnRelease(*transform(), {.scale = std::nullopt}, clipPut);
    if (!trfCorrect || SpotTaken(trfPeachWithSkins, *trfCorrect, gameObject())) {
        JumpBack();
        return;
    }
    auto* spotSprite = trfCorrect->GetComponent<eng::SpriteRenderer>();
    // An enabled sprite means the spot is in use even when no whole peach lies there. A spot
    // without a sprite counts as free.
    const bool spotFree = !spotSprite || !spotSprite->enabled();
    if (!spotFree || !trueTrfThot ||
        !DragH::WithinCircle(*transform(), *trueTrfThot, distance, DragH::Space::World)) {
        JumpBack();
        return;
    }
    const eng::Vector3 spot = trfCorrect->position();
    transform()->SetPosition({spot.x, spot.y, 0});
    DragH::SetOrder(render.get(), LayerDrop);
    finish = true;
    // With the collider off, the landed peach can no longer be picked up or cover the knife's
    // work.
    if (col) col->SetEnabled(false);
    // canCut belongs to the class, not to one knife, so no reference to the knife is needed here.
    KnifePhase3_H::canCut = true;
    Done();
}

void PeachPhase3_H::JumpBack() {
    finish = false;
    DragH::Fail(*transform(), DragH::Failure::JumpsBack, {.pos = resetPos, .order = resetLayerDrop}, render.get(), true);
}

// ---- a half ----

void PeachSlicedPhase3_H::Start() {
    finish = false;
    if (render) resetLayerDrop = render->sortingOrder();
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
}

void PeachSlicedPhase3_H::OnMouseDown() {
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    PressPiece(*transform(), finish, render.get(), LayerDrag);
}

void PeachSlicedPhase3_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::Follow(*transform());
}

void PeachSlicedPhase3_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::OnRelease(*transform(), {.scale = std::nullopt}, clipPut);
    TransformTargetDrop* place =
        DragH::FreeNear(*transform(), trueTrfBox.get(), distance, DragH::Space::Local, correctForms);
    if (!place) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::JumpsBack, {.pos = resetPos, .order = resetLayerDrop}, render.get(),
                    true);
        return;
    }
    DragH::SnapOnto(*transform(), *place->transform(), DragH::Snap::Instant);
    finish = true;
    // Marking the place keeps the next half from choosing it, as FreeNear looks for free places.
    place->SetHasItem();
    if (col) col->SetEnabled(false);
    if (auto* reveal = place->GetComponent<TransformTargetPhase_H>()) reveal->SetActiveItem();
    gameObject()->SetActive(false);
    Done();
}

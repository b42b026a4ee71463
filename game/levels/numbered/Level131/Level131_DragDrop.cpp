/*
 * Carries a loose item and, on release, either puts it away in its container or sends it back to
 * posBegin. Putting away is a timed sequence that ends by handing the item to the container and
 * reporting to the controller, so an item counts as sorted only once it has come to rest.
 */
#include "Level131_DragDrop.h"

#include <cmath>

#include "Level131_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level131_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level131_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level131_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level131_DragDrop::OnUp);
}

void Level131_DragDrop::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

void Level131_DragDrop::OnDown() {
    LevelScript::PickSound();
    SetOrder(kLayerHeld);
    eng::Tween::ScaleTo(*transform(), 1.1f, 0.2f);
}

void Level131_DragDrop::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level131_DragDrop::OnUp() {
    LevelScript::PutSound();
    // The container's object name selects the zone, so renaming that object in the scene can
    // change where its items are accepted.
    const std::string container = trfParent ? trfParent->gameObject()->name : std::string{};
    const eng::Vector3 p = transform()->localPosition();
    // The test uses fixed zone numbers, not the container's current position.
    const bool onTarget = LevelScript::ToleranceHit({p.x, p.y}, {ZoneX(container), kZoneY}, {kToleranceX, kToleranceY});
    if (onTarget) {
        PutAway();
        return;
    }
    // Still drawn over the rest until it is back in its place.
    eng::Tween::LocalMoveTo(*transform(), posBegin, 0.2f).OnComplete([this] { SetOrder(0); });
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
}

void Level131_DragDrop::PutAway() {
    if (touch) touch->ActiveFalse();
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    auto seq = eng::Sequence::Create();
    // Two legs, 0.1 s and 0.2 s: first to kDropY at the item's own place across the container,
    // then down or up to posEnd. The can, for one, ends at x = 1.66 - 0.6 = 1.06. The sorting
    // order changes between the legs.
    seq.Append(eng::Tween::LocalMoveTo(*transform(), {posEnd.x, kDropY, 0}, 0.1f))
        .AppendCallback([this] { SetOrder(kLayerSorted); })
        .Append(eng::Tween::LocalMoveTo(*transform(), posEnd, 0.2f))
        .AppendCallback([this] {
            // Parent first, then report: for the last item EndPhase1 sends the containers away at
            // once, and the item has to travel with its own.
            if (trfParent) transform()->SetParent(trfParent.get(), true);
            if (Level131_AllPhase::Instance) Level131_AllPhase::Instance->EndPhase1(touch.get());
        });
    seq.SetLink(*this);
}

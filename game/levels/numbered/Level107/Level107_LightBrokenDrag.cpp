/*
 * Carries the broken bulb under the finger and decides on release where it ends up. OnDown shrinks
 * it, OnDrag follows the pointer, and OnUp either plays the fall into the bin or tweens it back to
 * the socket. After a miss its touch stays on, so it can be picked up again.
 */
#include "Level107_LightBrokenDrag.h"

#include <cmath>

#include "Level107_AllPhase.h"
#include "Level107_Screwing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
// Matches the scene's bin mouth: the bin stands at y 0.3 and the mouth 1.393 above it, which gives
// 1.693. If the bin moves, this must move too.
const eng::Vector3 kOverBin{-3.768f, 1.693f, 0};
constexpr float kInBinY = -0.87f;
// One below the bin's own order of -2, so the bin is drawn in front.
constexpr int kLayerBehind = -3;
}  // namespace

void Level107_LightBrokenDrag::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level107_LightBrokenDrag::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level107_LightBrokenDrag::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level107_LightBrokenDrag::OnUp);
}

void Level107_LightBrokenDrag::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(0);
    eng::Tween::ScaleTo(*transform(), kHeldScale, 0.2f);
}

void Level107_LightBrokenDrag::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level107_LightBrokenDrag::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 p = transform()->position();
    // Without a drop target the bulb's own position stands in, and the trfDrop test below keeps
    // that from counting as a hit.
    const eng::Vector3 bin = trfDrop ? trfDrop->position() : p;
    if (trfDrop && LevelScript::ToleranceHit({p.x, p.y}, {bin.x, bin.y}, {0.75f, 1.0f})) {
        // Turned off first, so the bulb cannot be grabbed out of the running sequence.
        if (touch) touch->ActiveFalse();
        auto seq = eng::Sequence::Create();
        seq.Append(eng::Tween::MoveTo(*transform(), kOverBin, 0.2f))
            .AppendCallback([this] {
                LevelScript::Love();
                // Drops in behind the bin's front.
                if (render) render->SetSortingOrder(kLayerBehind);
            })
            .Append(eng::Tween::MoveY(*transform(), kInBinY, 0.5f));
        seq.SetLink(*this);
        return;
    }
    if (render) render->SetSortingOrder(kLayerBehind);
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    eng::Tween::MoveTo(*transform(), {0, Level107_Screwing::kOut, 0}, 0.2f);
}

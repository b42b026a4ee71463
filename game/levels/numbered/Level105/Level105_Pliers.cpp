/*
 * Plucks marked bits of skin one at a time. A release with the tip in reach takes the bit and its
 * plucked sprite out of their lists and hands both to the coroutine Pluck, which plays the snips,
 * lets the bit fall and then goes home or calls in the clippers. The touch box is off from the
 * release until the snips end.
 */
#include "game/levels/numbered/Level105/Level105_Pliers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/levels/numbered/Level105/Level105_Tip.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
// Where the pliers stand for each snip, from the bit.
constexpr eng::Vector3 kSnips[] = {{0.2f, -2.7f, 0.01f}, {-0.05f, -2.66f, 0.01f}, {-0.23f, -2.66f, 0.01f}};
}  // namespace

void Level105_Pliers::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_Pliers::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_Pliers::OnUp);
    }
}

void Level105_Pliers::SetBox(bool on) const {
    if (touch)
        if (eng::BoxCollider2D* box = touch->GetBox()) box->SetEnabled(on);
}

void Level105_Pliers::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level105_Pliers::OnUp() {
    const int i = Level105::FirstInReach(renders, Level105::TipOf(trfCenter, *transform()), kReach);
    if (i < 0) {
        eng::Tween::MoveTo(*transform(), kRest, 0.2f);
        return;
    }
    // Must come before the coroutine starts, or the pliers could be dragged off and begin a second
    // pluck during the snips.
    SetBox(false);
    eng::Ref<eng::SpriteRenderer> target = renders[static_cast<size_t>(i)];
    // Sprites pair with bits by index; a bit without one gets null and falls with its present
    // look.
    eng::SpritePtr plucked = static_cast<size_t>(i) < sprs.size() ? sprs[static_cast<size_t>(i)] : nullptr;
    renders.erase(renders.begin() + i);
    if (static_cast<size_t>(i) < sprs.size()) sprs.erase(sprs.begin() + i);
    StartCoroutine(Pluck(target, plucked));
}

// Takes its arguments by value so they live on in the coroutine across the waits, after OnUp has
// returned.
eng::Routine Level105_Pliers::Pluck(eng::Ref<eng::SpriteRenderer> target, eng::SpritePtr plucked) {
    for (const eng::Vector3& offset : kSnips) {
        // The bit may vanish during a wait, so it is tested before each snip and once more after
        // the loop.
        if (!target) break;
        // For a bit at (1, 2) the first stand is (1.2, -0.7). Each snip takes 0.15 s to move and
        // 0.25 s to cut, so the three last about 1.2 s.
        eng::Tween::MoveTo(*transform(), target->transform()->position() + offset, kSnipMove);
        co_await eng::WaitForSecondsRealtime(kSnipMove);
        if (anim) anim->SetEnabled(true);
        co_await eng::WaitForSecondsRealtime(kSnip);
        if (anim) anim->SetEnabled(false);
    }
    SetBox(true);
    if (eng::SpriteRenderer* bit = target.get()) {
        if (plucked) bit->SetSprite(plucked);
        eng::Tween::FadeTo(*bit, 0, 0.5f);
        eng::Tween::MoveY(*bit->transform(), bit->transform()->position().y - 2, 0.5f);
    }
    // The bit was removed in OnUp, so an empty list here means none is left to pluck.
    if (!renders.empty()) {
        eng::Tween::MoveTo(*transform(), kRest, 0.2f);
        co_return;
    }
    LevelScript::Love();
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowCliper();
    gameObject()->SetActive(false);
}

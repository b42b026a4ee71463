/*
 * Tests the hammer's head against the remaining limbs on release, then either strikes the first
 * one in reach or sends the hammer home. The strike is a tween sequence whose callback swaps the
 * limb for its hand and shortens both lists; an empty limb list ends the hammer's work.
 */
#include "Level119New_HammerPhase3.h"

#include "Level119New_Motion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

namespace {
const eng::Vector3 kRest{0, -3.5f, 0};
const eng::Vector3 kStrikeOffset{1.8f, -0.32f, 0};
}  // namespace

void Level119New_HammerPhase3::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119New_HammerPhase3::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119New_HammerPhase3::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119New_HammerPhase3::OnUp);
}

void Level119New_HammerPhase3::OnDown() { LevelScript::PickSound(); }

void Level119New_HammerPhase3::OnDrag() { LevelScript::Follow(*transform()); }

void Level119New_HammerPhase3::OnUp() {
    LevelScript::PutSound();
    if (trfCenter)
        for (size_t i = 0; i < trfArms.size(); ++i)
            if (trfArms[i] && Within(*trfArms[i], *trfCenter, kReachX, kReachY)) {
                Strike(i);
                return;
            }
    GoHome(*transform(), kRest);
}

void Level119New_HammerPhase3::Strike(size_t index) {
    if (touch) touch->ActiveFalse();
    eng::Ref<eng::Transform> limb = trfArms[index];
    eng::Ref<eng::Transform> hand = index < trfHands.size() ? trfHands[index] : eng::Ref<eng::Transform>{};
    auto seq = eng::Sequence::Create();
    // The offset is added to the limb's local position, so hammer and limbs must share one parent
    // space: a limb at (1, 0) brings the hammer to (2.8, -0.32).
    seq.Append(eng::Tween::LocalMoveTo(*transform(), limb->localPosition() + kStrikeOffset, 0.2f))
        .Append(eng::Tween::LocalRotateTo(*transform(), {0, 0, -35}, 0.1f))
        .Append(eng::Tween::LocalRotateTo(*transform(), {0, 0, 20}, 0.1f))
        .AppendCallback([this, limb, hand] {
            LevelScript::Effect(clipHammer);
            Show(limb, false);
            Show(hand, true);
            // The limb is looked up again by identity instead of relying on the index from the
            // release, and both lists lose the same slot so that later limbs still match their
            // hands.
            for (size_t i = 0; i < trfArms.size(); ++i)
                if (trfArms[i].get() == limb.get()) {
                    trfArms.erase(trfArms.begin() + static_cast<long>(i));
                    if (i < trfHands.size()) trfHands.erase(trfHands.begin() + static_cast<long>(i));
                    break;
                }
            if (!trfArms.empty()) {
                GoHome(*transform(), kRest);
                eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
                if (touch) touch->ActiveTrue();
                return;
            }
            // The whole hammer stage counts as one move, and the touch stays off.
            CountMove();
            SlideOut(*transform());
        });
    seq.SetLink(*this);
}

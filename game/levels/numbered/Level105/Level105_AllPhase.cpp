/*
 * Moves the manicure level from one stage to the next: it slides tool screens in and out, soaks
 * the hand, tracks the nails still to place and plays the outro. The tools reach it through the
 * static Instance and call it once their own work is done. The soaking and the outro are chains of
 * tweens in which each step starts the next from its completion callback. References are tested
 * again inside those callbacks, because time has passed since the chain began.
 */
#include "game/levels/numbered/Level105/Level105_AllPhase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/levels/numbered/Level105/Level105_Nail.h"
#include "game/toolkit/LevelScript.h"

namespace {

// The soaking: where the hand lifts to, and where it rests in the bowl.
constexpr eng::Vector3 kHandUp{-4.13f, 12, 0};
constexpr eng::Vector3 kHandDown{-2.21f, 7.22f, 0};
constexpr float kPotUpY = 1.56f;
constexpr eng::Vector3 kCreamLidOpen{-2.9f, -1.19f, -0.02f};
constexpr eng::Vector3 kHandGone{-15.61f, 25.11f, 0};

}  // namespace

void Level105_AllPhase::SlideIn(const eng::Ref<eng::Transform>& t) { LevelScript::SlideX(t.get(), LevelScript::kSlideLeft.in); }

void Level105_AllPhase::SlideOut(const eng::Ref<eng::Transform>& t) {
    LevelScript::SlideX(t.get(), LevelScript::kSlideLeft.out);
}

void Level105_AllPhase::OnDestroy() {
    // Cleared only while it still points here, so a controller that has since claimed Instance in
    // its Awake keeps it.
    if (Instance.get() == this) Instance.Reset();
}

void Level105_AllPhase::ActionPot() {
    if (!trfPot || !trfHand) return;
    // Copied by value into the callbacks below, since ActionPot has returned long before they run.
    auto water = [this](float alpha) {
        if (renderPot) eng::Tween::ColorTo(*renderPot, {1, 1, 1, alpha}, 0.25f);
    };
    auto soaked = [this, water] {
        // Out of the water and back in once more, then the next tool.
        LevelScript::Love();
        water(0);
        eng::Tween::MoveTo(*trfHand, kHandUp, 0.5f).OnComplete([this] {
            if (!trfHand) return;
            eng::Tween::MoveTo(*trfHand, kHandDown, 0.5f);
            SlideOut(trfPot);
            SlideIn(trfKeo);
            // Soaked: the hint moves on to the pliers, the clippers and the file.
            if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
        }).SetLink(*this);
    };
    // Bowl up, hand up, water shown, hand down, each move taking 0.5 s; with the 1 s wait, soaked
    // runs 2.5 s after the start.
    eng::Tween::MoveY(*trfPot, kPotUpY, 0.5f).OnComplete([this, water, soaked] {
        if (!trfHand) return;
        eng::Tween::MoveTo(*trfHand, kHandUp, 0.5f).OnComplete([this, water, soaked] {
            if (!trfHand) return;
            water(1);
            eng::Tween::MoveTo(*trfHand, kHandDown, 0.5f).OnComplete([this, soaked] {
                eng::Tween::DelayedCall(1.0f, soaked).SetLink(*this);
            }).SetLink(*this);
        }).SetLink(*this);
    }).SetLink(*this);
}

void Level105_AllPhase::ShowBoxNail() {
    SlideIn(trfPhaseNail);
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}

void Level105_AllPhase::OpenCream() {
    LevelScript::PutSound();
    if (trfLidCream) eng::Tween::LocalMoveTo(*trfLidCream, kCreamLidOpen, 0.5f);
}

void Level105_AllPhase::CheckNail(Level105_Nail* nail) {
    // Matched by identity, so the nails may be placed in any order. With three to place, the first
    // two calls stop at the next line with 2 and 1 left, and the third brings the cream.
    std::erase_if(nails, [nail](const eng::Ref<Level105_Nail>& r) { return r.get() == nail; });
    if (!nails.empty()) return;
    LevelScript::Love();
    SlideOut(trfPhaseNail);
    SlideIn(trfCream);
}

void Level105_AllPhase::Outro() {
    SlideOut(trfCream);
    if (!trfHand) return;
    // Done waits for the hand's exit, so the level's task is reported only after the outro
    // background is on.
    eng::Tween::LocalMoveTo(*trfHand, kHandGone, 1.0f).OnComplete([this] {
        if (renderBGOutro) renderBGOutro->gameObject()->SetActive(true);
        Done();
    }).SetLink(*this);
}

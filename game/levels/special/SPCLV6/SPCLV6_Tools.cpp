/*
 * Turns presses, drags and releases into the steps of the lipstick task. A tool compares its local
 * position with fixed spots; a miss sends it home, and a hit switches its touch off. That
 * switched-off touch is the shared state: other tools wait for it, and the fill watch polls three
 * of them to hand the cup back for pouring. The last tool of a stage asks the controller for the
 * next screen, mostly from the end of a tween, so the player sees the step finish first.
 */
#include "game/levels/special/SPCLV6/SPCLV6_Tools.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV6/SPCLV6_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kStep = LevelScript::kStepTime;
constexpr int kDoneJingle = 8;

SPCLV6_AllPhase* Workshop() { return SPCLV6_AllPhase::Instance.get(); }

void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Enable(const eng::Ref<eng::SpriteRenderer>& r, bool on) {
    if (r) r->SetEnabled(on);
}
bool Enabled(const eng::Ref<eng::SpriteRenderer>& r) { return r && r->enabled(); }
void SetOrder(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
// A requirement counts as met when the other tool's touch is off, so whoever switches a touch off
// also unlocks what waits for it.
bool Open(const eng::Ref<TouchSpriteRenderer>& requirement) { return TouchList::IsOff(requirement); }
// 14.5 is an absolute local x, not a distance, so where the tool ends depends on the frame it
// hangs in.
eng::TweenHandle LeaveX(eng::Transform& t) { return eng::Tween::LocalMoveX(t, 14.5f, 1); }

}  // namespace

// A box test with its edges included; z is ignored. With at.x 1 and reach.x 0.5, x 1.5 is a hit
// and 1.6 is not.
bool SPCLV6_Spot::Holds(eng::Vector3 p) const {
    return std::fabs(p.x - at.x) <= reach.x && std::fabs(p.y - at.y) <= reach.y;
}

// ---- shared steps ----

void SPCLV6_Tool::Hold(std::optional<float> turn) {
    eng::Tween::ScaleTo(*transform(), 1, kStep);
    if (turn) eng::Tween::LocalRotateTo(*transform(), {0, 0, *turn}, kStep);
}

// Sends a tool home to posBegin. An absent scale or turn leaves that part as it is, so a tool that
// turned in Hold must pass its resting turn here.
void SPCLV6_Tool::Rest(std::optional<float> scale, std::optional<float> turn) {
    Order(0);
    eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
    if (scale) eng::Tween::ScaleTo(*transform(), *scale, kStep);
    if (turn) eng::Tween::LocalRotateTo(*transform(), {0, 0, *turn}, kStep);
}

// Switching the touch off both stops further dragging and opens the tools that require this one.
// The cup's touch is the one that is switched on again later.
void SPCLV6_Tool::Succeed() {
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
}


// ---- rod ----

void SPCLV6_Rod::OnDown() {
    LevelScript::PickSound();
    Order(2);
    SetOrder(renderCurrent, 2);
    Hold(0.0f);
}

void SPCLV6_Rod::OnDrag() {
    special::DragTool::OnDrag();
    // Picking happens during the drag, not on release. An enabled renderCurrent means a chip is
    // already carried, so passing over the bowl again takes no second one. The chip leaves trfHide
    // here, before it is dropped.
    if (!Open(touchRequirment) || Enabled(renderCurrent) || !At(kPick) || trfHide.empty()) return;
    Enable(renderCurrent, true);
    Show(trfHide.front(), false);
    trfHide.erase(trfHide.begin());
}

void SPCLV6_Rod::RestPose() {
    SetOrder(renderCurrent, 0);
    Rest(0.55f, 90.0f);
}

void SPCLV6_Rod::OnUp() {
    LevelScript::PutSound();
    if (!Open(touchRequirment)) {
        RestPose();
        LevelScript::Angry();
        return;
    }
    // Missing the pot does not unload the rod: the chip stays on it and can be dropped on the next
    // try.
    if (!At(kDrop) || !Enabled(renderCurrent) || trfAnim.empty()) {
        RestPose();
        return;
    }
    eng::Ref<eng::Transform> chip = trfAnim.front();
    trfAnim.erase(trfAnim.begin());
    Enable(renderCurrent, false);
    // The picked chip is already off the list, so an empty trfHide means this was the last. With
    // three chips, the first two drops find 2 and 1 left and send the rod home; the third finds
    // none and finishes the stage.
    if (!trfHide.empty()) {
        RestPose();
        Show(chip, true);
        if (chip) eng::Tween::LocalMoveY(*chip, kSettled, 0.5f);
        return;
    }
    Succeed();
    Out();
    Show(chip, true);
    if (!chip) return;
    // Stage 2 hangs on the end of this fall, so the last chip is seen settling before the screen
    // changes.
    eng::Tween::LocalMoveY(*chip, kSettled, 0.5f).OnComplete([] {
        if (auto* w = Workshop()) w->ShowPhase1_2();
    });
}

// ---- pads ----

void SPCLV6_Pad::OnDown() {
    Enable(render, true);
    HeldScratchTool::OnDown();
}

void SPCLV6_Pad::Refused() {
    Enable(render, false);
    GoHome();
    LevelScript::Angry();
}

void SPCLV6_Pad::Missed() {
    Enable(render, false);
    GoHome();
}

// Then receives the leaving move so each pad can choose when to go on: the first ignores it and
// frees the second pad at once, the second changes the phase when the move ends, one second later.
void SPCLV6_Pad::Finish() {
    LevelScript::Love();
    HideSurface();
    if (touch) touch->ActiveFalse();
    Then(LeaveX(*transform()));
}

void SPCLV6_Pad1::Then(eng::TweenHandle) {
    if (trfPad2) trfPad2->ActiveTrue();
}

void SPCLV6_Pad2::Then(eng::TweenHandle out) {
    out.OnComplete([] {
        if (auto* w = Workshop()) w->ShowPhase2();
    });
    Show(trfClean, true);
    LevelScript::Effect(kDoneJingle);
}

// ---- cup ----

void SPCLV6_Cup::OnDown() {
    LevelScript::PickSound();
    Order(1);
}

void SPCLV6_Cup::OnUp() {
    LevelScript::PutSound();
    if (!Open(touchRequirment)) {
        Order(0);
        eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
        LevelScript::Angry();
        return;
    }
    // The cup is released successfully twice. Here it is set down, and posBegin becomes the stand,
    // so a later miss returns it there and not to its first place. Its touch stays off until
    // OnAction.
    if (!Turn1 && At(kStand)) {
        Succeed();
        Order(0);
        posBegin = {kStand.at.x, kStand.at.y, 0};
        eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
        Turn1 = true;
        return;
    }
    if (Turn1 && At(kPour)) {
        Succeed();
        eng::Ref<SPCLV6_Cup> self(this);
        // The contents change when the half-second tilt ends. The cup leaves at 1.75 s, which
        // gives the pour 1.25 s on screen.
        eng::Tween::LocalRotateTo(*transform(), {0, 0, 75}, 0.5f).OnComplete([self] {
            if (!self) return;
            Show(self->trfLipstick2, false);
            Show(self->trfLipstick3, true);
            if (self->trfLipstick4) self->trfLipstick4->SetEnabled(true);
            LevelScript::Effect(self->clip);
        });
        eng::Tween::LocalMoveTo(*transform(), kPouring, kStep);
        eng::Tween::DelayedCall(1.75f, [self] {
            if (!self) return;
            self->Out();
            if (auto* w = Workshop()) w->ShowPhase3();
        }).SetLink(*this);
        return;
    }
    Order(0);
    eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
}

// Switches the touch back on, undoing Succeed from the first turn; without that the cup could not
// be picked up to pour.
void SPCLV6_Cup::OnAction() {
    Show(trfLipstick1, false);
    Show(trfLipstick2, true);
    if (touch) touch->ActiveTrue();
    eng::Ref<eng::Transform> gone = trf;
    eng::Tween::DelayedCall(1, [gone] { Show(gone, false); }).SetLink(*this);
}

// Polls, so touches switched off during a pause are noticed after it. done_ makes this happen
// once: otherwise each frame would switch the cup's touch on again, even while it pours.
void SPCLV6_FillWatch::Update() {
    if (done_ || !cup || LevelScript::Paused() || !cup->Turn1) return;
    if (!TouchList::AllOff(touchRequirments)) return;
    done_ = true;
    cup->OnAction();
}

// ---- final piece ----

void SPCLV6_Final::OnDown() {
    if (render1 && sprOff) render1->SetSprite(sprOff);
    LevelScript::PickSound();
    for (const auto& r : renders) Enable(r, true);
}

void SPCLV6_Final::OnUp() {
    LevelScript::PutSound();
    if (!At(kCase)) {
        if (render1 && sprOn) render1->SetSprite(sprOn);
        // The glow stays on until the lipstick is home. The callback holds its own copy of the
        // list and does not need this object.
        std::vector<eng::Ref<eng::SpriteRenderer>> held = renders;
        eng::Tween::LocalMoveTo(*transform(), posBegin, kStep).OnComplete([held] {
            for (const auto& r : held) Enable(r, false);
        });
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), kPlaced, kStep);
    if (!renders.empty()) Enable(renders.front(), false);
    Show(trf1, true);
    // The outro is started from the end of this rise, so without trf1 the level would not go on.
    if (!trf1) return;
    eng::Ref<SPCLV6_Final> self(this);
    eng::Tween::LocalMoveY(*trf1, 3, 0.5f).OnComplete([self] {
        if (!self) return;
        self->Out();
        if (auto* w = Workshop()) w->ShowOutro();
    });
}

// ---- side tools ----

void SPCLV6_LidCoconut::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &SPCLV6_LidCoconut::OnDown);
}

void SPCLV6_LidCoconut::OnDown() {
    LevelScript::PutSound();
    if (touch) touch->ActiveFalse();
    eng::Ref<SPCLV6_LidCoconut> self(this);
    // The touch is already off, so this half second and the one-second exit after it do not hold
    // up the rod.
    eng::Tween::LocalMoveY(*transform(), 0.5f, 0.5f).OnComplete([self] {
        if (self) LeaveX(*self->transform());
    });
}

void SPCLV6_CottonSwab::Start() {
    // Looks for the sprite only if none was given, and does so before the base starts.
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void SPCLV6_CottonSwab::OnDown() {
    SetOrder(render, 2);
    SetOrder(renderDirty, 2);
    HeldScratchTool::OnDown();
    eng::Tween::ScaleTo(*transform(), 1, kStep);
}

void SPCLV6_CottonSwab::OnDrag() {
    HeldScratchTool::OnDrag();
    // Read after the base has handled the drag, so the tip shows the current progress: 0.4 gives
    // an alpha of 0.4.
    col.a = progress;
    if (renderDirty) renderDirty->SetColor(col);
}

void SPCLV6_CottonSwab::Missed() {
    SetOrder(render, 0);
    SetOrder(renderDirty, 0);
    GoHome();
    eng::Tween::ScaleTo(*transform(), 0.6f, kStep);
}

void SPCLV6_CottonSwab::Finish() {
    LevelScript::Love();
    HideSurface();
    if (touch) touch->ActiveFalse();
    LeaveX(*transform());
}

void SPCLV6_Brush::OnDown() {
    LevelScript::PickSound();
    Order(2);
    Hold(0.0f);
}

void SPCLV6_Brush::OnUp() {
    LevelScript::PutSound();
    // Asked once, as two cases need it: a closed brush is refused angrily, while an open one that
    // misses the spot just goes home.
    const bool open = Open(touchRequirment);
    if (open && At(kSpot)) {
        Succeed();
        eng::Tween::LocalMoveTo(*transform(), {kSpot.at.x, kSpot.at.y, 0}, kStep);
        eng::Ref<SPCLV6_Brush> self(this);
        eng::Tween::DelayedCall(kStep, [self] {
            if (self) self->Scrub(0);
        }).SetLink(*this);
        return;
    }
    if (!open) LevelScript::Angry();
    Rest(0.55f, -140.0f);
}

// Runs itself again after each quarter-second stroke. Steps 0, 2 and 4 go down with the sound; 1,
// 3 and 5 change the foam and go back up; step 6 leaves. The scrub thus takes 1.5 s. Order -6
// keeps the brush behind the cup and the stand meanwhile. A missing foam yields an empty reference
// and is skipped.
void SPCLV6_Brush::Scrub(int step) {
    auto foam = [this](size_t i) { return i < trfFoam.size() ? trfFoam[i] : eng::Ref<eng::Transform>{}; };
    float to = kSpot.at.y;
    switch (step) {
        case 0: Order(-6); LevelScript::Effect(clip); to = kDown; break;
        case 1: Show(foam(0), true); Show(trfDirty, false); break;
        case 2: LevelScript::Effect(clip); to = kDown; break;
        case 3: Show(foam(1), true); Show(foam(0), false); break;
        case 4: LevelScript::Effect(clip); to = kDown; break;
        case 5:
            if (auto f = foam(2)) f->SetLocalPosition({0, 0.89f, 0});
            Show(foam(1), false);
            break;
        default:
            Order(2);
            Out();
            return;
    }
    eng::Ref<SPCLV6_Brush> self(this);
    eng::Tween::LocalMoveY(*transform(), to, 0.25f).OnComplete([self, step] {
        if (self) self->Scrub(step + 1);
    });
}

void SPCLV6_Soap::OnDown() {
    LevelScript::PickSound();
    Order(2);
    Hold(120.0f);
}

void SPCLV6_Soap::OnUp() {
    LevelScript::PutSound();
    const bool open = Open(touchRequirment);
    if (!open || !At(kSpot)) {
        if (!open) LevelScript::Angry();
        Rest(0.65f, 40.0f);
        return;
    }
    Succeed();
    eng::Tween::LocalMoveTo(*transform(), kUsed, kStep);
    eng::Ref<SPCLV6_Soap> self(this);
    eng::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        for (size_t i = 0; i < self->trfAnim.size(); ++i) {
            eng::Ref<eng::Transform> bubble = self->trfAnim[i];
            if (!bubble) continue;
            const float f = static_cast<float>(i);
            eng::AudioClipPtr clip = self->clip;
            // Bubbles 0, 1 and 2 grow in 0.25, 0.375 and 0.5 s, then rise in 0.5, 0.75 and 1 s, so
            // the last is done at 1.5 s. The soap leaves at 1.25 s; the callbacks hold the bubble
            // and the clip themselves and do not depend on it.
            eng::Tween::ScaleTo(*bubble, 1, 0.25f + 0.125f * f).OnComplete([bubble, clip, f] {
                LevelScript::Effect(clip);
                if (bubble) eng::Tween::LocalMoveY(*bubble, 1.82f, 0.5f + 0.25f * f);
            });
        }
        eng::Tween::DelayedCall(1.25f, [self] {
            if (self) self->Out();
        }).SetLink(*self);
    }).SetLink(*this);
}

void SPCLV6_Spoon::OnDown() {
    LevelScript::PickSound();
    Order(5);
    SetOrder(renderCurrent, 6);
}

// Fills on the way over the pick spot, once the requirement is met; a full spoon that misses its
// drop stays full.
void SPCLV6_Spoon::OnDrag() {
    special::DragTool::OnDrag();
    if (Open(touchRequirment) && !Enabled(renderCurrent) && At(kPick)) Enable(renderCurrent, true);
}

void SPCLV6_Spoon::OnUp() {
    LevelScript::PutSound();
    const bool open = Open(touchRequirment);
    if (open && At(kDrop) && Enabled(renderCurrent)) {
        Succeed();
        Out();
        Enable(renderCurrent, false);
        Show(trfAnim, true);
        if (trfAnim) eng::Tween::LocalMoveTo(*trfAnim, {0.59f, -0.53f, 0}, 0.5f);
        return;
    }
    Order(0);
    SetOrder(renderCurrent, 1);
    eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
    if (!open) LevelScript::Angry();
}

void SPCLV6_Tweezer::OnDown() {
    LevelScript::PickSound();
    Order(2);
    SetOrder(render2, 2);
    SetOrder(renderCurrent, 2);
    Hold();
}

void SPCLV6_Tweezer::OnDrag() {
    special::DragTool::OnDrag();
    // No requirement is asked here, unlike the rod, so a release never brings the angry reaction.
    if (Enabled(renderCurrent) || !At(kPick)) return;
    Enable(renderCurrent, true);
    Show(trfHide, false);
}

void SPCLV6_Tweezer::OnUp() {
    LevelScript::PutSound();
    if (At(kDrop) && Enabled(renderCurrent)) {
        Succeed();
        Out();
        Show(trfAnim, true);
        Enable(renderCurrent, false);
        if (trfAnim) eng::Tween::LocalMoveY(*trfAnim, -0.47f, 0.5f);
        return;
    }
    SetOrder(render2, 0);
    SetOrder(renderCurrent, 0);
    Rest(0.67f, std::nullopt);
}

void SPCLV6_Mold1::OnDown() {
    LevelScript::PickSound();
    Order(5);
}

void SPCLV6_Mold1::OnUp() {
    LevelScript::PutSound();
    if (!At(kSpot)) {
        Order(0);
        eng::Tween::LocalMoveTo(*transform(), posBegin, kStep);
        return;
    }
    if (touch) touch->ActiveFalse();
    // Below the cup's orders of 0 and 1, so the cup is drawn in front when it comes to pour.
    Order(-3);
    eng::Tween::LocalMoveTo(*transform(), {kSpot.at.x, kSpot.at.y, 0}, kStep);
}

void SPCLV6_Mold2::OnDown() {
    LevelScript::PickSound();
    Order(5);
}

// There is no spot to hit: any release sets the cap, so it cannot miss and has no way home.
void SPCLV6_Mold2::OnUp() {
    LevelScript::PutSound();
    if (touch) touch->ActiveFalse();
    Order(0);
    eng::Tween::LocalMoveTo(*transform(), kSet, kStep);
    Show(trf, true);
}

/*
 * Drives the makeover's tools: rubbing tools, things dropped on a target, cutters that act during
 * the drag, and cases that open. A finished tool switches its touch off, and that is what later
 * tools test through Open, so the order of play lives in those links. Shared bases handle press,
 * hit test and return, while the Ending and Placed hooks add what follows. Animated steps chain
 * through tween callbacks, and three of the tools call the controller to change screen or check
 * for the win.
 */
#include "game/levels/special/SPCLV10/LevelSP10_Tools.h"

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV10/LevelSP10_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kStep = LevelScript::kStepTime;
LevelSP10_AllPhase* Salon() { return LevelSP10_AllPhase::Instance.get(); }
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
// A requirement counts as met once its touch is off, which is why finished tools call ActiveFalse.
bool Open(const eng::Ref<TouchSpriteRenderer>& t) { return TouchList::IsOff(t); }
eng::Vector2 Xy(eng::Vector3 v) { return {v.x, v.y}; }
eng::TweenHandle OutX(eng::Transform& t) { return LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }

// The brush's dip into its colour: over the case turned upside down, down
// to `depth`, up again, then back to its rest turned upright.
constexpr eng::Vector3 kOverCase{2.64f, 0.43f, 0};
constexpr eng::Vector3 kBrushRest{4.57f, -2.58f, 0};
// `returning` runs as it starts back, `home` once it is upright again.
void Dip(eng::Transform& brush, float depth, std::function<void()> dipped, std::function<void()> returning,
         std::function<void()> home) {
    // Each stage starts from the previous one's completion and tests this Ref first, so the chain
    // stops if the brush is destroyed midway.
    eng::Ref<eng::Transform> b(&brush);
    eng::Tween::LocalMoveTo(brush, kOverCase, 0.5f);
    // The move and the turn both take 0.5 s, so the turn's completion stands for both.
    eng::Tween::LocalRotateTo(brush, {0, 0, 180}, 0.5f).OnComplete([b, depth, dipped, returning, home] {
        if (!b) return;
        eng::Tween::LocalMoveY(*b, depth, kStep).OnComplete([b, dipped, returning, home] {
            if (!b) return;
            dipped();
            eng::Tween::LocalMoveY(*b, kOverCase.y, kStep).OnComplete([b, returning, home] {
                if (!b) return;
                returning();
                eng::Tween::LocalMoveTo(*b, kBrushRest, 0.5f);
                // `home` is handed over without a test of the brush, so callers have to guard what
                // they capture.
                eng::Tween::LocalRotateTo(*b, {0, 0, 0}, 0.5f).OnComplete(home);
            });
        });
    });
}

}  // namespace

// ---- scratch tools ----

void LevelSP10_Scratch::Start() {
    // A renderer assigned beforehand is kept; the lookup only fills an empty one.
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void LevelSP10_Scratch::OnDown() {
    if (render) render->SetSortingOrder(2);
    HeldScratchTool::OnDown();
}

void LevelSP10_Scratch::Refused() {
    GoHome();
    if (render) render->SetSortingOrder(0);
    LevelScript::Angry();
}

// The common ending for rubbing tools: the surface is completed and the touch goes off before
// Ending, the hook that decides what comes next. By default the tool slides away.
void LevelSP10_Scratch::Finish() {
    LevelScript::Love();
    if (rubsheet) rubsheet->ClearInstantly();
    if (touch) touch->ActiveFalse();
    Ending();
}

void LevelSP10_Scratch::Ending() { OutX(*transform()); }

// Both touches have to be off; one alone still refuses the press.
bool LevelSP10_Blush::MayPress() const { return Open(touchRequirmentR) && Open(touchRequirmentL); }

// Adds the case to the base tool's own conditions, so the chalk is refused until the case's touch
// is off.
bool LevelSP10_Chalk1::MayPress() const { return HeldScratchTool::MayPress() && Open(touchBox); }

void LevelSP10_Chalk1::Ending() {
    eng::Ref<LevelSP10_Chalk1> self(this);
    // The brush goes from y 0.43 down to -1.32, and the colours are swapped at the lowest point.
    // Once it is upright at rest, the second chalk's renderer and collider are switched on and
    // this object hides, so one takes over from the other in place.
    Dip(*transform(), -1.32f,
        [self] {
            if (!self) return;
            Show(self->trfColor, true);
            Show(self->trfColor3, false);
        },
        [] {},
        [self] {
            if (!self) return;
            if (self->renderChalk2) {
                self->renderChalk2->SetEnabled(true);
                if (auto* box = self->renderChalk2->gameObject()->GetComponent<eng::BoxCollider2D>())
                    box->SetEnabled(true);
            }
            Show(self->trfColor2, true);
            self->gameObject()->SetActive(false);
        });
}

// Replaces the shared Finish because the surface is hidden here instead of cleared at once.
void LevelSP10_Cotton::Finish() {
    LevelScript::Love();
    HideSurface();
    if (touch) touch->ActiveFalse();
    Ending();
}

void LevelSP10_Cotton::Ending() {
    OutX(*transform());
    if (trfTray) OutX(*trfTray);
}

// No slide of its own: the change to phase 2 is the whole ending.
void LevelSP10_Lipstick::Ending() {
    if (auto* salon = Salon()) salon->ShowPhase2();
}

// ---- plain tools ----

void LevelSP10_Tool::OnDown() {
    Order(2);
    LevelScript::PickSound();
}

// Two tests in order: an unmet requirement angers and sends it back wherever it was dropped, while
// a plain miss goes back quietly. Only a hit switches the touch off and reaches Placed.
void LevelSP10_OnHead::OnUp() {
    LevelScript::PutSound();
    if (!Open(touchRequirment)) {
        Order(0);
        LevelScript::Angry();
        Back();
        return;
    }
    // World positions are compared, so the tool and the target need not share a parent.
    if (!trfMelon || !LevelScript::ToleranceHit(Xy(transform()->position()), Xy(trfMelon->position()), kReach)) {
        Order(0);
        Back();
        return;
    }
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
    Placed();
}

// The worn band is a separate object; showing it and hiding the tool makes the swap.
void LevelSP10_HeadBand::Placed() {
    Show(trf, true);
    gameObject()->SetActive(false);
}

// The cover steps aside, the mask rises from the jar, then grows to full size on the face while
// the cover leaves, stays 1 s and fades. With a step of 0.2 s that is 0.2 + 0.3 + 0.5 + 1 + 0.5 =
// 2.5 s before the next screen is asked for.
void LevelSP10_MaskCover::Placed() {
    eng::Ref<LevelSP10_MaskCover> self(this);
    eng::Tween::LocalMoveTo(*transform(), {3.09f, 1.28f, 0}, kStep).OnComplete([self] {
        if (!self || !self->renderMask) return;
        eng::Transform& mask = *self->renderMask->transform();
        // Position and scale are set before activation, so the mask first appears small at its
        // starting point.
        mask.SetLocalPosition({3.02f, -2.26f, 0});
        mask.SetLocalScale({0.44f, 0.44f, 0.44f});
        mask.gameObject()->SetActive(true);
        eng::Tween::LocalMoveTo(mask, {2.84f, 0.45f, 0}, 0.3f).OnComplete([self] {
            if (!self || !self->renderMask) return;
            eng::Transform& m = *self->renderMask->transform();
            eng::Tween::LocalMoveTo(m, {0, -0.22f, 0}, 0.5f);
            self->Out();
            // From here the chain needs only the mask's renderer, so it no longer depends on the
            // cover.
            eng::Ref<eng::SpriteRenderer> r = self->renderMask;
            eng::Tween::ScaleTo(m, 1, 0.5f).OnComplete([r] {
                eng::Tween::DelayedCall(1, [r] {
                    if (!r) return;
                    eng::Tween::ColorTo(*r, ColorsGame::colClear, 0.5f).OnComplete([] {
                        if (auto* salon = Salon()) salon->ShowPhase1_2();
                    });
                });
            });
        });
    });
}

void LevelSP10_Foundation::OnUp() {
    LevelScript::PutSound();
    Order(0);
    // Measured from trfCenter, not from the tool's own position, so the working point has to be on
    // the target.
    const bool hit = trfTarget && trfCenter &&
                     LevelScript::ToleranceHit(Xy(trfCenter->position()), Xy(trfTarget->transform()->position()),
                                               LevelSP10_OnHead::kReach);
    if (!hit) {
        Back();
        return;
    }
    eng::Tween::ColorTo(*trfTarget, eng::Color(1, 1, 1, 1), 0.5f);
    LevelScript::Effect(clip);
    LevelScript::Love();
    Out();
    if (touch) touch->ActiveFalse();
}

void LevelSP10_Piece::Start() {
    LevelSP10_Tool::Start();
    // Pieces lie at their own scale and grow to 1 when held; a miss returns to this value. Only x
    // is kept, as ScaleTo takes one number.
    rest_ = transform()->localScale().x;
}

void LevelSP10_Piece::OnDown() {
    LevelSP10_Tool::OnDown();
    eng::Tween::ScaleTo(*transform(), 1, kStep);
}

void LevelSP10_Piece::OnUp() {
    LevelScript::PutSound();
    const bool refused = !Open(touchRequirment);
    // trfTarget is tested before Hits because the Hits overrides use it without a check of their
    // own.
    if (!refused && trfTarget && Hits()) {
        LevelScript::Love();
        Show(trfTarget, true);
        // Has to precede Placed: CheckEnd looks at whether the last piece's touch is off, so
        // reporting first would miss the win.
        if (touch) touch->ActiveFalse();
        gameObject()->SetActive(false);
        Placed();
        return;
    }
    Order(0);
    if (refused) LevelScript::Angry();
    eng::Tween::ScaleTo(*transform(), rest_, kStep);
    Back();
}

bool LevelSP10_Eyelash::Hits() const {
    // The reach is wider across than up: off by 0.6 in x and 0.4 in y hits, the other way round
    // misses.
    return LevelScript::ToleranceHit(Xy(transform()->position()), Xy(trfTarget->position()), {0.64f, 0.5f});
}

bool LevelSP10_Lens::Hits() const {
    return LevelScript::ToleranceHit(Xy(transform()->position()), Xy(trfTarget->position()), {0.64f, 0.5f});
}

void LevelSP10_DragDropPhase3::Start() {
    LevelSP10_Piece::Start();
    scaleBegin = transform()->localScale();
    rest_ = scaleBegin.x;
}

bool LevelSP10_DragDropPhase3::Hits() const {
    // The reach is worked out with the piece's touch instead of fixed numbers.
    return LevelScript::HalfBoxHit(Xy(transform()->position()), Xy(trfTarget->position()), touch.get());
}

void LevelSP10_DragDropPhase3::Placed() {
    if (auto* salon = Salon()) salon->CheckEnd();
}

// ---- cutters ----

void LevelSP10_Cutter::Looks(bool held) {
    Show(trfOn, held);
    Show(trfOff, !held);
}

void LevelSP10_Cutter::OnDown() {
    LevelScript::PickSound();
    Looks(true);
}

void LevelSP10_Cutter::OnUp() { Looks(false); }

// Cuts during the drag, not on release, as soon as the centre comes within 0.5 of the stalk on
// each axis.
void LevelSP10_Scissors::OnDrag() {
    LevelSP10_Tool::OnDrag();
    if (!trfPetiole || !trfCenter) return;
    if (!LevelScript::ToleranceHit(Xy(trfCenter->position()), Xy(trfPetiole->position()), {0.5f, 0.5f})) return;
    LevelScript::Effect(clip);
    OutX(*trfPetiole);
    // Emptying the Ref makes later drag steps leave early, so the cut happens once; cut_ remembers
    // it for the release.
    trfPetiole.Reset();
    cut_ = true;
}

void LevelSP10_Scissors::OnUp() {
    LevelSP10_Cutter::OnUp();
    eng::TweenHandle back = Back();
    if (!cut_) return;
    LevelScript::Love();
    // Off at once, so it cannot be picked up on its way back; the other scissors are shown and
    // made touchable only when it arrives.
    if (touch) touch->ActiveFalse();
    eng::Ref<LevelSP10_Scissors> self(this);
    back.OnComplete([self] {
        if (!self) return;
        Show(self->trfScissors, true);
        if (self->touchScissors) self->touchScissors->ActiveTrue();
        self->gameObject()->SetActive(false);
    });
}

void LevelSP10_Scissors2::OnDown() {
    LevelSP10_Cutter::OnDown();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -90}, kStep);
}

void LevelSP10_Scissors2::OnDrag() {
    LevelSP10_Tool::OnDrag();
    // Until the requirement is met, dragging over the mask does nothing; the release then shows
    // the anger.
    if (!Open(touchRequirment) || !trfMask || !trfCenter) return;
    if (!LevelScript::ToleranceHit(Xy(trfCenter->position()), Xy(trfMask->position()), kReach)) return;
    // Moved under the salon first, so the slide's local x is measured from there and not from the
    // mask's old parent.
    if (auto* salon = Salon()) trfMask->SetParent(salon->transform(), true);
    LevelScript::Effect(clip);
    OutX(*trfMask);
    trfMask.Reset();
    cut_ = true;
}

void LevelSP10_Scissors2::OnUp() {
    LevelSP10_Cutter::OnUp();
    // After a cut the tool leaves for good; otherwise the quarter turn made on the press is undone
    // and it goes back.
    if (cut_) {
        Out();
        LevelScript::Love();
        if (touch) touch->ActiveFalse();
        return;
    }
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, kStep);
    Back();
    if (!Open(touchRequirment)) LevelScript::Angry();
}

// ---- openers ----

void LevelSP10_ChalkCase::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &LevelSP10_ChalkCase::OnDown);
}

// Opens once, as its touch goes off first. The brush's collider is off while it dips, so it cannot
// be grabbed, and comes on again as it starts back. Without a brush the case still changes its
// look.
void LevelSP10_ChalkCase::OnDown() {
    if (touch) touch->ActiveFalse();
    if (boxBrush) boxBrush->SetEnabled(false);
    if (trf1) trf1->SetEnabled(false);
    if (trf2) trf2->SetEnabled(true);
    if (!boxBrush) return;
    // The callbacks copy these two Refs instead of holding the case, so the dip does not depend on
    // it.
    eng::Ref<eng::BoxCollider2D> box = boxBrush;
    eng::Ref<eng::Transform> color = trfColor;
    Dip(*boxBrush->transform(), -0.54f, [color] { Show(color, true); },
        [box] {
            if (box) box->SetEnabled(true);
        },
        [] {});
}

// Opens on release wherever it lies: there is no hit test, and touchActive is switched on as the
// case leaves.
void LevelSP10_LensCase::OnUp() {
    LevelScript::PutSound();
    if (touchActive) touchActive->ActiveTrue();
    Out();
}

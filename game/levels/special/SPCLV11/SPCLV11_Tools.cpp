/*
 * Drag tools hook their own handlers to the touch events in Start, while scratch tools let
 * HeldScratchTool run the drag and fill in hooks such as Finish and Refused. Among the drag tools,
 * the clip and scissors pick up or cut during the drag and the others test their position on
 * release. Where a tool works through a list of pieces, the list shrinks as it goes and an empty
 * one means the tool is done. A finished tool turns its touch off and leaves; duct, towel, clip
 * and brush also ask the phase controller for what comes next.
 */
#include "game/levels/special/SPCLV11/SPCLV11_Tools.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ColorsGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV11/SPCLV11_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr int kHeld = 2;

SPCLV11_AllPhase* Phases() { return SPCLV11_AllPhase::Instance.get(); }
eng::Vector2 World(const eng::Transform& t) {
    const eng::Vector3 p = t.position();
    return {p.x, p.y};
}
void SetOrder(eng::SpriteRenderer* render, int order) {
    if (render) render->SetSortingOrder(order);
}
// A missing touch counts as off, so a clip with no requirement set is not locked.
bool On(const TouchSpriteRenderer* touch) { return touch && touch->enabled(); }

}  // namespace

// ---- the plain drag tools ----

void SPCLV11_DragTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Home is wherever the tool stands, in local space, when Start runs, so it must be in its
    // resting place by then.
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV11_DragTool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV11_DragTool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV11_DragTool::OnUp);
}

void SPCLV11_DragTool::OnDrag() { LevelScript::Follow(*transform()); }
// The leading :: reaches the free helper above, which this member's name would otherwise hide.
void SPCLV11_DragTool::SetOrder(int order) { ::SetOrder(render.get(), order); }
void SPCLV11_DragTool::GoHome() { LevelScript::Return(*transform(), posBegin); }

// ---- duct ----

bool SPCLV11_Duct::CheckRequirment() const { return LevelScript::MayAct(touchRequirments); }

void SPCLV11_Duct::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
}

void SPCLV11_Duct::OnUp() {
    // The way home is a tween, so the hit test further down still reads the place of release.
    GoHome();
    SetOrder(0);
    if (!CheckRequirment()) {
        LevelScript::Angry();
        return;
    }
    const auto hair = LevelScript::FirstWithin(trfHairs, World(*transform()), {.half = kReach},
                                               [](const eng::Ref<eng::Transform>& t) { return World(*t); });
    if (hair != trfHairs.end()) {
        // The index is taken before the erase and both lists lose the same entry, which keeps them
        // parallel. With hairs A, B, C and marks a, b, c, pulling B gives i = 1, shows b and
        // leaves A, C beside a, c.
        const size_t i = static_cast<size_t>(hair - trfHairs.begin());
        SPCLV11_AllPhase::Leave(**hair);
        trfHairs.erase(hair);
        if (i < trfDucts.size()) {
            if (trfDucts[i]) trfDucts[i]->gameObject()->SetActive(true);
            trfDucts.erase(trfDucts.begin() + static_cast<std::ptrdiff_t>(i));
        }
        LevelScript::Effect(clip);
    }
    if (!trfHairs.empty()) return;
    if (touch) touch->ActiveFalse();
    SPCLV11_AllPhase::Leave(*transform());
    if (SPCLV11_AllPhase* phases = Phases()) phases->ShowPhase1_2();
    LevelScript::Love();
}

// ---- soap and foam ----

SPCLV11_Apply::SPCLV11_Apply(eng::Vector3 first, eng::Vector3 second, ScratchSteps::Brush brush)
    : HeldScratchTool(Painting(kApplied, kArmDelay).Brushed(brush)), first_(first), second_(second) {}

void SPCLV11_Apply::Arm() {
    // The spot is picked when arming rather than in the constructor, because IsPhase2 is still
    // false while the object is being built. It has to be set before the base arms.
    choices.armAt = IsPhase2 ? second_ : first_;
    HeldScratchTool::Arm();
}

void SPCLV11_Apply::OnDown() {
    ::SetOrder(render.get(), kHeld);
    HeldScratchTool::OnDown();
}

void SPCLV11_Apply::OnUp() {
    ::SetOrder(render.get(), 0);
    HeldScratchTool::OnUp();
}

void SPCLV11_Apply::Refused() {
    LevelScript::Angry();
    GoHome();
}

void SPCLV11_Apply::Finish() {
    LevelScript::Love();
    // The towel wipes the same sheet that was just painted, so the sheet gets the wiping brush and
    // is armed again in Erase mode.
    ScratchSteps::SetBrush(rubsheet.get(), kWipeBrush);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Mode::Erase, false);
    if (touch) touch->ActiveFalse();
    SPCLV11_AllPhase::Leave(*transform());
}

void SPCLV11_Soap1::OnDown() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -90}, LevelScript::kStepTime);
    SPCLV11_Apply::OnDown();
}

void SPCLV11_Soap1::OnUp() {
    // The turn back happens on any release, so the soap is also upright when it leaves finished.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
    SPCLV11_Apply::OnUp();
}

void SPCLV11_Foam1::Finish() {
    // The dirt goes while the foam is on; otherwise it would show again once the towel wipes the
    // foam off.
    if (trfDirty) trfDirty->gameObject()->SetActive(false);
    SPCLV11_Apply::Finish();
}

// ---- towel ----

void SPCLV11_Towel1::Start() {
    HeldScratchTool::Start();
    // The second sheet is held off from the start and reacts only while Effect switches it on.
    if (rubsheet2) rubsheet2->IsAction = false;
}

void SPCLV11_Towel1::OnDown() {
    ::SetOrder(render.get(), kHeld);
    HeldScratchTool::OnDown();
}

void SPCLV11_Towel1::OnUp() {
    ::SetOrder(render.get(), 0);
    HeldScratchTool::OnUp();
}

void SPCLV11_Towel1::Effect(bool on) {
    if (rubsheet2) rubsheet2->IsAction = on;
}

void SPCLV11_Towel1::Refused() {
    LevelScript::Angry();
    GoHome();
}

void SPCLV11_Towel1::Finish() {
    LevelScript::Love();
    // Finishing at 95 % can leave scraps on the measured sheet and an unknown amount on the
    // second, so both layers are hidden outright.
    HideSurface();
    ScratchSteps::HideLayer(rubsheet2.get());
    if (touch) touch->ActiveFalse();
    SPCLV11_AllPhase::Leave(*transform());
    if (SPCLV11_AllPhase* phases = Phases()) {
        // One class serves both towels: the flag decides whether stage 5 or stage 3 follows.
        if (IsPhase2)
            phases->ShowPhase1_5();
        else
            phases->ShowPhase1_3();
    }
}

// ---- clip ----

bool SPCLV11_Clip::Locked() const { return On(touchRequirment.get()); }

void SPCLV11_Clip::SetHalves(int first, int second) {
    if (renders.size() > 0) ::SetOrder(renders[0].get(), first);
    if (renders.size() > 1) ::SetOrder(renders[1].get(), second);
}

void SPCLV11_Clip::OnDown() {
    LevelScript::PickSound();
    // A held piece is drawn at order 2, so halves at 1 and 3 make the clip close around it.
    SetHalves(1, 3);
}

void SPCLV11_Clip::OnDrag() {
    SPCLV11_DragTool::OnDrag();
    // While trfChild is set no further piece is taken, so the clip carries one at a time.
    if (Locked() || trfChild || !trfCenter) return;
    const auto piece = LevelScript::FirstWithin(renderGolds, World(*trfCenter), {.half = {kReach, kReach}},
                                                [](const eng::Ref<eng::SpriteRenderer>& r) {
                                                    return World(*r->transform());
                                                });
    if (piece == renderGolds.end()) return;
    ::SetOrder(piece->get(), kHeld);
    // The piece's transform is stored before the erase invalidates the iterator. Parenting to the
    // tip makes it follow the clip, and local (0, 0, 0) then means the tip itself.
    trfChild = (*piece)->transform();
    renderGolds.erase(piece);
    trfChild->SetParent(trfCenter.get());
    eng::Tween::LocalMoveTo(*trfChild, {0, 0, 0}, LevelScript::kStepTime);
}

void SPCLV11_Clip::OnUp() {
    SetHalves(0, 0);
    LevelScript::PutSound();
    if (Locked()) {
        GoHome();
        LevelScript::Angry();
        return;
    }
    // A piece leaves the list when picked up, not when released. With three pieces, the first two
    // carrying releases find 2 and 1 left and throw the piece away; the third finds none and
    // finishes with the piece still held. Resetting trfChild frees the tip for the next pick.
    if (!renderGolds.empty()) {
        if (trfChild) SPCLV11_AllPhase::Leave(*trfChild);
        trfChild.Reset();
        GoHome();
        return;
    }
    LevelScript::Love();
    SPCLV11_AllPhase::Leave(*transform());
    if (touch) touch->ActiveFalse();
    if (SPCLV11_AllPhase* phases = Phases()) phases->ShowPhase1_4();
}

// ---- hook ----

void SPCLV11_Hook::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
}

void SPCLV11_Hook::OnUp() {
    GoHome();
    SetOrder(0);
    const eng::Vector3 at = transform()->localPosition();
    // Around the head at (0.18, 2.22) this accepts local x from about -2.32 to 2.68 and y from
    // 0.22 to 4.22.
    if (!LevelScript::ToleranceHit({at.x, at.y}, kHead, kReach)) return;
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
    // The hook's own moves override the way home.
    eng::Tween::LocalMoveTo(*transform(), {-0.89f, 0.93f, 0}, 0.25f);
    // The callbacks run after this method has returned, so they hold a Ref and test it again at
    // each step in case the hook is gone. The chain hangs on the turn, which lasts as long as the
    // move beside it.
    eng::Ref<SPCLV11_Hook> self(this);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -195}, 0.25f).OnComplete([self] {
        if (!self) return;
        if (self->trfComb) self->trfComb->SetEnabled(true);
        eng::Tween::LocalMoveTo(*self->transform(), {-0.34f, 2.43f, 0}, 0.5f).OnComplete([self] {
            if (!self) return;
            SPCLV11_AllPhase::Leave(*self->transform());
            if (self->trfComb) SPCLV11_AllPhase::Leave(*self->trfComb->transform());
        });
    });
}

// ---- scissors ----

void SPCLV11_Scissors::OnDown() {
    LevelScript::PickSound();
    if (trfOn) trfOn->gameObject()->SetActive(true);
    if (trfOff) trfOff->gameObject()->SetActive(false);
}

void SPCLV11_Scissors::OnDrag() {
    SPCLV11_DragTool::OnDrag();
    if (!trfCenter) return;
    const auto hair = LevelScript::FirstWithin(trfHairs, World(*trfCenter), {.half = {kReach, kReach}},
                                               [](const eng::Ref<eng::Transform>& t) { return World(*t); });
    if (hair == trfHairs.end()) return;
    // The reference is to the transform, not to the list entry, so it outlives the erase. Erasing
    // at once keeps the falling hair from being cut again by the next drag event.
    eng::Transform& cut = **hair;
    trfHairs.erase(hair);
    eng::Tween::LocalMoveY(cut, cut.localPosition().y - 2, 0.5f);
    if (auto* sprite = cut.GetComponent<eng::SpriteRenderer>()) eng::Tween::ColorTo(*sprite, ColorsGame::colClear, 0.5f);
    LevelScript::Effect(clip);
}

void SPCLV11_Scissors::OnUp() {
    if (trfOn) trfOn->gameObject()->SetActive(false);
    if (trfOff) trfOff->gameObject()->SetActive(true);
    GoHome();
    // Cutting happens during the drag, so even after the last hair falls the scissors stay in hand
    // until this release finishes them.
    if (!trfHairs.empty()) return;
    if (touch) touch->ActiveFalse();
    SPCLV11_AllPhase::Leave(*transform());
    LevelScript::Love();
}

// ---- brush ----

void SPCLV11_Brush::OnDown() {
    ::SetOrder(render.get(), kHeld);
    HeldScratchTool::OnDown();
}

void SPCLV11_Brush::OnUp() {
    ::SetOrder(render.get(), 0);
    HeldScratchTool::OnUp();
}

void SPCLV11_Brush::Finish() {
    LevelScript::Love();
    // The sheet is completed at once, since the brush finishes at 95 %.
    if (rubsheet) rubsheet->FillInstantly();
    if (touch) touch->ActiveFalse();
    SPCLV11_AllPhase::Leave(*transform());
    if (SPCLV11_AllPhase* phases = Phases()) phases->ShowPhase2();
}

// ---- phase 2 items ----

void SPCLV11_DragDropPhase2::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
}

void SPCLV11_DragDropPhase2::OnUp() {
    LevelScript::PutSound();
    SPCLV11_AllPhase* phases = Phases();
    eng::Vector3 slot;
    // A true result has already taken the slot off the list, so the item must settle there.
    // Without a controller the drop counts as a miss, and slot is read only after a hit.
    if (!phases || !phases->CheckTouchPhase2(*transform(), slot)) {
        SetOrder(0);
        GoHome();
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), slot, LevelScript::kStepTime);
    SetOrder(-1);
    if (touch) touch->ActiveFalse();
    phases->CheckEndPhase2(touch.get());
}

/*
 * Turns touches on the spa's tools into work on the pet and reports finished work to the
 * controller, which brings in the next tool. Plain drag tools subscribe to their touch in Start
 * and decide at release whether they hit, go back to rest or leave. Bath tools build on the held
 * scratch tool: Finish prepares the card for its next user before asking the controller for that
 * user. The dropper, swab and scissors keep their own record of what is left and report only once
 * it is complete.
 */
#include "game/levels/numbered/Level163/Level163_Tools.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level163/Level163_AllPhase.h"
#include "game/toolkit/LevelScript.h"

using namespace ScratchSteps;

namespace {

constexpr LevelScript::SlideMove kLeave{.to = 14.5f, .hideAtEnd = true};
constexpr int kHeldOrder = 2;

// Looked up at each use and may be null, so callers test it before reporting.
Level163_AllPhase* Spa() { return Level163_AllPhase::Instance.get(); }

void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

// ---- plain drag tools ----

void Level163_DragTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    // The handlers call virtual methods, so a derived tool changes its behaviour by overriding
    // them and needs no subscription of its own.
    touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { OnDrag(); });
    touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
}

void Level163_DragTool::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeldOrder);
}

void Level163_DragTool::OnDrag() { LevelScript::Follow(*transform()); }

void Level163_DragTool::SetOrder(int order) {
    if (render) render->SetSortingOrder(order);
}

eng::TweenHandle Level163_DragTool::Leave() {
    return LevelScript::SlideX(transform(), {.to = 14.5f});
}

void Level163_DragDropPhase1::OnUp() {
    LevelScript::PutSound();
    Leave();
    // The touch identifies this item in the controller's list, which decides whether it was the
    // last one.
    if (auto* spa = Spa()) spa->EndPhase1(touch.get());
}

void Level163_Cucumber::Start() {
    Level163_DragTool::Start();
    // Read once before any drag, as this is where a missed slice returns to.
    posBegin = transform()->localPosition();
}

void Level163_Cucumber::OnUp() {
    LevelScript::PutSound();
    Level163_AllPhase* spa = Spa();
    // The check needs the world position because the places are compared in world space, while the
    // way back uses the local one. On a hit the controller has already shown the slice at its
    // place, so the dragged one can vanish at once.
    if (spa && spa->CheckCucumbers(transform()->position())) {
        gameObject()->SetActive(false);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
}

void Level163_Cucumber2::OnUp() {
    LevelScript::PutSound();
    Leave();
    if (auto* spa = Spa()) spa->ShowShower2(touch.get());
}

// ---- bath tools ----

void Level163_Tool::Start() {
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void Level163_Tool::Effect(bool on) {
    if (render) render->SetSortingOrder(on ? 2 : 0);
    if (Rubsheet* second = Second()) second->IsAction = on;
    Held(on);
}

// The touch goes off first so the tool can't be picked up while it leaves. Handover comes before
// Next so the shared card has its new mode and brush by the time the following tool is called in.
void Level163_Tool::Finish() {
    if (touch) touch->ActiveFalse();
    Handover();
    Next();
    LevelScript::SlideX(transform(), kLeave);
    HideLayer(Second());
}

// A null brush keeps the one the card already has, for a following tool that works with the same
// brush.
void Level163_Tool::LeaveToWipe(const Brush* brush) {
    if (brush) SetBrush(rubsheet.get(), *brush);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
}

void Level163_ShowerGel::Handover() {
    // The massage wipes the gel from its own tip; the brush stays.
    if (rubsheet) rubsheet->offset = kMassage.tip;
    LeaveToWipe(nullptr);
}
void Level163_ShowerGel::Next() {
    if (auto* spa = Spa()) spa->ShowMassage();
}

void Level163_Massage::Held(bool on) {
    if (render && sprOnOff.size() > 1) render->SetSprite(sprOnOff[on ? 0 : 1]);
}
void Level163_Massage::Handover() { LeaveToWipe(&kShower); }
void Level163_Massage::Next() {
    if (auto* spa = Spa()) spa->ShowShower();
}

void Level163_Shower::Held(bool on) { Show(trfWater, on); }
void Level163_Shower::Handover() { LeaveToWipe(&kTowel); }
void Level163_Shower::Next() {
    if (auto* spa = Spa()) spa->ShowTowel();
}

void Level163_Towel::Handover() {
    // The second shower is built with Paints(), which gives no place or brush, so its brush and
    // mode are set here, two masks ahead of its use.
    SetBrush(rubsheet.get(), kShower);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}
void Level163_Towel::Next() {
    if (auto* spa = Spa()) spa->ShowCucumbers();
}

// Both masks use kClay, so the brush that painted this card also suits the second mask that wipes
// it.
void Level163_ClayMask1::Handover() { LeaveToWipe(nullptr); }
void Level163_ClayMask1::Next() {
    if (auto* spa = Spa()) spa->ShowClayMask2();
}

void Level163_ClayMask2::OnDrag() {
    HeldScratchTool::OnDrag();
    // A painting tool's progress falls towards its 0.05 mark, so the clay on the brush grows more
    // opaque: progress 0.4 gives alpha 0.6.
    col.a = 1 - progress;
    if (renderBrush) renderBrush->SetColor(col);
}
void Level163_ClayMask2::Handover() { LeaveToWipe(&kShower); }
void Level163_ClayMask2::Next() {
    if (auto* spa = Spa()) spa->ShowCucumber2();
}

void Level163_Shower2::Held(bool on) { Show(trfWater, on); }
void Level163_Shower2::Handover() {
    // The fur stays wet, whole, for the dry machine.
    if (rubsheet) rubsheet->ClearInstantly();
}
void Level163_Shower2::Next() {
    if (auto* spa = Spa()) spa->ShowPhase3();
}

// ---- the dropper ----

void Level163_EarDrop::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->localPosition();
    const auto it = LevelScript::FirstWithin(posEnds, {at.x, at.y}, {.half = kReach},
                                             [](const eng::Vector3& p) { return p; });
    if (it == posEnds.end() || trfWaters.empty()) {
        SetOrder(0);
        eng::Tween::LocalMoveTo(*transform(), kRest, LevelScript::kStepTime);
        return;
    }
    // The two lists run in parallel, place i belonging to drop i. The index is taken before the
    // erase ends the iterator, and both lists lose the same entry so the rest stay paired.
    const size_t i = static_cast<size_t>(it - posEnds.begin());
    if (touch) touch->ActiveFalse();
    eng::Ref<eng::Transform> drop = i < trfWaters.size() ? trfWaters[i] : eng::Ref<eng::Transform>{};
    posEnds.erase(it);
    if (i < trfWaters.size()) trfWaters.erase(trfWaters.begin() + static_cast<long>(i));
    if (!drop) return;
    // Worked out in world space, unlike the local release test: a drop at y 0.5 calls the dropper
    // to y 1.82.
    const eng::Vector3 above = drop->position() + eng::Vector3{0, kAbove, 0};
    eng::Ref<Level163_EarDrop> self(this);
    eng::Tween::MoveTo(*transform(), above, LevelScript::kStepTime).OnComplete([self, drop] {
        if (!self || !drop) return;
        LevelScript::Effect(self->clip);
        drop->gameObject()->SetActive(true);
        eng::Tween::ScaleTo(*drop, 1, 0.1f);
        eng::Tween::MoveY(*drop, drop->position().y - 1, LevelScript::kStepTime).OnComplete([self, drop] {
            if (self) {
                // This drop left the list at release, so an empty list here means it was the last
                // one.
                if (!self->trfWaters.empty()) {
                    if (self->touch) self->touch->ActiveTrue();
                    eng::Tween::LocalMoveTo(*self->transform(), kRest, LevelScript::kStepTime);
                    self->SetOrder(0);
                } else {
                    self->Leave();
                    if (auto* spa = Spa()) spa->ShowCotton();
                }
            }
            if (drop) drop->gameObject()->SetActive(false);
        });
    });
}

// ---- the cotton swab ----

void Level163_Cotton::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeldOrder);
    if (render2) render2->SetSortingOrder(kHeldOrder);
}

void Level163_Cotton::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->localPosition();
    const eng::Vector2 p{at.x, at.y};
    // An ear already done is skipped, so a release there sends the swab back to rest. For example,
    // local (1.5, 1) is 0.5 and 0.13 away from the right ear and counts as a hit.
    if (!IsRight && LevelScript::ToleranceHit(p, kEar, kReach)) {
        IsRight = true;
        Clean(1);
    } else if (!IsLeft && LevelScript::ToleranceHit(p, {-kEar.x, kEar.y}, kReach)) {
        IsLeft = true;
        Clean(-1);
    } else {
        SetOrder(0);
        if (render2) render2->SetSortingOrder(0);
        eng::Tween::LocalMoveTo(*transform(), kRest, LevelScript::kStepTime);
    }
}

// The sign mirrors one path for both ears: 1 goes to (2.74, 3.2) turned by 145 degrees, -1 to
// (-2.74, 3.2) turned by -145.
void Level163_Cotton::Clean(float s) {
    SetOrder(-1);
    if (render2) render2->SetSortingOrder(-1);
    if (touch) touch->ActiveFalse();
    eng::Transform& t = *transform();
    const eng::Vector3 out{2.74f * s, 3.2f, 0};
    eng::Tween::LocalMoveTo(t, out, kStep);
    eng::Ref<Level163_Cotton> self(this);
    // Turn and move start together and last equally long, so the next step hangs on the turn
    // alone.
    eng::Tween::LocalRotateTo(t, {0, 0, 145 * s}, kStep).OnComplete([self, s, out] {
        if (!self) return;
        eng::Tween::LocalMoveTo(*self->transform(), {2.3f * s, 2.72f, 0}, kStep).OnComplete([self, out] {
            if (!self) return;
            if (self->render2) self->render2->SetColor(eng::Color(1, 1, 1, 1));
            eng::Tween::LocalMoveTo(*self->transform(), out, kStep).OnComplete([self] {
                if (!self) return;
                // The flag for this ear was set before the moves began, so the second ear finds
                // both set. The touch then stays off; after the first ear it comes back on for the
                // other.
                if (self->IsRight && self->IsLeft) {
                    self->Leave();
                    if (auto* spa = Spa()) spa->ShowScissors();
                    return;
                }
                eng::Tween::LocalRotateTo(*self->transform(), {0, 0, 0}, kStep);
                eng::Tween::LocalMoveTo(*self->transform(), kRest, kStep);
                if (self->touch) self->touch->ActiveTrue();
                self->SetOrder(0);
                if (self->render2) self->render2->SetSortingOrder(0);
            });
        });
    });
}

// ---- the scissors ----

void Level163_Scissors::OnDown() {
    LevelScript::PickSound();
    Show(trfOn, true);
    Show(trfOff, false);
}

void Level163_Scissors::OnDrag() {
    Level163_DragTool::OnDrag();
    if (!trfCenter) return;
    const eng::Vector3 c = trfCenter->position();
    // At most one tuft is cut per drag event, so two within reach need two events. An empty entry
    // reads as 1e9 and is out of reach.
    const auto it = LevelScript::FirstWithin(trfHairs, {c.x, c.y}, {.half = {kReach, kReach}},
                                             [](const eng::Ref<eng::Transform>& h) {
                                                 return h ? h->position() : eng::Vector3{1e9f, 1e9f, 0};
                                             });
    if (it == trfHairs.end()) return;
    eng::Ref<eng::Transform> tuft = *it;
    // Removed at the cut, not after the fall, so a falling tuft can't be cut again. The handle was
    // copied first because the tweens still need it.
    trfHairs.erase(it);
    eng::Tween::LocalMoveY(*tuft, tuft->localPosition().y - 2, 0.5f);
    if (auto* sprite = tuft->gameObject()->GetComponent<eng::SpriteRenderer>())
        eng::Tween::ColorTo(*sprite, ColorsGame::colClear, 0.5f);
    LevelScript::Effect(clip);
}

void Level163_Scissors::OnUp() {
    Show(trfOn, false);
    Show(trfOff, true);
    // The level is decided at release, not at the last cut. kRest here is the scissors' own (0,
    // 0.5), which hides the (0, -5) of the base class.
    if (!trfHairs.empty()) {
        eng::Tween::LocalMoveTo(*transform(), kRest, LevelScript::kStepTime);
        return;
    }
    // Switched off so that another release can't report the win again.
    if (touch) touch->ActiveFalse();
    Leave();
    if (auto* spa = Spa()) spa->Win();
}

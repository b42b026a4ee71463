/*
 * Turns touches into the level's work: scratch tools wipe or paint cards, clutter flies off,
 * pieces snap to their spots and the vacuum collects crumbs. A finished tool switches its own
 * touch off, and that is also the signal for the next one, whose requirements look at that touch.
 * Where a step of the level depends on it, the tool then reports to the phase controller, which
 * reads the tools' state at once. For this reason each tool must update its own state before it
 * reports.
 */
#include "SPCLevel6_Tools.h"

#include <cmath>

#include "SPCLevel6_AllPhase.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
// Can be null when no controller is alive, so callers test it before they report.
SPCLevel6_AllPhase* Phases() { return SPCLevel6_AllPhase::Instance.get(); }
void Pick() {
    if (SoundManager::Instance) SoundManager::Instance->PickObject();
}
void Put() {
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
}
void Love() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}
void Angry() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
}
void Order(const eng::Ref<eng::SpriteRenderer>& render, int order) {
    if (render) render->SetSortingOrder(order);
}
}  // namespace

// ---- the scratch tools ----

void SPCLevel6_Scratch::OnDown() {
    Order(render, kHeldOrder);
    Pick();
    HeldScratchTool::OnDown();
}

// The base call comes last, so that Held() and Passed() are read before it handles the release.
void SPCLevel6_Scratch::OnUp() {
    Order(render, 0);
    // Every release goes home, finished or not (a miss goes home by itself).
    if (Held() && Passed()) GoHome();
    HeldScratchTool::OnUp();
}

void SPCLevel6_FoamPhase1::Finish() {
    // The card goes on to the towel, whole and to be wiped.
    if (Rubsheet* sheet = rubsheet.get()) {
        // The sheet was painted with the foam's brush, so it gets the wiping brush before it is
        // armed again. The towel later checks for this Erase mode.
        ScratchSteps::SetBrush(sheet, {kWipeBrush, {0, 0, 0}});
        ScratchSteps::Arm(sheet, eraseProgress.get(), Mode::Erase, false);
    }
    // The towel holds a reference to this touch and goes by the foam being done.
    if (touch) touch->ActiveFalse();
    TouchList::SetActive(trfDirty, false);
}

// The base class looks after the mouse card only. The monitor's sheet is kept idle here, and its
// meter is followed by a second subscription whose token is needed to end it.
void SPCLevel6_TowelPhase1::Start() {
    SPCLevel6_Scratch::Start();
    if (rubsheetMonitor) rubsheetMonitor->IsAction = false;
    if (eraseProgressMoritor)
        monitorToken_ = eraseProgressMoritor->OnProgress.Subscribe(*this, [this](float v) { progressMonitor = v; });
}

void SPCLevel6_TowelPhase1::OnDestroy() {
    if (monitorToken_ && eraseProgressMoritor) eraseProgressMoritor->OnProgress.Unsubscribe(monitorToken_);
    SPCLevel6_Scratch::OnDestroy();
}

// The monitor can be wiped only while the towel is held and the foam is done. Before that the
// sheet belongs to the foam, and the towel must not switch it on or off.
void SPCLevel6_TowelPhase1::OnDown() {
    SPCLevel6_Scratch::OnDown();
    if (rubsheetMonitor && FoamDone()) rubsheetMonitor->IsAction = true;
}

void SPCLevel6_TowelPhase1::OnUp() {
    if (rubsheetMonitor && FoamDone()) rubsheetMonitor->IsAction = false;
    SPCLevel6_Scratch::OnUp();
}

void SPCLevel6_TowelPhase1::Finish() {
    // The mouse alone is not enough: the monitor too, once the foam has
    // handed it over to be wiped.
    const bool monitorWiped = progressMonitor >= choices.threshold && rubsheetMonitor &&
                              rubsheetMonitor->Mode() == Mode::Erase;
    if (!monitorWiped) return;
    TouchList::SetActive(trfClean, true);
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(SPCLevel6_AllPhase::kDoneJingle);
    if (touch) touch->ActiveFalse();
    if (SPCLevel6_AllPhase* phases = Phases()) phases->EndPhase1();
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}

// The rest place is set before the first card is taken, so that an early release already has its
// home.
void SPCLevel6_TowelPhase2_1::Start() {
    SPCLevel6_Scratch::Start();
    CountDirty = 0;
    IsPhase2_1 = false;
    beginPos = kFirstRest;
    choices.rest = beginPos;
    OnSetUp();
}

// Takes the next card off the queue and returns false when there is none, which leaves the towel
// without a card. Sheet and meter are taken from the front of both lists together to stay a pair.
bool SPCLevel6_TowelPhase2_1::OnSetUp() {
    if (rubsheets.empty() || eraseProgresses.empty()) {
        Work(nullptr, nullptr);
        return false;
    }
    Rubsheet* sheet = rubsheets.front().get();
    Meter* meter = eraseProgresses.front().get();
    rubsheets.erase(rubsheets.begin());
    eraseProgresses.erase(eraseProgresses.begin());
    Work(sheet, meter);
    // Starts again from zero, or the finished card's progress would count for the new one.
    progress = 0;
    // The card is armed a second later, and only if it is still the current one.
    eng::Tween::DelayedCall(1, [self = eng::Ref<SPCLevel6_TowelPhase2_1>(this), card = eng::Ref<Rubsheet>(sheet)] {
        if (self && card && self->rubsheet.get() == card.get())
            ScratchSteps::Arm(card.get(), self->eraseProgress.get(), Mode::Erase, false);
    }).SetLink(*this);
    return true;
}

// The lock is tested in all three handlers, so a press, a drag or a release on a locked towel has
// no effect at all.
void SPCLevel6_TowelPhase2_1::OnDown() {
    if (!Locked()) SPCLevel6_Scratch::OnDown();
}
void SPCLevel6_TowelPhase2_1::OnDrag() {
    if (!Locked()) SPCLevel6_Scratch::OnDrag();
}
void SPCLevel6_TowelPhase2_1::OnUp() {
    if (!Locked()) SPCLevel6_Scratch::OnUp();
}

// Changes only where later releases go; the controller moves the towel itself.
void SPCLevel6_TowelPhase2_1::SetBeginPos() {
    beginPos = kLaterRest;
    choices.rest = beginPos;
}

// The old card is completed and measured first, because OnSetUp puts the next one in its place.
// With the three cards of this level the count goes 0 to 1 and frees the clutter, 1 to 2 and asks
// for the end of the first view, then stays at 2 while the panel ends its view.
void SPCLevel6_TowelPhase2_1::Finish() {
    if (Rubsheet* sheet = rubsheet.get()) {
        sheet->FillInstantly();
        ScratchSteps::Measure(eraseProgress.get());
    }
    if (touch) touch->ActiveFalse();
    StopListening();
    // After the last card the towel has nothing left to wipe: it stays off.
    if (OnSetUp())
        eng::Tween::DelayedCall(1, [t = eng::Ref<TouchSpriteRenderer>(touch.get())] {
            if (t) t->ActiveTrue();
        }).SetLink(*this);
    SPCLevel6_AllPhase* phases = Phases();
    if (CountDirty == 0) {
        CountDirty = 1;
        if (phases) phases->ActivePhase2_1();
    } else if (CountDirty == 1) {
        // Set before the call, because the controller checks for exactly 2.
        CountDirty = 2;
        if (phases) phases->CheckPhase2_1_1();
    } else if (phases) {
        phases->ShowPhase2_1_2();
    }
}

void SPCLevel6_BroomPhase2_1::Finish() {
    if (rubsheet) rubsheet->FillInstantly();
    // Must come before the report: the controller takes an active broom for one still at work.
    gameObject()->SetActive(false);
    if (SPCLevel6_AllPhase* phases = Phases()) phases->CheckPhase2_1_1();
}

void SPCLevel6_WipePhase3::Finish() {
    Love();
    // This is what lets the next tool in the chain start.
    if (touch) touch->ActiveFalse();
    HideSurface();
}

// Puts a tool used out of turn back in its place and order.
void SPCLevel6_SlimePhase3::Refused() {
    Order(render, 0);
    GoHome();
    Angry();
}

// ---- the clutter ----

void SPCLevel6_DragDropPhase2_1::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel6_DragDropPhase2_1::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLevel6_DragDropPhase2_1::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel6_DragDropPhase2_1::OnUp);
}

void SPCLevel6_DragDropPhase2_1::OnDown() { Pick(); }

void SPCLevel6_DragDropPhase2_1::OnDrag() {
    if (TouchList::AllOff(touchRequirments)) DragFollow::TowardPointer(*transform());
}

// Any release throws the thing off, wherever it is let go. The touch goes off first, so it cannot
// be caught in flight, and the report waits until it has flown out.
void SPCLevel6_DragDropPhase2_1::OnUp() {
    Put();
    if (!TouchList::AllOff(touchRequirments)) {
        Angry();
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveX(*transform(), kFlyX, kFlySeconds).OnComplete([self = eng::Ref<SPCLevel6_DragDropPhase2_1>(this)] {
        if (self)
            if (SPCLevel6_AllPhase* phases = Phases()) phases->OnEndDragDropPhase2_1(self->touch.get());
    });
}

// ---- the pieces ----

void SPCLevel6_Piece::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    // The place it was built at is where a miss sends it back.
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel6_Piece::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLevel6_Piece::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel6_Piece::OnUp);
}

void SPCLevel6_Piece::OnDown() {
    Pick();
    Order(render, 2);
    Pressed();
}

void SPCLevel6_Piece::OnDrag() { DragFollow::TowardPointer(*transform()); }

void SPCLevel6_Piece::OnUp() {
    Put();
    // Tested where it then slides: both in the parent's space.
    const eng::Vector3 at = transform()->localPosition();
    // A box around the spot, edges included; both distances must be within reach.
    const bool hit = std::fabs(at.x - posDrop.x) <= kReach.x && std::fabs(at.y - posDrop.y) <= kReach.y;
    if (Ready() && hit) {
        Love();
        eng::Tween::LocalMoveTo(*transform(), posDrop, LevelScript::kStepTime);
        Order(render, LayerDrop);
        // Off before the report, which needs only the pointer to find the piece in its list. The
        // report does not wait for the slide, so the next container may start to move while the
        // piece settles.
        if (touch) touch->ActiveFalse();
        Report();
        return;
    }
    Missing();
    Angry();
    Order(render, 0);
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
}

void SPCLevel6_DragDropPhase2_2::Report() {
    if (SPCLevel6_AllPhase* phases = Phases()) phases->CheckEndPhase2_2_1(touch.get());
}

void SPCLevel6_DragDropPhase2_3::Start() {
    SPCLevel6_Piece::Start();
    // Only the height is kept: a missed cable returns to the middle, here (0, -3.6).
    posBegin = {0, posBegin.y, 0};
}
// Laid flat in the hand to fit its spot, and stood up again by Missing when it is not placed.
void SPCLevel6_DragDropPhase2_3::Pressed() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
}
void SPCLevel6_DragDropPhase2_3::Missing() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 90}, LevelScript::kStepTime);
}
void SPCLevel6_DragDropPhase2_3::Report() {
    if (SPCLevel6_AllPhase* phases = Phases()) phases->CheckEndPhase2_2_2(touch.get());
}

void SPCLevel6_DragDropPhase3::Report() {
    if (SPCLevel6_AllPhase* phases = Phases()) phases->CheckEndPhase3(touch.get());
}

// ---- the vacuum ----

void SPCLevel6_VacuumPhase3::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel6_VacuumPhase3::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLevel6_VacuumPhase3::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel6_VacuumPhase3::OnUp);
}

// Out of turn it is still raised and can be dragged, but makes no sound and shows no suction.
void SPCLevel6_VacuumPhase3::OnDown() {
    Order(render, 2);
    if (!TouchList::AllOff(touchRequirments)) return;
    Pick();
    LevelScript::PlayLoop(source.get(), true);
    TouchList::SetActive(trfWild, true);
}

// The vacuum follows the finger even out of turn; only the picking up waits for the requirements.
// The nozzle sits 1.0 above its middle, so at (0, -0.8) in the phase it points at the middle crumb
// at y 0.2.
void SPCLevel6_VacuumPhase3::OnDrag() {
    DragFollow::TowardPointer(*transform());
    if (!TouchList::AllOff(touchRequirments) || !trfCenter) return;
    const eng::Vector3 nozzle = trfCenter->position();
    for (auto it = trfDirtys.begin(); it != trfDirtys.end(); ++it) {
        eng::Transform* dirt = it->get();
        if (!dirt) continue;
        const eng::Vector3 p = dirt->position();
        if (std::fabs(p.x - nozzle.x) > kNozzle.x || std::fabs(p.y - nozzle.y) > kNozzle.y) continue;
        // Taken off the list at once and hidden 0.2 s later, so a release in between already
        // counts it. Erasing spoils the iterator, so the loop must end here.
        trfDirtys.erase(it);
        eng::Tween::DelayedCall(0.2f, [go = eng::Ref<eng::GameObject>(dirt->gameObject())] {
            if (go) go->SetActive(false);
        }).SetLink(*this);
        return;  // one per drag event
    }
}

void SPCLevel6_VacuumPhase3::OnUp() {
    eng::Tween::LocalMoveTo(*transform(), kRest, LevelScript::kStepTime);
    Order(render, 0);
    // Out of turn nothing was started on the press, so there is no sound or suction to stop.
    if (!TouchList::AllOff(touchRequirments)) {
        Angry();
        return;
    }
    LevelScript::PlayLoop(source.get(), false);
    TouchList::SetActive(trfWild, false);
    // Crumbs are left, so the vacuum stays usable for another go. Its touch goes off only when the
    // list is empty, and the keyboard waits for that.
    if (!trfDirtys.empty()) return;
    Love();
    if (touch) touch->ActiveFalse();
}

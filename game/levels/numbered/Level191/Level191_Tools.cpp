/*
 * Turns touches on the pieces into movement, sorting order and reports to the controller, which is
 * reached through its Instance. Doors swap their pictures and report; trash and sorted things are
 * tested against a rectangle when let go. The spray and the towel work on a surface lent by the
 * controller and report once the last meter value passes their limit. The level's step is decided
 * by the controller, and without one the reports are skipped.
 */
#include "Level191_Tools.h"

#include <cmath>

#include "Level191_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
Level191_AllPhase* Control() { return Level191_AllPhase::Instance.get(); }
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
template <class T>
void Own(T* c) {
    // A reference set beforehand is kept; only an empty one is looked up on the same object.
    if (!c->touch) c->touch = c->template GetComponent<TouchSpriteRenderer>();
    if (!c->render) c->render = c->template GetComponent<eng::SpriteRenderer>();
}
}  // namespace

void Level191_Door::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
}

void Level191_Cabinet_Close::OnDown() {
    LevelScript::PickSound();
    // The pictures are swapped before the report because BothOpen reads which closed doors are
    // active; reported first, the last door would still count as shut.
    gameObject()->SetActive(false);
    if (trfOpen) trfOpen->gameObject()->SetActive(true);
    if (Control()) Control()->OnActionOpenDoor();
}

void Level191_Cabinet_Open::OnDown() {
    LevelScript::PickSound();
    gameObject()->SetActive(false);
    if (trfClose) trfClose->gameObject()->SetActive(true);
    if (Control()) Control()->OnActionCloseDoor();
}

void Level191_Rac::Start() {
    Own(this);
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        LevelScript::PickSound();
        // Stops a flight back to posBegin, which would otherwise pull the piece out of the hand.
        eng::Tween::KillTarget(transform());
        Order(render, kHeldOrder);
    });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &Level191_Rac::OnUp);
}

void Level191_Rac::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->position();
    // The edges count as hits: with the bin at y -5.368 and a reach of 0.791, y may run from
    // -6.159 to -4.577.
    if (std::fabs(at.x - kBin.x) <= kBinReach.x && std::fabs(at.y - kBin.y) <= kBinReach.y) {
        if (touch) touch->ActiveFalse();
        eng::Tween::MoveTo(*transform(), posEnd, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
            Order(render, kBinnedOrder);
            // Reported on landing, so the trash does not slide away while the last piece is still
            // in flight.
            if (Control()) Control()->RemoveRac(this);
        });
        return;
    }
    eng::Tween::MoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Order(render, 0);
    });
}

void Level191_OrderItem::Start() {
    Own(this);
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level191_OrderItem::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level191_OrderItem::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level191_OrderItem::OnUp);
}

void Level191_OrderItem::OnDown() {
    LevelScript::PickSound();
    // Must come before the rotation below, which has the same target and would be killed too.
    eng::Tween::KillTarget(transform());
    Order(render, kHeldOrder);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}

void Level191_OrderItem::OnDrag() { LevelScript::FollowAim(*transform(), {0, kHeldAbove}); }

void Level191_OrderItem::OnUp() {
    LevelScript::PutSound();
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    // The thing's own position is tested, not the finger's. With the default size of 0.5, a slot
    // at x 2 takes 1.5 to 2.5.
    if (std::fabs(posCheck.x - at.x) <= sizeCheck.x && std::fabs(posCheck.y - at.y) <= sizeCheck.y) {
        if (touch) touch->ActiveFalse();
        // Has to run before the move: on the fourth screen it may replace posEnd with a group
        // slot, which MoveTo then reads.
        Report();
        eng::Tween::MoveTo(t, posEnd, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
            Order(render, RestOrder());
        });
        return;
    }
    // Loose things go back to the same order, which leaves the z set below to settle which lies in
    // front.
    Order(render, 0);
    t.SetPosition({at.x, at.y, Control() ? Control()->NextLooseZ() : at.z});
    eng::Tween::LocalRotateTo(t, {0, 0, rotBegin}, LevelScript::kStepTime).SetLink(*this);
}

template <int N>
void Level191_Order<N>::Report() {
    Level191_AllPhase* c = Control();
    if (!c) return;
    // Each Remove function takes its own item type, so the other branches must be dropped at
    // compile time; a plain if would not build.
    if constexpr (N == 1) c->RemoveOrder1(this);
    if constexpr (N == 2) c->RemoveOrder2(this);
    if constexpr (N == 3) c->RemoveOrder3(this);
    if constexpr (N == 4) {
        c->RemoveOrder4(this);
        if (IsGroup) posEnd = c->GetPosEndOrder4(IDGroup);
    }
    if constexpr (N == 5) c->RemoveOrder5(this);
}

// The template's Report is defined in this file, so a further screen number needs its own line
// here to link.
template class Level191_Order<1>;
template class Level191_Order<2>;
template class Level191_Order<3>;
template class Level191_Order<4>;
template class Level191_Order<5>;

void Level191_ScratchTool::Start() {
    Own(this);
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level191_ScratchTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
        touch->eventOnMouseUp.Subscribe(*this, &Level191_ScratchTool::OnUp);
    }
    // Kept as a local position, so home moves along with the parent.
    posBegin = transform()->localPosition();
}

void Level191_ScratchTool::SetData(Rubsheet* sheet, Meter* meter) {
    rubsheet = sheet;
    eraseProgress = meter;
    // Starts at the failing end (spray 1, towel 0), so a release before the meter reports does not
    // pass.
    progress = StartProgress();
    Listen(meter);
}

void Level191_ScratchTool::Listen(Meter* meter) {
    // The old meter is left first, or its later values would overwrite the progress of the new
    // surface.
    if (token_ && listened_) listened_->OnProgress.Unsubscribe(token_);
    token_ = 0;
    listened_ = meter;
    if (meter) token_ = meter->OnProgress.Subscribe(*this, [this](float v) { progress = v; });
}

void Level191_ScratchTool::OnDown() {
    Order(render, kHeldOrder);
    if (!rubsheet) return;
    rubsheet->IsAction = true;
    LevelScript::PlayLoop(source.get(), true);
}

void Level191_ScratchTool::OnUp() {
    if (!rubsheet) {
        LevelScript::Angry();
        GoHome(true);
        return;
    }
    rubsheet->IsAction = false;
    LevelScript::PlayLoop(source.get(), false);
    const bool passed = Passed();
    if (passed) {
        LevelScript::Love();
        Completed();
        // Comes after Completed, so a surface that Completed gave to this same tool would be lost;
        // the spray's goes to the towel instead.
        SetData(nullptr, nullptr);
    } else {
        Order(render, 0);
    }
    GoHome(false);
}

void Level191_ScratchTool::GoHome(bool restOrder) {
    auto tween = eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this);
    if (restOrder) tween.OnComplete([this] { Order(render, 0); });
}

void Level191_Spray::Completed() {
    if (Control()) Control()->OnActionDoneSpray();
}

void Level191_Towel::Completed() {
    if (Control()) Control()->OnActionDoneTowel();
}

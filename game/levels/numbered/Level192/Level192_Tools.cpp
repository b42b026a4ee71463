/*
 * Turns touches into play on the desk. Trash and things share one pick-up, and each supplies its
 * own drop: trash vanishes over the bin or glides back, a thing settles in its slot or stays
 * loose. Successful drops report to the controller. A touch that has been switched off doubles as
 * the mark of a placed thing, and finishing the vacuum is what gets the things' touches switched
 * on.
 */
#include "Level192_Tools.h"

#include <algorithm>
#include <cmath>

#include "Level192_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
// Compares x and y only, with box as half extents and edges included. For the bin at (0, -6.5)
// with reach (1.38, 1.18), a drop counts from x -1.38 to 1.38 and y -7.68 to -5.32.
bool Within(eng::Vector3 a, eng::Vector3 b, eng::Vector2 box) {
    return std::fabs(a.x - b.x) <= box.x && std::fabs(a.y - b.y) <= box.y;
}
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
}  // namespace

void Level192_Piece::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level192_Piece::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
        touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
    }
    // Kept in local space because the trash's return uses LocalMoveTo.
    posBegin = transform()->localPosition();
}

void Level192_Piece::OnDown() {
    LevelScript::PickSound();
    // A piece caught while still gliding back or tilting must drop that tween, or it would pull
    // against the finger.
    eng::Tween::KillTarget(transform());
    Order(render, kHeldOrder);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}

void Level192_Rac::OnUp() {
    LevelScript::PutSound();
    if (Within(transform()->position(), {kBin.x, kBin.y, 0}, kBinReach)) {
        if (Level192_AllPhase::Instance) Level192_AllPhase::Instance->RemoveRac(this);
        gameObject()->SetActive(false);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Order(render, kRestOrder);
    });
}

void Level192_Sort::Start() {
    Level192_Piece::Start();
    // Nothing can be touched before the desk is vacuumed.
    if (touch) touch->ActiveFalse();
}

void Level192_Sort::OnUp() {
    LevelScript::PutSound();
    // The other thing's touch goes off once it is placed, so a touch still enabled means it is not
    // in its slot yet.
    if (requirment && requirment->enabled()) {
        StayLoose();
        LevelScript::Angry();
        return;
    }
    if (!Within(transform()->position(), posCheck, {sizeCheck.x, sizeCheck.y})) {
        StayLoose();
        return;
    }
    if (touch) touch->ActiveFalse();
    // Reported at the drop, not on arrival, so the final brightening can start while the last
    // thing still slides home.
    if (Level192_AllPhase::Instance) Level192_AllPhase::Instance->SortDone(this);
    eng::Tween::MoveTo(*transform(), posEnd, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Order(render, layerDone);
        if (trfActiveDone) trfActiveDone->gameObject()->SetActive(true);
    });
}

void Level192_Sort::StayLoose() {
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    const float z = Level192_AllPhase::Instance ? Level192_AllPhase::Instance->NextLooseZ() : at.z;
    t.SetPosition({at.x, at.y, z});
    // Loose things share order 0, which leaves the z from NextLooseZ to rank them.
    Order(render, 0);
    eng::Tween::LocalRotateTo(t, {0, 0, rotBegin}, LevelScript::kStepTime).SetLink(*this);
}

void Level192_Vacuum::OnDown() {
    if (render) render->SetSortingOrder(kHeldOrder);
    HeldScratchTool::OnDown();
}

void Level192_Vacuum::Arm() {
    if (rubsheet && rubsheet->transform()->parent()) rubsheet->transform()->parent()->SetPosition(kDustAt);
    ScratchSteps::SetBrush(rubsheet.get(), kNozzle);
    HeldScratchTool::Arm();
}

void Level192_Vacuum::Missed() {
    if (render) render->SetSortingOrder(kRestOrder);
    eng::Tween::MoveTo(*transform(), kRest, LevelScript::kStepTime).SetLink(*this);
}

void Level192_Vacuum::Finish() {
    eng::Tween::MoveX(*transform(), Level192_AllPhase::kAway, Level192_AllPhase::kMoveTime).SetLink(*this);
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
    HideSurface();
    if (Level192_AllPhase::Instance) Level192_AllPhase::Instance->ActiveAllSort();
}

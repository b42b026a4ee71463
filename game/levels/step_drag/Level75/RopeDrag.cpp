/*
 * Drives the lace from two sides: the drag item moves the tip and reports its release, while
 * LateUpdate times the tip over the eyelets, edits the list of lace points and redraws the line. A
 * release leads to OnReset, which either ends the puzzle for good or starts the Unthread routine.
 * isActive shuts threading off while that routine runs. Each change to points is followed by
 * Recount, which keeps one line position per point plus one for the tip.
 */
#include "game/levels/step_drag/Level75/RopeDrag.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/step_drag/Level75/Rope.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kShoeGoneY = -17.8f;  // world y the laced shoe moves down to
constexpr float kShoeInY = 0.18f;     // world y the next shoe comes up to
constexpr float kShoeMove = 1.0f;

// Depth is left out, so nearness is judged by x and y alone.
float Distance2D(eng::Vector3 a, eng::Vector3 b) {
    return eng::Vector2{a.x - b.x, a.y - b.y}.magnitude();
}

void Vibrate() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayVibration(0.5f);
}

}  // namespace

// ---- ItemRopeShose ----

bool ItemRopeShose::loadTimne() {
    time += eng::Time::deltaTime();
    // Once set, the flag holds until fallTimne clears it together with the clock, so each action
    // costs a full new dwell.
    if (time > kDwell) isActive = true;
    return isActive;
}

void ItemRopeShose::fallTimne() {
    time = 0;
    isActive = false;
}

// ---- RopeDrag ----

void RopeDrag::Start() {
    if (pointStart) startPoint = pointStart->transform()->position();
    if (!lineRender) lineRender = GetComponent<eng::LineRenderer>();
    if (lineRender) ShapeCord(*lineRender);
    Recount();
    for (size_t i = 0; i < itemRopeShoses.size(); ++i)
        if (itemRopeShoses[i]) itemRopeShoses[i]->Init(static_cast<int>(i));
    // With four eyelets the second list is numbered 3, 2, 1, 0, so the eyelet at its end gets 0,
    // like the one at the front of the first list.
    const int last = static_cast<int>(itemRopeShoses_1.size()) - 1;
    for (size_t i = 0; i < itemRopeShoses_1.size(); ++i)
        if (itemRopeShoses_1[i]) itemRopeShoses_1[i]->Init(last - static_cast<int>(i));
}

void RopeDrag::Recount() {
    if (lineRender) lineRender->SetPositionCount(static_cast<int>(points.size()) + 1);
}

void RopeDrag::LateUpdate() {
    if (!pointStart || points.empty() || !points[0]) return;
    if (isActive && !laced_ && !LevelScript::Paused()) {
        // With only the fixed end in place either order may still begin, so both lists are tried;
        // afterwards points[1] tells which one was chosen.
        if (points.size() == 1) {
            Thread(itemRopeShoses);
            Thread(itemRopeShoses_1);
        } else if (!itemRopeShoses.empty() && points[1] == itemRopeShoses[0]) {
            Thread(itemRopeShoses);
        } else {
            Thread(itemRopeShoses_1);
        }
    }
    eng::Transform* tip = pointStart->transform();
    const eng::Vector3 p = tip->position();
    tip->SetPosition({p.x, p.y, points[0]->transform()->position().z});
    const eng::Vector3 last = points.back() ? points.back()->transform()->position() : p;
    if (node) node->transform()->SetForward({p.x - last.x, p.y - last.y, 0});
    if (!lineRender) return;
    for (size_t k = 0; k < points.size(); ++k)
        if (points[k]) lineRender->SetPosition(static_cast<int>(k), points[k]->transform()->position());
    lineRender->SetPosition(static_cast<int>(points.size()), tip->position());
}

void RopeDrag::Thread(std::vector<eng::Ref<ItemRopeShose>>& order) {
    const eng::Vector3 tip = pointStart->transform()->position();
    for (size_t i = 0; i < order.size(); ++i) {
        ItemRopeShose* e = order[i].get();
        if (!e) continue;
        if (Distance2D(tip, e->transform()->position()) >= kNear) {
            e->isBreak = true;
            // Leaving the eyelet re-arms it. Until then isJoin blocks a second action, and the
            // dwell does not grow either.
            e->isJoin = false;
            continue;
        }
        e->isBreak = false;
        // points also holds the fixed end, so with two eyelets threaded its size is 3 and only
        // order[2] can be next.
        if (!e->isDone && points.size() == i + 1) {
            if (e->isJoin || !e->loadTimne()) continue;
            e->isJoin = true;
            e->fallTimne();
            Vibrate();
            e->isDone = true;
            points.emplace_back(e);
            Recount();
            for (size_t t = 0; t < toturials.size() && t < 2; ++t)
                if (toturials[t]) toturials[t]->SetActive(false);
        } else if (points.back() == e) {
            if (e->isJoin || !e->loadTimne()) continue;
            e->isDone = false;
            e->fallTimne();
            // Left set after the pull, so the eyelet is not threaded again while the tip still
            // rests on it.
            e->isJoin = true;
            points.pop_back();
            Recount();
        }
    }
}

// Reads points[k + 1] without a bounds check, so points must already be known to be longer than
// order.
bool RopeDrag::Follows(const std::vector<eng::Ref<ItemRopeShose>>& order) const {
    for (size_t k = 0; k < order.size(); ++k)
        if (!points[k + 1] || !order[k] || points[k + 1]->index != order[k]->index) return false;
    return true;
}

void RopeDrag::OnReset() {
    // Once laced, the shoes have changed and the step was told: nothing more.
    if (laced_) return;
    if (points.size() == itemRopeShoses.size() + 1 && (Follows(itemRopeShoses) || Follows(itemRopeShoses_1))) {
        laced_ = true;
        // The tip is the step's drag item: done and untouchable, so the step
        // finishes whether or not it lists the tip.
        if (pointStart)
            if (auto* tip = pointStart->GetComponent<ItemDrag_Vek>()) {
                tip->isDone = true;
                if (tip->col) tip->col->SetEnabled(false);
            }
        // The shoes move in turn: the second move starts when the first completes, 2 seconds in
        // all.
        if (shose_0)
            eng::Tween::MoveY(*shose_0->transform(), kShoeGoneY, kShoeMove).OnComplete([next = shose_1] {
                if (next) eng::Tween::MoveY(*next->transform(), kShoeInY, kShoeMove);
            });
        if (itemStep) itemStep->IsDoneDrag();
        return;
    }
    // A release while the lace is already coming out starts no second run.
    if (!isActive) return;
    // Switched off before the run starts, because the tip is about to travel over the eyelets and
    // would otherwise gather dwell there.
    isActive = false;
    StartCoroutine(Unthread());
}

// Each move ends by pulling its eyelet out; `arrived_` tells the run, which
// waits for it as well as for its own pause.
eng::Routine RopeDrag::Unthread() {
    // The loop stops at one point, which leaves the fixed end. Three threaded eyelets mean three
    // passes and then the trip home, at least 0.6 seconds.
    while (points.size() > 1) {
        eng::Ref<ItemRopeShose> eyelet = points.back();
        arrived_ = false;
        auto pull = [self = eng::Ref<RopeDrag>(this), eyelet] {
            if (!self) return;
            if (eyelet) {
                eyelet->isDone = false;
                eyelet->isJoin = false;
                eyelet->isBreak = true;
            }
            auto at = std::find(self->points.begin(), self->points.end(), eyelet);
            if (at != self->points.end()) self->points.erase(at);
            self->Recount();
            self->arrived_ = true;
        };
        if (pointStart && eyelet)
            eng::Tween::MoveTo(*pointStart->transform(), eyelet->transform()->position(), kUnthread).OnComplete(pull);
        else
            pull();
        co_await eng::WaitForSeconds(kUnthread);
        while (!arrived_) co_await eng::NextFrame{};
    }
    // With no tip there is no move to wait for, so the last wait has to pass at once.
    arrived_ = !pointStart;
    if (pointStart)
        eng::Tween::MoveTo(*pointStart->transform(), startPoint, kUnthread).OnComplete([self = eng::Ref<RopeDrag>(this)] {
            if (self) self->arrived_ = true;
        });
    while (!arrived_) co_await eng::NextFrame{};
    isActive = true;
}

// ---- ItemDrag_Lvl75 ----

void ItemDrag_Lvl75::OnDrag() {
    if (isDone) return;
    FollowPointer();
    isMove = true;
}

void ItemDrag_Lvl75::OnDrop() {
    // The tip is put back before the lacing is judged, so an unthreading run starts from here and
    // heads for the last eyelet.
    transform()->SetLocalPosition(point);
    isMove = false;
    if (rope) rope->OnReset();
}

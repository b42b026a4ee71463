/*
 * Handles the drag, the swap and the win check for a row of pieces. A release asks the controller
 * for a partner, exchanges home x and index between the two, and sends both sliding. The two
 * values must change together: dX_ steers the slides and the search for a partner, while
 * CurrentIndex alone decides the win. The check can therefore pass while pieces are still moving.
 */
#include "Level83_AllPhase.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

Level83_DragDrop* Level83_AllPhase::GetTouch(float dX, const Level83_DragDrop* cancel) const {
    // Starts above kReach, so the reach test sets the real limit. With homes at -1.1 and 1.1, a
    // release at 0.3 finds the second, 0.8 away; a release at 0 finds neither.
    float best = 10;
    Level83_DragDrop* found = nullptr;
    for (const auto& piece : touchs) {
        if (!piece || piece.get() == cancel) continue;
        const float d = std::fabs(piece->dX() - dX);
        if (d < best && d <= kReach) {
            found = piece.get();
            best = d;
        }
    }
    return found;
}

void Level83_AllPhase::CheckDone() {
    // Null entries are skipped and do not hold up the win.
    for (const auto& piece : touchs)
        if (piece && piece->CurrentIndex != piece->CorrectIndex) return;
    if (LevelControl* level = LevelControl::Instance.get()) level->OnStopCountDown();
    // The callback captures a bare this, so SetLink ties the delayed call to the controller's
    // object.
    eng::Tween::DelayedCall(kShowDelay, [this] {
        if (trfNonAnim) trfNonAnim->SetActive(false);
        LevelScript::Effect(clip);
        if (!trfAnim) {
            Done();
            return;
        }
        // Sorted again while it still plays, the running one reports.
        trfAnim->gameObject()->SetActive(true);
        trfAnim->Play("Action", false, 1, [this] { Done(); });
    }).SetLink(*gameObject());
}

void Level83_DragDrop::Start() {
    touch_ = GetComponent<TouchSpriteRenderer>();
    render_ = GetComponent<eng::SpriteRenderer>();
    if (touch_) {
        touch_->eventOnMouseDown.Subscribe(*this, &Level83_DragDrop::OnDown);
        touch_->eventOnMouseDrag.Subscribe(*this, &Level83_DragDrop::OnDrag);
        touch_->eventOnMouseUp.Subscribe(*this, &Level83_DragDrop::OnUp);
    }
    // The home is wherever the piece stands now, so it must already be on the place that
    // CurrentIndex names.
    dX_ = transform()->position().x;
}

void Level83_DragDrop::OnDown() {
    eng::Tween::ScaleTo(*transform(), {1.1f, 1.1f, 0}, LevelScript::kStepTime);
    LevelScript::Effect(clipPick);
    if (render_) render_->SetSortingOrder(1);
}

void Level83_DragDrop::OnDrag() {
    eng::Transform& t = *touch_->transform();
    const eng::Vector3 p = t.position();
    const float to = DragFollow::PointerWorld().x;
    // Covers 90% of the gap per drag event: from -3.3 towards a finger at -1.3 it moves to -1.5.
    t.SetPosition({p.x + (to - p.x) * 0.9f, p.y, p.z});
}

void Level83_DragDrop::OnUp() {
    eng::Tween::ScaleTo(*transform(), {1, 1, 0}, LevelScript::kStepTime);
    LevelScript::Effect(clipPut);
    Level83_AllPhase* row = Level83_AllPhase::Instance.get();
    if (Level83_DragDrop* other = row ? row->GetTouch(transform()->position().x, this) : nullptr) {
        const float mine = dX_;
        dX_ = other->dX_;
        other->dX_ = mine;
        std::swap(CurrentIndex, other->CurrentIndex);
        if (other->render_) other->render_->SetSortingOrder(1);
        other->SlideHome();
        row->CheckDone();
    }
    // Runs with or without a swap: dX_ is by now either the partner's old home or the piece's own.
    SlideHome();
}

void Level83_DragDrop::SlideHome() {
    eng::Tween::MoveX(*transform(), dX_, LevelScript::kStepTime).OnComplete([this] {
        if (render_) render_->SetSortingOrder(0);
    });
}

/*
 * Sorts a row by exchanging home slots, not by reading where the blocks are drawn. While a block
 * is dragged, a small circle around its middle looks for another sort item; a hit swaps the two
 * beginPos values and slides the other block away. Release sends the dragged block to whatever
 * home it holds by then. Each check compares a home with the right slot, stores the result in
 * isTruePos and asks the shared sort task whether all items agree.
 */
#include "Level99_DragDropSort_H.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level99_DragDropSort_H::UpdateReference() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    beginPos = transform()->localPosition();
}

void Level99_DragDropSort_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level99_DragDropSort_H::OnDown, &Level99_DragDropSort_H::OnDrag,
                     &Level99_DragDropSort_H::OnUp);
    // Takes the home again, in case the block was moved between UpdateReference and Start.
    beginPos = transform()->localPosition();
    isChanged = false;
    isTruePos = false;
}

void Level99_DragDropSort_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level99_DragDropSort_H::OnDrag() {
    DragH::Follow(*touch->transform());
    const eng::Vector3 p = transform()->position();
    for (eng::Collider2D* hit : eng::Physics2D::OverlapCircleAll({p.x, p.y}, kReach)) {
        // Ends the loop after the first swap and skips later drags until the pushed block has
        // arrived, so one touch cannot swap back and forth.
        if (isChanged) break;
        // The circle is centred on this block, so its own collider turns up among the hits.
        if (!hit || hit->gameObject() == gameObject()) continue;
        auto* other = hit->GetComponent<Level99_DragDropSort_H>();
        if (!other) continue;  // nothing but sort items lies in the row
        // Read before the slide starts: this position becomes the dragged block's new home.
        const eng::Vector3 o = other->transform()->position();
        isChanged = true;
        // The slide may outlast this block, so the callback holds a Ref and tests it before
        // clearing the flag.
        eng::Ref<Level99_DragDropSort_H> self(this);
        eng::Tween::LocalMoveTo(*other->transform(), beginPos, DragH::kSnapTime).OnComplete([self] {
            if (self) self->isChanged = false;
        });
        // The homes change hands after the slide has taken its goal from the old beginPos. Block 4
        // at x = -3.6 dragged over block 3 at -1.8 sends 3 to -3.6 and makes -1.8 the home of 4.
        other->beginPos = beginPos;
        beginPos = o;
        other->TrackTruePosition();
    }
}

void Level99_DragDropSort_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    eng::Tween::LocalMoveTo(*transform(), beginPos, DragH::kSnapTime);
    isChanged = false;
    // Refreshes the flags of the whole row, since swaps during the drag changed homes.
    if (trackTruePos) trackTruePos->TrackPos();
    TrackTruePosition();
}

void Level99_DragDropSort_H::TrackTruePosition() {
    if (!_trueTrf) return;
    const eng::Vector3 right = _trueTrf->position();
    // Tests the home, so a block still held or sliding counts as being where it will rest. Slots
    // are 1.8 apart, so a reach of 0.3 cannot match two of them.
    isTruePos = eng::Vector2::Distance({beginPos.x, beginPos.y}, {right.x, right.y}) <= kReach;
    if (isTruePos && trackTruePos && trackTruePos->AllItemsDone()) trackTruePos->Done();
}

void Level99_TrackTruePos_H::TrackPos() {
    for (const auto& item : items)
        if (item) item->TrackTruePosition();
}

// Reads the stored flags without measuring, so they must be refreshed first. Missing items are
// ignored, and an empty list counts as done.
bool Level99_TrackTruePos_H::AllItemsDone() const {
    for (const auto& item : items)
        if (item && !item->isTruePos) return false;
    return true;
}

void Level99_TrackTruePos_H::TrackDoneLevel() {
    if (AllItemsDone()) Done();
}

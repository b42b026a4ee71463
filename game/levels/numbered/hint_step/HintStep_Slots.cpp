/*
 * Takes a loose piece through press, drag and release to its slot, and from the last filled slot
 * on to the next board. A release asks Hint1Manager for the slot registered under the piece's
 * itemId; a piece near enough is parented there and reported through PlaceItem, otherwise it
 * glides back to the pose stored in Awake. NextHint starts two independent moves, one delayed and
 * one immediate, and clears the surface within the same call. Positions based on the screen go
 * through WorldAt, so they depend on LevelCtrl's camera being set by then.
 */
#include "HintStep_Slots.h"

#include <cmath>

#include "HintStep_Shared.h"
#include "HintStep_Scratch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelCtrl.h"
#include "game/toolkit/ExtendedRubsheetManager.h"
#include "game/toolkit/ReachArea.h"

namespace HintStep {

namespace {
// The world point of a screen point at a depth, through the level camera.
eng::Vector3 WorldAt(float sx, float sy, float depth) {
    eng::Camera* cam = LevelCamera();
    // Without a camera the pixel coordinates are returned unchanged as world coordinates, with z
    // at 0 and the depth ignored.
    return cam ? cam->ScreenToWorldPoint({sx, sy, depth}) : eng::Vector3(sx, sy, 0);
}
}  // namespace

// ---- pieces ----

eng::Collider2D* DraggableItem::ItemCollider() const { return itemCollider.get(); }

void DraggableItem::Awake() {
    renderer_ = GetComponent<eng::SpriteRenderer>();
    if (renderer_ && spriteA) renderer_->SetSprite(spriteA);
    // The pose and sorting order are taken before any drag, because a missed drop returns to
    // exactly these values.
    startPos_ = transform()->position();
    startRot_ = transform()->rotation();
    if (renderer_) startOrder_ = renderer_->sortingOrder();
    if (isPlaced) {
        if (itemCollider) itemCollider->SetEnabled(false);
        SetEnabled(false);
    }
}

void DraggableItem::OnMouseDown() {
    if ((LevelCtrl::Instance && LevelCtrl::Instance->PendingAction()) || isPlaced) return;
    // A return glide may still be running from an earlier miss; left alive, it would pull the
    // piece away from the pointer.
    eng::Tween::KillTarget(transform());
    dragging_ = true;
    Play(TypeMusic::GIU_DO_VAT);
    // The depth is measured once per grab and reused by every drag step, which keeps the piece at
    // one distance from the camera.
    if (eng::Camera* cam = LevelCamera()) depth_ = cam->WorldToScreenPoint(transform()->position()).z;
    if (renderer_) {
        renderer_->SetSortingOrder(100);
        if (spriteB) renderer_->SetSprite(spriteB);
    }
    transform()->SetRotation(eng::Quaternion::Euler(0, 0, placedRotationZ));
}

void DraggableItem::OnMouseDrag() {
    if (!dragging_ || isPlaced) return;
    const eng::Vector3 s = eng::Input::PointerScreenPos();
    transform()->SetPosition(ReachArea::Clamp(WorldAt(s.x, s.y, depth_)));
}

void DraggableItem::OnMouseUp() {
    if (isPlaced) return;
    dragging_ = false;
    eng::Transform* t = transform();
    const eng::Vector3 p = t->position();
    // The drag leaves z at whatever the camera depth gave; it is flattened here, and the slot test
    // below looks at x and y alone.
    t->SetPosition({p.x, p.y, 0});
    Hint1Manager* manager = Hint1Manager::Instance();
    eng::Transform* slot = manager ? manager->GetSlot(itemId) : nullptr;
    if (slot) {
        const eng::Vector3 s = slot->position();
        // The limit is inclusive: with the default threshold of 5, a piece 3 across and 4 up from
        // its slot is exactly 5 away and still drops in.
        if (eng::Vector2::Distance({p.x, p.y}, {s.x, s.y}) <= dropThreshold) {
            Play(TypeMusic::THA_DO_VAT);
            t->SetParent(slot, false);
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalEulerAngles({0, 0, placedRotationZ});
            if (renderer_ && spriteB) renderer_->SetSprite(spriteB);
            // For the last piece this call raises onAllItemsPlaced before it returns, so the
            // listeners run while this piece still has isPlaced false and its collider on.
            manager->PlaceItem(itemId);
            isPlaced = true;
            if (itemCollider) itemCollider->SetEnabled(false);
            SetEnabled(false);
            if (renderer_) renderer_->SetSortingOrder(startOrder_);
            return;
        }
    }
    // The loose look comes back at once, but the sorting order stays at 100 until the glide ends,
    // so the piece passes over the others on its way home.
    if (renderer_ && spriteA) renderer_->SetSprite(spriteA);
    eng::Ref<DraggableItem> self(this);
    eng::Tween::RotateTo(*t, startRot_.eulerAngles(), 0.2f).SetEase(eng::Ease::OutQuad);
    eng::Tween::MoveTo(*t, startPos_, 0.2f).SetEase(eng::Ease::OutQuad).OnComplete([self] {
        if (self && self->renderer_) self->renderer_->SetSortingOrder(self->startOrder_);
    });
}

// ---- the slots ----

eng::Collider2D* Hint1Manager::ColliderStringPipe() const { return colliderStringPipe.get(); }

// Builds the lookup that GetSlot uses. Bindings without a slot or an identifier are left out, and
// when an identifier occurs twice emplace keeps the first slot.
void Hint1Manager::Awake() {
    RingSingleton::Awake();
    slotById.clear();
    for (const SlotBinding& b : slots)
        if (b.slot && !b.id.empty()) slotById.emplace(b.id, b.slot);
}

eng::Transform* Hint1Manager::GetSlot(const std::string& id) const {
    auto it = slotById.find(id);
    return it == slotById.end() ? nullptr : it->second.get();
}

void Hint1Manager::PlaceItem(const std::string& itemId) {
    // A repeated identifier stops here, so it can neither advance the count nor raise the event
    // again. With three bindings, the third distinct identifier raises it.
    if (!placedItems.insert(itemId).second) return;
    if (placedItems.size() == slots.size()) onAllItemsPlaced.Invoke();
}

// ---- to the step-2 board ----

void NextHint1::Start() {
    for (auto& c : listDestinationHints)
        if (c) c->SetEnabled(false);
}

void NextHint1::NextHint() {
    if (LevelCtrl::Instance) LevelCtrl::Instance->UpdatePhaseHint();
    if (targetRect) {
        eng::Ref<eng::Transform> board = targetRect;
        const float speedNow = speed;
        auto seq = eng::Sequence::Create();
        seq.AppendInterval(kWait).AppendCallback([board, speedNow] {
            if (!board) return;
            // The target is the world origin, so the board's distance from it is the length of the
            // trip: 48 units at the default speed of 24 take 2 seconds. It is measured after the
            // wait, from where the board then stands.
            const float d = board->position().magnitude();
            eng::Tween::MoveTo(*board, {0, 0, 0}, d / speedNow).SetEase(eng::Ease::Linear);
            if (StateManager* s = StateManager::Instance()) s->SetHint(StateHint::Hint2);
        });
        seq.SetLink(*this);
    }
    if (additionalTargetRect) {
        // The goal is centred and 1450 pixels above the top edge; on a 1920 by 1080 screen that is
        // the screen point (960, 2530). This move starts at once, while the other board is still
        // waiting.
        const eng::Vector3 to = WorldAt(static_cast<float>(eng::Screen::Width()) * 0.5f,
                                        static_cast<float>(eng::Screen::Height()) + 1450, cameraDistance);
        const float d = eng::Vector3::Distance(additionalTargetRect->position(), to);
        eng::Tween::MoveTo(*additionalTargetRect, to, d / speed).SetEase(eng::Ease::Linear);
    }
    for (auto& item : draggableItems)
        if (item) item->SetEnabled(false);
    if (scratchUICore && scratchUICore->CardManager) {
        // ClearCard belongs to the extended manager, so any other kind leaves the surface as it is
        // and logs a warning.
        if (auto* extended = dynamic_cast<RubsheetAssetTalDev::ExtendedRubsheetManager*>(scratchUICore->CardManager.get())) {
            extended->ClearCard();
            eng::Log::Info("✓ Rubsheet cleared after NextHint1 movement - fresh and ready!");
        } else {
            eng::Log::Warning("⚠ CardManager is not ExtendedRubsheetManager, cannot call ClearCard()");
        }
    }
}

void SetPositionHint2::SetPosition() {
    if (!hint2UI) return;
    // The first shift is 850 pixels below the lower edge, the second is offsetY in world units: a
    // projected y of -12 ends at -17 with the default offset.
    eng::Vector3 p = WorldAt(static_cast<float>(eng::Screen::Width()) * 0.5f, -850, cameraDistance);
    p.y -= offsetY;
    hint2UI->SetPosition(p);
}

}  // namespace HintStep

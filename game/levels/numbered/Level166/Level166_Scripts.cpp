/*
 * Moves slots along a path with chained tweens, refills emptied ones, and lets bottles be dragged
 * into boxes of the same ID. The conveyor creates bottles as children of its slots, so they ride
 * along until a press detaches them. On release the bottle asks the box manager for the nearest
 * free place and either jumps there or returns to its slot, wherever that has moved to. Landing
 * marks the place occupied and the old slot as left, then checks the boxes for completion. The
 * conveyor reads the left mark only when that slot wraps to the start of the path.
 */
#include "game/levels/numbered/Level166/Level166_Scripts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelCtrl.h"
#include "game/core/Module.h"

namespace Level166::Scripts {

namespace {

// Without a level controller nothing counts as pending, so input stays open.
bool Pending() { return LevelCtrl::Instance && LevelCtrl::Instance->PendingAction(); }

// The first touch wins over the mouse when both are present.
eng::Vector2 PointerScreen() {
    return eng::Input::TouchCount() > 0 ? eng::Input::GetTouch(0).position : eng::Vector2(eng::Input::MousePosition());
}

void Sound(TypeMusic type) {
    if (AudioManager* a = AudioManager::Instance()) a->PlayAudio(type);
}

}  // namespace

// Returns null when no settings are assigned or the type has no case.
eng::AudioClipPtr AudioManager::GetAudioClip(TypeMusic type) const {
    if (!audioSettings) return nullptr;
    switch (type) {
        case TypeMusic::GIU_DO_VAT: return audioSettings->audioClip_GiuDoVat;
        case TypeMusic::THA_DO_VAT_DONE: return audioSettings->audioClip_ThaDoVatDone;
        case TypeMusic::THA_DO_VAT_FAIL: return audioSettings->audioClip_ThaDoVatFail;
    }
    return nullptr;
}

// ---- the conveyor ----

void Conveyor::Start() {
    pathPoints.clear();
    for (const auto& slot : listTransformMove)
        if (slot) pathPoints.push_back(slot->transform()->position());
    // Only the points are reversed, not the slots, so slot 0 is then placed at the far end and
    // travels the other way.
    if (!moveForward) std::reverse(pathPoints.begin(), pathPoints.end());

    prefabSpawnCount.clear();
    for (const auto& p : listPrefabs)
        if (p) prefabSpawnCount[p.get()] = 0;

    const size_t n = listTransformMove.size();
    // One slot is left empty unless it is the only one: 5 slots give 4 bottles, 1 gives 1, 0 gives
    // 0.
    const size_t filled = n == 1 ? 1 : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < filled; ++i) {
        if (listPrefabs.empty() || !listTransformMove[i]) continue;
        // Slots beyond the last template reuse it. With three templates and four bottles the
        // indices are 0, 1, 2, 2.
        const eng::GameObject* prefab = listPrefabs[std::min(i, listPrefabs.size() - 1)].get();
        if (!prefab) continue;
        Create(*prefab, *listTransformMove[i]);
    }
    eng::Log::Info("[Conveyor] Spawned " + std::to_string(filled) + " bottles. Active bottles: " +
                   std::to_string(activeBottleCount));

    // A path needs two points, and the speed is a divisor in the tween's length, so the belt
    // stands still otherwise.
    if (pathPoints.size() < 2 || moveSpeed <= 0) return;
    for (size_t i = 0; i < n; ++i) {
        if (!listTransformMove[i]) continue;
        // Empty slot entries add no point, so the path can be shorter than the slot list; the
        // remainder keeps the index inside it.
        const int k = static_cast<int>(i % pathPoints.size());
        listTransformMove[i]->transform()->SetPosition(pathPoints[k]);
        MoveToNext(listTransformMove[i]->transform(), k);
    }
}

// The copy is parented to the slot, which takes it out from under the hidden templates and makes
// it ride along. The counter is keyed by the template's address, so callers must pass the template
// itself and not a copy.
eng::GameObject* Conveyor::Create(const eng::GameObject& prefab, PosMove& slot) {
    const eng::Vector3 at = slot.SpawnPos() ? slot.SpawnPos()->position() : slot.transform()->position();
    eng::GameObject* bottle = eng::Instantiate(prefab, at, eng::Quaternion::identity(), slot.transform());
    bottle->SetActive(true);
    auto it = prefabSpawnCount.find(&prefab);
    if (it != prefabSpawnCount.end()) ++it->second;
    ++activeBottleCount;
    return bottle;
}

// Sends a slot to the next point and calls itself again when it arrives, so each slot keeps its
// own endless chain. From the last point it jumps to point 0 and heads for point 1: with five
// points, index 4 gives next = 5, which wraps to 1.
void Conveyor::MoveToNext(eng::Transform* trans, int currentIndex) {
    if (!trans || pathPoints.empty()) return;
    int next = currentIndex + 1;
    if (next >= static_cast<int>(pathPoints.size())) {
        trans->SetPosition(pathPoints[0]);
        // Refilling happens only at this jump, so a new bottle appears at the start of the path.
        // The mark is cleared even if no template has copies left, and the slot then goes on
        // empty.
        if (PosMove* slot = GetPosMoveFromTransform(trans); slot && slot->HasLeftSlot()) {
            SpawnBottleAtSlot(slot);
            slot->SetLeftSlot(false);
        }
        next = 1;
    }
    // Time comes from distance over speed, so slots keep one pace even when points are unevenly
    // spaced.
    const float seconds = eng::Vector3::Distance(trans->position(), pathPoints[next]) / moveSpeed;
    eng::Ref<eng::Transform> t(trans);
    eng::Ref<Conveyor> self(this);
    // The tween is handed to the hold that Update follows. Both references are tested on
    // completion, because the slot or the conveyor may be gone by then.
    hold_.Add(eng::Tween::MoveTo(*trans, pathPoints[next], seconds).SetEase(eng::Ease::Linear).OnComplete([t, self, next] {
        if (t && self) self->MoveToNext(t.get(), next);
    }));
}

PosMove* Conveyor::GetPosMoveFromTransform(const eng::Transform* trans) const {
    for (const auto& slot : listTransformMove)
        if (slot && slot->transform() == trans) return slot.get();
    return nullptr;
}

// Picks at random among the templates still under the limit. After the opening 1, 1 and 2 copies
// of three templates, 3, 3 and 2 remain, eight refills in all.
void Conveyor::SpawnBottleAtSlot(PosMove* posMoveSlot) {
    if (!posMoveSlot) return;
    std::vector<const eng::GameObject*> candidates;
    for (const auto& p : listPrefabs) {
        if (!p) continue;
        auto it = prefabSpawnCount.find(p.get());
        if (it != prefabSpawnCount.end() && it->second < MAX_SPAWNS_PER_PREFAB) candidates.push_back(p.get());
    }
    if (candidates.empty()) return;
    const eng::GameObject* prefab = candidates[Module::EasyRandom(0, static_cast<int>(candidates.size()))];
    eng::GameObject* bottle = Create(*prefab, *posMoveSlot);
    // Create may have placed the copy at a separate spawn point; this centres it on the slot
    // before it grows from zero scale.
    bottle->transform()->SetLocalPosition({0, 0, 0});
    bottle->transform()->SetLocalScale({0, 0, 0});
    eng::Tween::ScaleTo(*bottle->transform(), 1.0f, scaleAnimationDuration).SetEase(eng::Ease::OutBack);
    eng::Log::Info("[Conveyor] Spawned new bottle at slot. Active bottles: " + std::to_string(activeBottleCount));
}

// ---- box slots ----

int SlotBottle::SROrderSorting() const { return spriteRenderer ? spriteRenderer->sortingOrder() : 0; }

// ---- a bottle ----

void BottleMove::Start() {
    // Bottles are copies of a template: the collider is the copy's own.
    if (!collider || collider->gameObject() != gameObject()) collider = GetComponent<eng::Collider2D>();
    // The parent at this moment is the conveyor slot. It is the way home after a miss and the slot
    // to mark as left after a hit, so the bottle must be parented before its Start runs.
    originalParent = transform()->parent();
    originalPosition = transform()->position();
    originalSiblingIndex = transform()->GetSiblingIndex();
    if (LevelCtrl::Instance) mainCam = LevelCtrl::Instance->cam;
}

// Intersects the pointer's ray with a plane that faces the camera and passes through the bottle's
// starting position. With the camera at z = -10 looking along +z and the bottle at z = 0, the
// normal is (0, 0, -1), the denominator -1 and the numerator -10, giving a distance of 10. A ray
// parallel to the plane, or a plane behind the camera, returns false.
bool BottleMove::ScreenPointToWorldOnDragPlane(eng::Vector2 screenPosition, eng::Vector3& worldPoint) const {
    worldPoint = {0, 0, 0};
    if (!mainCam) return false;
    eng::Vector3 forward = mainCam->transform()->forward();
    const float length = forward.magnitude();
    const eng::Vector3 normal = length > 1e-5f ? forward * (-1.0f / length) : eng::Vector3{0, 0, 0};
    const eng::Ray ray = mainCam->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    const float denom = eng::Vector3::Dot(normal, ray.direction);
    if (std::abs(denom) < 1e-6f) return false;
    const float distance = eng::Vector3::Dot(originalPosition - ray.origin, normal) / denom;
    if (distance <= 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool BottleMove::IsMouseOverBottle(eng::Vector2 mousePos) const {
    if (!collider || !collider->enabled() || !mainCam) return false;
    const eng::Vector3 w = mainCam->ScreenToWorldPoint({mousePos.x, mousePos.y, 0});
    // A zero direction makes the ray a point test. Only the collider it returns counts, so a
    // bottle covered by another is not picked.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({w.x, w.y}, {0, 0});
    return hit && hit.gameObject() == gameObject();
}

void BottleMove::OnMouseDown() {
    if (Pending() || isDragging) return;
    const eng::Vector2 screen = PointerScreen();
    eng::Vector3 point;
    if (!IsMouseOverBottle(screen) || !ScreenPointToWorldOnDragPlane(screen, point)) return;
    // Detaching stops the moving slot from pulling the bottle along while the finger holds it; the
    // world position is kept.
    if (detachWhileDragging) transform()->SetParent(nullptr, true);
    Sound(TypeMusic::GIU_DO_VAT);
    // With the default offset the bottle is held 1 unit above the pointer, and it is this raised
    // position that is later measured against the places.
    transform()->SetPosition(point + dragOffset);
    isDragging = true;
}

void BottleMove::OnMouseDrag() {
    if (Pending() || !isDragging) return;
    eng::Vector3 point;
    if (ScreenPointToWorldOnDragPlane(PointerScreen(), point)) transform()->SetPosition(point + dragOffset);
}

void BottleMove::OnMouseUp() {
    if (Pending() || !isDragging) return;
    isDragging = false;
    activePointerId = -1;
    Box::BoxManager* manager = Box::BoxManager::Instance();
    // Null covers both a missing manager and no free matching place in range; either way the
    // bottle goes home.
    SlotBottle* slot = manager ? manager->FindNearestSlotForBottle(*this, bottleID) : nullptr;
    if (slot) {
        SetParentAndMoveToSlot(slot, 0.3f, true);
        Sound(TypeMusic::THA_DO_VAT_DONE);
    } else {
        SetParentAndMoveToLocalZero(parentOnRelease ? parentOnRelease.get() : originalParent.get(), 0.2f, true);
    }
}

// Running tweens are killed first so they cannot fight the jump. The place is marked occupied and
// the collider disabled only on landing, and the completion check waits until then too.
void BottleMove::SetParentAndMoveToSlot(SlotBottle* targetSlot, float duration, bool maintainWorldPosition) {
    if (!targetSlot) return;
    parentOnRelease = targetSlot->transform();
    if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->SetSortingOrder(targetSlot->SROrderSorting());
    eng::Tween::KillTarget(transform());
    transform()->SetParent(targetSlot->transform(), maintainWorldPosition);
    eng::Ref<BottleMove> self(this);
    eng::Ref<SlotBottle> slot(targetSlot);
    eng::Tween::LocalJumpTo(*transform(), {0, 0, 0}, 0.75f, 1, duration).SetEase(eng::Ease::OutQuad).OnComplete([self, slot] {
        if (!self || !slot) return;
        self->transform()->SetLocalPosition({0, 0, 0});
        // Must come before the full checks below, which count occupied places and would otherwise
        // miss this bottle.
        slot->SetOccupied(true);
        if (self->collider) self->collider->SetEnabled(false);
        if (self->originalParent)
            if (auto* pm = self->originalParent->GetComponent<PosMove>()) pm->SetLeftSlot(true);
        self->CheckAndShowGODone(slot.get());
        if (Box::BoxManager* m = Box::BoxManager::Instance()) {
            m->OnBottleMoveDone.Invoke(self->originalParent.get());
            m->CheckIfAllBoxesFull();
        }
    });
}

// With a parent the tween runs in local space, so the bottle closes in on a slot that is itself
// moving. Without one it returns to the world position recorded at Start.
void BottleMove::SetParentAndMoveToLocalZero(eng::Transform* newParent, float duration, bool maintainWorldPosition) {
    eng::Tween::KillTarget(transform());
    transform()->SetParent(newParent, maintainWorldPosition);
    if (newParent && newParent == originalParent.get() && originalSiblingIndex >= 0)
        transform()->SetSiblingIndex(std::min(originalSiblingIndex, newParent->childCount() - 1));
    eng::Ref<eng::Transform> t(transform());
    if (newParent) {
        eng::Tween::LocalMoveTo(*transform(), {0, 0, 0}, duration).SetEase(eng::Ease::OutQuad).OnComplete([t] {
            if (t) t->SetLocalPosition({0, 0, 0});
        });
    } else {
        const eng::Vector3 home = originalPosition;
        eng::Tween::MoveTo(*transform(), home, duration).SetEase(eng::Ease::OutQuad).OnComplete([t, home] {
            if (t) t->SetPosition(home);
        });
    }
}

// Climbs from the place through its holder to the box, so the hierarchy must keep exactly that
// depth. If any link is missing, the done mark is left as it is.
void BottleMove::CheckAndShowGODone(SlotBottle* targetSlot) {
    if (!targetSlot) return;
    eng::Transform* p = targetSlot->transform()->parent();
    eng::Transform* gp = p ? p->parent() : nullptr;
    auto* box = gp ? gp->GetComponent<Box::Box>() : nullptr;
    if (!box || box->listSlot.empty()) return;
    if (box->Occupied() >= 4 && box->GODone) box->GODone->SetActive(true);
}

// ---- boxes ----

namespace Box {

int Box::Occupied() const {
    int n = 0;
    for (const auto& s : listSlot)
        if (s)
            if (auto* slot = s->GetComponent<SlotBottle>(); slot && slot->IsOccupied()) ++n;
    return n;
}

void BoxManager::Awake() {
    // The first manager stays registered; a later one removes its whole object.
    if (instance_ && instance_ != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void BoxManager::OnDestroy() {
    // The test keeps a discarded duplicate from clearing the reference to the manager still in
    // use.
    if (instance_ == this) instance_ = nullptr;
}

SlotBottle* BoxManager::FindNearestSlotForBottle(const BottleMove& bottle, const std::string& bottleID) const {
    float best = slotDetectionDistance;
    SlotBottle* result = nullptr;
    const eng::Vector3 at = bottle.transform()->position();
    for (const auto& box : boxList) {
        if (!box || box->ID != bottleID || box->listSlot.empty()) continue;
        for (const auto& s : box->listSlot) {
            if (!s) continue;
            auto* slot = s->GetComponent<SlotBottle>();
            if (!slot || slot->IsOccupied()) continue;
            const float d = eng::Vector3::Distance(at, s->position());
            if (d < best) {
                best = d;
                result = slot;
            }
        }
    }
    return result;
}

// Boxes that are empty entries or have no places are passed over and do not block completion. The
// first box with fewer than four occupied places ends the check.
bool BoxManager::CheckIfAllBoxesFull() {
    if (boxList.empty()) return false;
    for (const auto& box : boxList) {
        if (!box || box->listSlot.empty()) continue;
        if (box->Occupied() < 4) return false;
    }
    eng::Log::Info("🎉 [LEVEL COMPLETE] Tất cả các boxes đã full! Không còn thiếu cái nào nữa!");
    if (LevelCtrl::Instance) LevelCtrl::Instance->CompletedLevel();
    return true;
}

}  // namespace Box

}  // namespace Level166::Scripts

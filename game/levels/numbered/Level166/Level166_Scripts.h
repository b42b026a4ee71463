/*
 * Declares the components of a conveyor puzzle and the state they share. A slot's left flag links
 * bottle and conveyor: the bottle sets it on landing in a box, and the conveyor consumes it at the
 * next wrap. A place's occupied flag links bottle and box manager: it takes the place out of the
 * search and counts towards a full box. Slots, places and boxes are mostly data filled in by the
 * scene, while the conveyor, the bottle and the manager hold the behaviour.
 */
#pragma once
// The bottle conveyor: slots run round a loop, each carrying a bottle; a
// bottle dragged near a free slot of the box with its ID jumps into it. A
// slot whose bottle was boxed gets a new one when it wraps to the loop's
// start, drawn from the templates handed out fewer than four times. The
// level completes (no tasks) once every box holds four.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "game/levels/numbered/common/ThrottledSoundPlayer.h"
#include "game/toolkit/PlayHold.h"

namespace eng {
class Camera;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Level166::Scripts {

// One clip for each value of TypeMusic; GetAudioClip does the pairing.
struct SO_AudioSettings {
    eng::AudioClipPtr audioClip_GiuDoVat, audioClip_ThaDoVatDone, audioClip_ThaDoVatFail;
};

enum class TypeMusic { GIU_DO_VAT = 0, THA_DO_VAT_DONE = 1, THA_DO_VAT_FAIL = 2 };

class AudioManager : public ThrottledSoundPlayer<AudioManager, TypeMusic> {
public:
    using TypeMusic = Level166::Scripts::TypeMusic;
    std::shared_ptr<SO_AudioSettings> audioSettings;
    eng::AudioClipPtr GetAudioClip(TypeMusic type) const;
};

// One conveyor slot.
class PosMove : public eng::Component {
public:
    // Where a new bottle is created; when unset, the slot's own position is used.
    eng::Ref<eng::Transform> spawnPos;
    // True from the landing of this slot's bottle in a box until the slot next wraps. A bottle
    // that is merely being dragged does not set it.
    bool hasLeftSlot = false;
    eng::Transform* SpawnPos() const { return spawnPos.get(); }
    bool HasLeftSlot() const { return hasLeftSlot; }
    void SetLeftSlot(bool value) { hasLeftSlot = value; }
};

class Conveyor : public eng::Component {
public:
    // Counts the opening bottles as well as refills. It matches the four places a box needs to be
    // full, so the two must change together or boxes could not be filled exactly.
    static constexpr int MAX_SPAWNS_PER_PREFAB = 4;

    std::vector<eng::Ref<eng::GameObject>> listPrefabs;
    std::vector<eng::Ref<PosMove>> listTransformMove;
    // World units per second. Zero or less leaves the belt standing, though the opening bottles
    // are still created.
    float moveSpeed = 5;
    bool moveForward = true;
    float scaleAnimationDuration = 0.3f;
    // World positions taken from the slots in Start; moving a slot afterwards does not change the
    // path.
    std::vector<eng::Vector3> pathPoints;
    // Keyed by template address. A template absent from this map is not chosen for a refill.
    std::map<const eng::GameObject*, int> prefabSpawnCount;
    // Goes up with each bottle created and does not go down when one is boxed.
    int activeBottleCount = 0;

    void Start() override;
    // The belt stands while play is held.
    void Update() override { hold_.Follow(); }
    void MoveToNext(eng::Transform* trans, int currentIndex);
    PosMove* GetPosMoveFromTransform(const eng::Transform* trans) const;
    void SpawnBottleAtSlot(PosMove* posMoveSlot);

private:
    eng::GameObject* Create(const eng::GameObject& prefab, PosMove& slot);
    PlayHold hold_;
};

class SlotBottle : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // Set when a bottle lands, not when it is released towards the place.
    bool isOccupied = false;
    int SROrderSorting() const;
    eng::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.get(); }
    void SetOccupied(bool value) { isOccupied = value; }
    bool IsOccupied() const { return isOccupied; }
};

class BottleMove : public eng::Component, public eng::IPointerHandler {
public:
    // Added to the pointer's world position, which keeps the held bottle visible above the finger.
    eng::Vector3 dragOffset{0, 1, 0};
    bool detachWhileDragging = true;
    std::string bottleID;
    eng::Ref<eng::Collider2D> collider;
    // The conveyor slot the bottle was created in. It is kept after boxing, since the landing step
    // needs it to flag that slot.
    eng::Ref<eng::Transform> originalParent;
    // Also fixes the depth of the plane the bottle is dragged on.
    eng::Vector3 originalPosition{0, 0, 0};
    int originalSiblingIndex = -1;
    // Null until a box place accepts the bottle; a miss falls back to the original parent while it
    // is null.
    eng::Ref<eng::Transform> parentOnRelease;
    bool isDragging = false;
    int activePointerId = -1;
    eng::Ref<eng::Camera> mainCam;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void SetParentAndMoveToSlot(SlotBottle* targetSlot, float duration, bool maintainWorldPosition);
    void SetParentAndMoveToLocalZero(eng::Transform* newParent, float duration, bool maintainWorldPosition);
    void CheckAndShowGODone(SlotBottle* targetSlot);
    bool ScreenPointToWorldOnDragPlane(eng::Vector2 screenPosition, eng::Vector3& worldPoint) const;
    bool IsMouseOverBottle(eng::Vector2 mousePos) const;
};

namespace Box {

class Box : public eng::Component {
public:
    std::string ID;
    // Each entry must carry a SlotBottle to be counted or offered to a bottle; others are passed
    // over.
    std::vector<eng::Ref<eng::Transform>> listSlot;
    eng::Ref<eng::GameObject> GODone;
    const std::string& GetID() const { return ID; }
    std::vector<eng::Ref<eng::Transform>>& GetListSlot() { return listSlot; }
    eng::GameObject* GetGODone() const { return GODone.get(); }
    // Counts afresh on each call, so there is no stored total to keep in step with the places.
    int Occupied() const;
};

class BoxManager : public eng::Component {
public:
    std::vector<eng::Ref<Box>> boxList;
    // Measured from the bottle's position to a place's centre, in world units.
    float slotDetectionDistance = 1.5f;
    // Fired on landing with the conveyor slot the bottle came from, before the completion check
    // runs.
    eng::Event<eng::Transform*> OnBottleMoveDone;

    static BoxManager* Instance() { return instance_; }
    void Awake() override;
    void OnDestroy() override;
    float GetSlotDetectionDistance() const { return slotDetectionDistance; }
    std::vector<eng::Ref<Box>>& GetBoxList() { return boxList; }

    SlotBottle* FindNearestSlotForBottle(const BottleMove& bottle, const std::string& bottleID) const;
    bool CheckIfAllBoxesFull();

private:
    // Set in Awake and cleared in OnDestroy, so callers must be ready for null outside that span.
    static inline BoxManager* instance_ = nullptr;
};

}  // namespace Box

}  // namespace Level166::Scripts

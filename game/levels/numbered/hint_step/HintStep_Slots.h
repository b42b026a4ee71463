#pragma once
// The level's first step: each loose piece is dragged onto the slot bound
// to its identifier (Hint1Manager); the last one placed raises the
// manager's onAllItemsPlaced, which the scene binds to NextHint1: the hint
// advances, the pieces are switched off, the wiping surface is made fresh
// and the step-2 board, parked below the screen by SetPositionHint2, slides
// in, the step becoming Hint2 as it starts to move.
//
// The keyboard shortcut that places every piece at once is a maker's tool
// and is not built into the level: a player's build has no such key.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HintStep_State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/core/RingSingleton.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace HintStep {

class ScratchUICore;

class DraggableItem : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    std::string itemId;
    eng::Ref<eng::Transform> dropZone;  // read by nothing
    float dropThreshold = 5;            // the largest x-y distance from the slot that counts
    eng::SpritePtr spriteA, spriteB;    // loose; held and placed
    eng::Ref<eng::Collider2D> itemCollider;
    StateHint requiredHint = StateHint::Hint1;
    float placedRotationZ = 0;
    bool isPlaced = false;  // may be preset in the scene

    const std::string& ItemId() const { return itemId; }
    const eng::SpritePtr& SpriteB() const { return spriteB; }
    eng::Collider2D* ItemCollider() const;
    bool IsPlaced() const { return isPlaced; }
    StateHint RequiredHint() const override { return requiredHint; }

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    eng::Ref<eng::SpriteRenderer> renderer_;
    eng::Vector3 startPos_{0, 0, 0};
    eng::Quaternion startRot_{};
    int startOrder_ = 0;
    float depth_ = 0;
    bool dragging_ = false;
};

class Hint1Manager : public RingSingleton<Hint1Manager> {
public:
    struct SlotBinding {
        std::string id;
        eng::Ref<eng::Transform> slot;
    };
    std::vector<SlotBinding> slots;
    std::map<std::string, eng::Ref<eng::Transform>> slotById;
    std::set<std::string> placedItems;
    eng::Event<> onAllItemsPlaced;
    eng::Ref<eng::Collider2D> colliderStringPipe;

    eng::Collider2D* ColliderStringPipe() const;
    eng::Transform* GetSlot(const std::string& id) const;
    // Counts the piece once; the last of the bindings raises onAllItemsPlaced.
    void PlaceItem(const std::string& itemId);

    void Awake() override;
};

class NextHint1 : public eng::Component {
public:
    eng::Ref<eng::Transform> targetRect;            // the step-2 board
    eng::Ref<eng::Transform> additionalTargetRect;  // a board that leaves upward
    float speed = 24;
    float cameraDistance = 10;
    float distanceY = 20;  // read by nothing
    std::vector<eng::Ref<DraggableItem>> draggableItems;
    std::vector<eng::Ref<eng::Component>> listDestinationHints;  // switched off until the carrying step
    eng::Ref<ScratchUICore> scratchUICore;

    static constexpr float kWait = 0.65f;

    void Start() override;
    void NextHint();
};

class SetPositionHint2 : public eng::Component {
public:
    eng::Ref<eng::Transform> hint2UI;
    float cameraDistance = 10;
    float offsetY = 5;

    void Start() override { SetPosition(); }
    void SetPosition();
};

}  // namespace HintStep

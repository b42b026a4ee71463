#pragma once
// The steps after the tool board. OnDoneHint8 brings in the destination
// board and enters Hint9: each piece of the first step is carried onto the
// destination of its identifier (MoveItemToDestination); with the last one
// NextStepHint10 sends the step-2 board up and brings in the bead board.
// Each bead dropped near the string's entry travels along the string's
// points to its own; the ninth switches the string on, advances the hint and
// raises StateManager::onAllMoved, on which OnCompleteHint4 enters its step.
//
// The end: MoveComplete clears the boards and switches on the last drag
// (DoneGame): the finished piece snaps onto its place and LogDoneGame,
// bound to that, brings its target to the centre and reports the level
// complete.
#include <string>
#include <vector>

#include "HintStep_State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace HintStep {

class DraggableItem;

class DestinationHint3 : public eng::Component {
public:
    std::string IDdestination;
};

class MoveItemToDestination : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    std::string IDitem;
    std::vector<eng::Ref<DestinationHint3>> targetImages;
    float snapThreshold = 5;
    StateHint requiredHint = StateHint::Hint3;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::SpritePtr destinationSprite;
    eng::Ref<DraggableItem> draggableItem;
    eng::Ref<eng::Collider2D> collider;  // read by nothing
    float scaleObject = 1.42f;           // read by nothing

    // Shared by the carried pieces of the level run: those that started and
    // those carried; both start again with every load of the scene.
    static inline int totalItems = 0;
    static inline int movedItems = 0;
    static inline eng::Event<> onAllMoved;

    StateHint RequiredHint() const override { return requiredHint; }
    eng::Collider2D* Collider() const;
    void OnCollider();

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    bool dragging_ = false;
    eng::Vector3 stored_{0, 0, 0};
    int order_ = 0;
};

class OnDoneHint8 : public eng::Component {
public:
    eng::Ref<eng::Transform> rect, tools;
    eng::Ref<eng::GameObject> destination;
    std::vector<eng::Ref<MoveItemToDestination>> listMovedestination;

    void MoveToYMinus();
};

class DestinationHint4 : public eng::Component {
public:
    std::string iddestination;
    const std::string& IDdestination() const { return iddestination; }
};

class MoveToDestinationHint4 : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    std::string IDitem;
    eng::Ref<eng::SpriteRenderer> triggerSprite;  // the string's entry
    std::vector<eng::Ref<DestinationHint4>> path;
    float moveSpeed = 10;
    StateHint requiredHint = StateHint::Hint4;
    eng::SpritePtr pickSprite;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Collider2D> collider;
    float cameraDistance = 10;

    static constexpr float kEntryReach = 5;
    static constexpr int kBeads = 9;

    StateHint RequiredHint() const override { return requiredHint; }
    void EnableCollider();

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void Arrive(eng::Transform* point);
    bool dragging_ = false;
    eng::Vector3 stored_{0, 0, 0};
    int order_ = 0;
};

class NextStepHint10 : public eng::Component {
public:
    eng::Ref<eng::Transform> hint2, hint4;
    float speed = 1;  // must be positive
    float cameraDistance = 10;
    std::vector<eng::Ref<MoveToDestinationHint4>> listMoveItemsHint4;

    void Start() override;
    void OnDestroy() override;
    void MoveHint4();

private:
    void BringBeads();
    eng::EventToken token_{0};
};

class OnCompleteHint4 : public eng::Component {
public:
    StateHint currentHint = StateHint::Hint1;
    eng::Event<> onCompleteHint4;

    void Start() override;
    void OnDestroy() override;
    void DoneHint4();

private:
    eng::EventToken token_{0};
};

class DoneGame : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    eng::Ref<eng::Transform> triggerSprite;    // the piece's place
    eng::Ref<eng::Transform> targetTransform;  // the place's new parent
    StateHint requiredHint = StateHint::Hint5;
    eng::Event<> onDoneGame;
    float moveSpeed = 10;  // read by nothing

    static constexpr float kReach = 5;

    StateHint RequiredHint() const override { return requiredHint; }

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void Back();
    bool dragging_ = false;
    eng::Vector3 stored_{0, 0, 0};
    float depth_ = 0;
};

class MoveComplete : public eng::Component {
public:
    eng::Ref<eng::Transform> hint2, hint3, hint4;
    eng::Ref<DoneGame> doneGame;
    std::vector<eng::Ref<eng::GameObject>> listDisable;
    static constexpr float moveSpeed = 40;

    void MoveHintsComplete();
};

class LogDoneGame : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    void DoneGame();
};

}  // namespace HintStep

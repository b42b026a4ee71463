#pragma once
// The cake level's step machine and its drag framework.
//
// Every step of the cake is one value of LevelStateManager's state, played
// in order from Flour to Complete. Almost every step is done by dragging one
// item onto its target: a DraggableObject takes the engine's own press, drag
// and release on its collider (gated by LevelCtrl::PendingAction), follows
// the finger with a short smoothing, and on a release strictly closer than
// its configuration's DistanceThreshold to its target runs OnReachedTarget,
// where each item tests the step: another step draws the angry face and
// sends it home, its own step plays its placing. A miss tweens it home.
//
// MoveOutManager slides whole groups on and off the screen in a straight
// line at a set speed (LinearMoveHandler).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "game/core/RingSingleton.h"

namespace eng {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Level160 {

enum class LevelState {
    Empty = 0,
    Flour = 1,
    Eggs = 2,
    Milk = 3,
    EggBeater = 4,
    DropMixing = 5,
    CookCake = 6,
    VaniCream = 7,
    SocolateCream = 8,
    VaniCream2 = 9,
    StrawberryTopping = 10,
    Candy = 11,
    Ribbons = 12,
    Candle = 13,
    Complete = 21,
};
const char* NameOf(LevelState state);

class LevelStateManager : public RingSingleton<LevelStateManager> {
public:
    LevelState currentState = LevelState::Flour;
    eng::Event<LevelState> OnStateChanged;

    LevelState CurrentState() const { return currentState; }
    // A new state is logged, stored and announced; the current one is ignored.
    void SetState(LevelState newState);
    bool IsState(LevelState state) const { return currentState == state; }
    // The next step by the step table (Ribbons goes straight to Complete);
    // from any other state nothing changes.
    void NextState();
    void TriggerAngry();
    void TriggerLove();

    // The shared topping counts start again with every start of the scene.
    void Awake() override;
    void Start() override { currentState = LevelState::Flour; }
};
// The scene's step machine.
LevelStateManager* Steps();

using Action = std::function<void()>;

// The level's input gate: true while LevelCtrl holds input (the game pending
// or a popup open); a scene without a LevelCtrl is never pending.
bool PendingAction();

struct DraggableConfig {
    float DistanceThreshold = 5;  // a release strictly closer than this is on target
    float MoveDuration = 0.5f;
    float BackDuration = 0.3f;
    bool UseTweenForMove = true;
    float SpeedMoveOut = 10;  // units per second of a slide out; 0 or less: MoveTo instead
};
using ConfigPtr = std::shared_ptr<DraggableConfig>;

class DraggableManager : public RingSingleton<DraggableManager> {
public:
    ConfigPtr sharedConfig;
    ConfigPtr GetConfig() const { return sharedConfig; }
};

class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void MoveTo(const eng::Vector3& position, Action onComplete) = 0;
    virtual void TweenBack(const eng::Vector3& position, Action onComplete) = 0;
};

// Moves one transform by the times of one configuration; the return is tied
// to the item's object.
class TweenMovable : public IMovable {
public:
    TweenMovable(eng::Transform* target, ConfigPtr config) : target_(target), config_(std::move(config)) {}
    void MoveTo(const eng::Vector3& position, Action onComplete) override;
    void TweenBack(const eng::Vector3& position, Action onComplete) override;

private:
    eng::Ref<eng::Transform> target_;
    ConfigPtr config_;
};

class IMovementHandler {
public:
    virtual ~IMovementHandler() = default;
    virtual void Move(const eng::Vector3& direction, float distance, float speed, float delay, Action onComplete) = 0;
};

// A straight slide at a set speed, linear.
class LinearMoveHandler : public IMovementHandler {
public:
    explicit LinearMoveHandler(eng::Transform* target) : target_(target) {}
    void Move(const eng::Vector3& direction, float distance, float speed, float delay, Action onComplete) override;

private:
    eng::Ref<eng::Transform> target_;
};

struct MoveOutConfig {
    float defaultSpeed = 10;
    float defaultDistance = 500;
    float defaultDelay = 0;
    float DefaultSpeed() const { return defaultSpeed; }
    float DefaultDistance() const { return defaultDistance; }
    float DefaultDelay() const { return defaultDelay; }
};

class MoveOutManager : public eng::Component {
public:
    std::shared_ptr<MoveOutConfig> moveConfig;
    std::shared_ptr<IMovementHandler> movementHandler;

    // A distance or speed of 0 or less takes the configuration's (500 and 10
    // without one).
    void MoveOut(const eng::Vector3& direction, float distance, float speed, float delay, Action onComplete = {});
    void MoveLeft(float distance, float speed, float delay, Action onComplete = {});
    void MoveRight(float distance, float speed, float delay, Action onComplete = {});
    void MoveUp(float distance, float speed, float delay, Action onComplete = {});
    void MoveDown(float distance, float speed, float delay, Action onComplete = {});

    void OnEnable() override { EnsureHandler(); }

private:
    void EnsureHandler();
};

class DraggableObject : public eng::Component, public eng::IPointerHandler {
public:
    enum class MoveDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    static constexpr const char* kNoConfig =
        "Không tìm thấy shared config trong DraggableManager hoặc localConfig không được gán. Vui lòng gán config.";

    eng::Ref<eng::Transform> targetPosition;  // none: every release goes home
    int dragSortingOrder = 10;
    ConfigPtr localConfig;
    ConfigPtr config;
    eng::Vector3 originalPosition{0, 0, 0};  // world; the origin until CachePos
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int originalSortingOrder = 0;
    std::unique_ptr<IMovable> movable;
    float dragSmoothTime = 0.05f;
    eng::Vector3 dragOffset{0, 0, 0};
    eng::Vector3 dragVelocity{0, 0, 0};
    float moveOutDistance = 500;
    eng::Event<> OnPostMoveAction;
    eng::Event<> OnPostMoveFail;

    DraggableObject() = default;
    DraggableObject(const DraggableObject& o);

    const ConfigPtr& Config() const { return config; }

    void CachePos();
    void ReturnToOriginalPosition(Action action = {});
    virtual void ResetSortingOrder();
    void SetSortingOrder(int order);
    void MoveGetOut(MoveDirection direction, float delay);
    virtual void OnReachedTarget() {}
    eng::Vector3 GetMouseWorldPos();

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    // The item has its configuration and its mover (a missing configuration
    // disables it: it then ignores the pointer).
    bool Ready() const { return static_cast<bool>(movable); }
    static bool Pending() { return PendingAction(); }
    void StopTweens();
    // The step test every item makes on its target: outside its own step
    // the angry face and home (`back` when it is back); true when it is the
    // item's step.
    bool OwnStep(LevelState step, Action back = {});
};

}  // namespace Level160

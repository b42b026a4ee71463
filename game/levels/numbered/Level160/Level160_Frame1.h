#pragma once
// The cake's first frame, the dough: the flour bag poured three times, three
// eggs broken, the milk poured, then the beater dragged into the bowl and
// the screen held while it beats. Each item is dragged onto its target over
// the bowl and plays its own move into place; the pour and crack animations
// report back through their events, which move the step on. Near the end of
// the beating MixFlourNextStep clears the frame and brings up the bowl and
// the baking mold of the next.
#include <vector>

#include "Level160_Core.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Animator;
class Collider2D;
class GameObject;
class SpriteMask;
class SpriteRenderer;
}  // namespace eng

namespace Level160 {

class BakingMold;
class BowlBack;
class EggSpawn;
class MixFlourNextStep;

class Flour : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;                         // where the bag pours
    std::vector<eng::SpritePtr> listFlourSpriteRenderer;                  // the bowl's stages, one per pour
    eng::Ref<eng::SpriteRenderer> targetSpriteFlourDrop;                  // shows the current stage
    float moveDuration = 0.5f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Animator> animator;  // the pour, trigger "Action"
    eng::Ref<eng::Collider2D> flourCollider;
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;
    eng::SpritePtr spriteNoFlour, spriteFlour;
    int requiredCount = 3;
    int count = 0;
    bool hasPlayed = false;

    void Start() override;
    void OnMouseDown() override;
    void OnReachedTarget() override;
    void UpdateSpriteFlour();
    void RevertToInitialPosition();

private:
    void ShowEmptyBag();
};

// The flour pour's animation event.
class EventFlour : public eng::Component {
public:
    eng::Ref<Flour> flour;
    void ChangeSpriteFlour();
};

class EggManager : public RingSingleton<EggManager> {
public:
    eng::Ref<eng::Transform> positionToAnimation;  // where every egg flies
    int totalEggsBroken = 0;
    eng::Transform* PositionToAnimation() const { return positionToAnimation.get(); }
    int TotalEggsBroken() const { return totalEggsBroken; }
};

class Egg : public DraggableObject {
public:
    eng::Ref<EggManager> eggManager;
    std::vector<eng::Ref<eng::SpriteRenderer>> listEggSpriteRenderer;  // the shell at the bowl
    eng::Ref<eng::SpriteRenderer> currentSpriteEgg;                    // the whole egg
    float moveDuration = 0.5f;
    eng::Ease moveEase = eng::Ease::Linear;
    float fadeDuration = 0.5f;
    eng::Ease fadeEase = eng::Ease::Linear;
    eng::Ref<EggSpawn> eggSpawn;
    eng::Ref<eng::Collider2D> eggCollider;
    bool hasPlayed = false;

    static constexpr int kEggs = 3;

    void Start() override;
    void OnMouseUp() override;
    void OnReachedTarget() override;
    void TurnOffEggShell();
};

// The broken egg in the bowl, with its own animation (trigger "Spawn", whose
// events call StartSpawn then SpawnEgg).
class EggSpawn : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Transform> spawnEggPosition;  // only tested for presence
    eng::Ref<eng::Transform> spawnParent;       // kept for the scene, read by nothing
    std::vector<eng::SpritePtr> eggSprites;     // the bowl's stages, one per egg
    bool isDone = true;
    eng::Ref<eng::Animator> animator;
    int Count = 0;
    eng::Ref<Egg> egg;  // the egg that arrived last

    bool IsDone() const { return isDone; }
    eng::Animator* Animator() const { return animator.get(); }
    Egg* GetEgg() const { return egg.get(); }

    void StartSpawn();
    void SpawnEgg();
};

class Milk : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;
    eng::Ref<eng::SpriteRenderer> targetMilkFlourDrop;  // the milk in the bowl, hidden at the start
    float moveDuration = 0.5f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Animator> animator;  // the pour, trigger "Action"
    eng::Vector3 targetRotation{0, 0, 0};
    eng::Ref<eng::Collider2D> milkCollider;
    bool hasPlayed = false;

    void Start() override;
    void OnMouseDown() override;
    void OnReachedTarget() override;
    void TurnOnSpriteMilk();
    void RevertToInitialPosition();
};

// The milk pour's animation event.
class EventWaterDrop : public eng::Component {
public:
    eng::Ref<Milk> milk;
    void Action();
};

enum class PathMoveMode { HoldToMove = 0, HoldAndDragToMove = 1 };

class EggBeater : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;  // the beating place
    eng::SpritePtr eggBeaterSprite;
    eng::Ref<eng::SpriteRenderer> currentSpriteEggBeater;
    float moveDuration = 0.5f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Collider2D> eggBeaterCollider;
    std::vector<eng::Ref<eng::Transform>> paths;
    float pathSpeed = 0.5f;  // seconds per leg
    bool isCheckStartAction = false;
    float progress = 0;
    eng::TweenHandle pathSequence;
    float progressRate = 0.35f;  // per second of beating
    bool hasLoggedProgress = false;
    int currentPathIndex = -1;
    PathMoveMode moveMode = PathMoveMode::HoldToMove;
    float dragThreshold = 5;  // screen pixels
    eng::Vector2 lastInputPosition{0, 0};
    bool isInputMoving = false;
    float dragStopTimer = 0;
    float dragStopGracePeriod = 0.15f;
    eng::Ref<MixFlourNextStep> mixFlourNextStep;
    bool hasPlayed = false;

    static constexpr float kReturnAfter = 0.05f;

    void Start() override;
    void Update() override;
    void OnReachedTarget() override;
    void Action();
    void SetPathSpeed(float seconds);
    void StartPathSequence();
    void StopPathSequence();
};

class EventEggBeater : public eng::Component {
public:
    eng::Ref<EggBeater> eggBeater;
};

class MixFlourNextStep : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> flourBeforeMixRenderer;
    eng::Ref<eng::SpriteRenderer> flourMixedSprite;
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;
    eng::SpritePtr defaultSrite;
    float mixDuration = 0.2f;
    eng::Ref<EggBeater> eggBeater;
    bool isCheckMoveOut = false;
    eng::Ref<MoveOutManager> eggParent, flourParent, BowlBack, BakingMold;
    eng::Ref<eng::Transform> towel;
    eng::Ref<eng::SpriteMask> spriteMaskFlourDropMix;
    eng::Ref<eng::GameObject> milkDropObject;
    eng::Ref<Level160::BakingMold> bakingMold;
    eng::Ref<Level160::BowlBack> bowlBack;
    eng::Ref<eng::SpriteRenderer> eggBreakSpriteRenderer;

    static constexpr float kMoveOutAt = 0.99f;

    void MixFlour(float value);
    void NextStep();

private:
    void MoveOut();
};

}  // namespace Level160

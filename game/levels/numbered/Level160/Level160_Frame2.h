#pragma once
// The cake's second frame, the baking: the bowl is dragged onto the mold and
// pours (step DropMixing); the filled mold goes into the griller, the window
// is tapped shut, the start button tapped (step CookCake); the dial swings
// out and back while the lights come on one by one, the cake bakes halfway
// through; the griller opens, the cake base slides in, and the baked mold,
// dragged out onto the base, makes the cake: the griller leaves, the tray of
// decorations comes in (step VaniCream).
//
// The window and the start button take the engine's own presses on their
// colliders; both act once.
#include <vector>

#include "Level160_Core.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace eng {
class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace Level160 {

class BakingMold;
class GrillerBack;
class GrillerBackState;
class SmokeCake;
class SoleInitNextFrame;
class StartCooking;
class TrayCache;
class TransitionBakingMold;

class BowlBack : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;  // where it pours
    eng::Ref<eng::Animator> animator;              // the pour, trigger "Action"
    float moveDuration = 0.2f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Collider2D> collider;
    eng::Ref<BakingMold> bakingMold;
    eng::Ref<eng::SpriteRenderer> spriteFlour;  // the dough in the bowl
    eng::Ref<eng::SpriteRenderer> bowl_fore;    // the bowl's front
    eng::Ref<eng::GameObject> shadow;
    bool hasPlayed = false;

    static constexpr float kStepDelay = 0.2f;  // from the pour's event to the next step (game time)

    void OnMouseDown() override;
    void OnReachedTarget() override;
    // The pour's event: the mold can be picked up and the step moves on.
    void Action();
    void SetStateCollider(bool on);
};

// The bowl's pour: the dough shows in the mold, then the bowl and the towel
// leave and the griller comes in.
class EventBowlBack : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> srBakingMold;    // kept for the scene, read by nothing
    eng::Ref<eng::SpriteRenderer> srBakingMoldEx;  // the dough appearing in the mold
    eng::Ref<MoveOutManager> moveOutManager, microwaveOven, Towel;

    void SpawnFlour();
};

class BakingMold : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;  // changed for the way out
    float moveDuration = 0.2f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Collider2D> collider;
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;
    eng::SpritePtr cookSprite;
    eng::Ref<eng::SpriteRenderer> mixFlourSpriteRenderer;  // the raw dough
    eng::Ref<eng::SpriteRenderer> frontSpriteRenderer;
    eng::Ref<SmokeCake> smokeCake;  // kept for the scene, read by nothing
    eng::Ref<SoleInitNextFrame> soleInitNextFrame;
    eng::Ref<eng::Collider2D> colliderWinDowGriller;
    bool isCheckCooking = false;  // it has been in the griller
    // The front's and the dough's orders at the first frame (the base's
    // own order is the mold sprite's).
    int originalSortingOrderFront = 0;
    int originalSortingOrdermixFlour = 0;
    bool hasPlayed = false;

    eng::Transform* PositionToAnimation() const { return positionToAnimation.get(); }
    eng::Transform* TargetPosition() const { return targetPosition.get(); }
    void SetTargetPosition(eng::Transform* t) { targetPosition = t; }

    void Start() override;
    void OnMouseDown() override;
    void OnReachedTarget() override;
    void Reset();
    void CookCake();
    void SetCollider(bool on);

private:
    void BackFail();
};

class GrillerBackState : public eng::Component {
public:
    eng::Ref<eng::GameObject> openGriller, closeGriller;
    void OpenGriller();
    void CloseGriller();
};

class TransitionBakingMold : public eng::Component {
public:
    eng::Ref<BakingMold> bakingMold;
    eng::Ref<eng::Transform> targetPosition, positionToAnimation;  // for taking the baked mold out
    void TransitionBaking();
};

class StartCooking : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<GrillerBack> grillerBack;
    eng::Ref<eng::Collider2D> collider;  // on once the window is shut
    bool isCooing = false;

    void TurnOnCollider();
    void OnMouseDown() override;
};

class WindowGriller : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<GrillerBackState> grillerBackState;
    eng::Ref<TransitionBakingMold> transitionBakingMold;
    eng::Ref<StartCooking> startCooking;
    eng::Ref<eng::Collider2D> collider;
    bool isCooking = false;  // kept for the scene, read by nothing

    void OnMouseDown() override;
};

class SmokeCake : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;
    float speedMultiplier = 1;

    void SetSpeed(float multiplier);
    void PlaySmokeRise(Action onComplete);
};

class GrillerBack : public eng::Component {
public:
    eng::Ref<eng::Transform> btnGriller;  // the dial
    eng::SpritePtr spriteOn, spriteOff;
    std::vector<eng::Ref<eng::SpriteRenderer>> listSpriteRenderers;  // the lights
    eng::Ref<GrillerBackState> grillerBackState;
    eng::Ref<MoveOutManager> sole;  // the cake base
    eng::Ref<SmokeCake> smokeCake;
    eng::Ref<BakingMold> bakingMold;
    float rotateBackDuration = 0.6f;

    static constexpr float kTurn = 90, kTurnTime = 0.15f, kPause = 0.5f;

    void Start() override;
    void SwingBtnGriller();

private:
    void CookDone();
};

class TrayCache : public eng::Component {
public:
    int x = 20;  // the tray's start x (world)
    std::vector<eng::Ref<DraggableObject>> items;

    static constexpr float kY = 4.17f;

    void Start() override;
    void CachePos();
};

class SoleInitNextFrame : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;
    eng::SpritePtr CakeSoleSprite, startSprite;
    eng::Ref<MoveOutManager> Tray, Griller;
    eng::Ref<BakingMold> bakingMold;
    eng::Ref<TrayCache> trayCache;

    void Start() override;
    void Transition();
};

class BakingMoldSetPos : public eng::Component {
public:
    float offsetY = 0;
    void Start() override;
};

class StateCollider : public eng::Component {
public:
    eng::Ref<eng::Collider2D> collider;
    void SetState(bool on);
};

}  // namespace Level160

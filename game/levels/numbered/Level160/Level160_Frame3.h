#pragma once
// The cake's third frame, the decorating, and the closing scene.
//
// Cream: a piping bag (PipingMove) held in its own step switches its cream
// surface on through its bridge (CratchManager) and the player paints the
// cream back where the bag's tip passes; the surface's progress falling to
// 0 ends the step (vanilla, then chocolate). The second vanilla layer is no
// surface: hidden dollops pop up where the vanilla bag's tip passes, and the
// last one's pop-up ends the step.
//
// Toppings: eight strawberries, each onto the nearest free place on the
// cake; the candy box; three ribbons; the candle, which starts the closing
// scene (DoneGame): the cake moves to its place, its decorated look fades
// in, two characters come up with balloons, and the level is won.
#include <vector>

#include "Level160_Core.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng
namespace RubsheetAsset {
class EraseProgress;
class RubsheetManager;
}  // namespace RubsheetAsset

namespace Level160 {

namespace Managers {

enum class ScratchMode { Erase = 0, Draw = 1 };

// The bridge between a piping bag and the cream surface of a manager.
class CratchManager : public eng::Component {
public:
    ScratchMode currentMode = ScratchMode::Erase;
    eng::Event<> OnModeActivated;
    eng::Ref<RubsheetAsset::RubsheetManager> rubsheetManager;
    bool hasMarkedCardInitialized = false;

    RubsheetAsset::RubsheetManager* RubsheetManager() const;
    ScratchMode GetMode() const { return currentMode; }
    void SetMode(ScratchMode mode) { currentMode = mode; }

    // Switches the surface on without letting it wipe the mask it holds.
    void EnableRubsheetForExternalDrag();
    void DisableRubsheetForExternalDrag();

private:
    void MarkCardAsInitialized();
};

}  // namespace Managers

using Managers::CratchManager;

// Points the bridge at the chocolate surface (bound in the scene).
class TransitionScrath : public eng::Component {
public:
    eng::Ref<RubsheetAsset::RubsheetManager> rubsheetManagerVani;  // kept for the scene, read by nothing
    eng::Ref<RubsheetAsset::RubsheetManager> rubsheetManagerUp;    // the chocolate surface's
    eng::Ref<CratchManager> scratchManager;

    void Transition(RubsheetAsset::EraseProgress* ignored);
};

enum class PipingType { Vani = 0, Socola = 1 };

class PipingMove : public DraggableObject {
public:
    eng::Ref<eng::Transform> positionToAnimation;  // its rest after a drop on its target
    float moveDuration = 0.2f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Collider2D> animationCollider;
    eng::Ref<CratchManager> scratchManager;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<RubsheetAsset::EraseProgress> activeEraseProgress;
    eng::Ref<eng::Transform> revealCheckTransform;  // the tip
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderersToReveal;
    float revealDistance = 1;
    float revealDuration = 0.2f;
    int revealedCount = 0;
    std::vector<bool> hasRevealedSprite;
    PipingType pipingType = PipingType::Vani;
    bool hasPlayed = false;
    bool isTransitioned = false;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnReachedTarget() override;
    void OnDestroy() override;

    void HandleEraseProgress(float progress);

private:
    bool IsCorrectState() const;
    LevelState NextState() const;
    void Unsubscribe();
    void CheckAndRevealSprites();
    void Reveal(size_t i);
    eng::EventToken progressToken_{0};
};

// A place for one strawberry on the cake; taken once something is parented
// under it.
class PosFinalStrawberry : public eng::Component {
public:
    int sortingOrder = 5;
    int SortingOrder() const { return sortingOrder; }
};

class Strawberry : public DraggableObject {
public:
    float moveDuration = 0.2f;
    eng::Ease moveEase = eng::Ease::Linear;
    int requiredStrawberryCount = 8;
    eng::Ref<eng::GameObject> shadow;
    std::vector<eng::Ref<PosFinalStrawberry>> possibleTargets;
    eng::Ref<eng::Collider2D> collider;
    bool hasPlayed = false;

    static inline int totalStrawberriesPlaced = 0;  // shared, from 0 at every start of the scene

    void OnMouseUp() override;
    void OnReachedTarget() override;
    void Action() {}
};

class BoxCandy : public DraggableObject {
public:
    float moveDuration = 0.2f;
    eng::Ease moveEase = eng::Ease::Linear;
    eng::Ref<eng::Transform> movePosition;        // where the box goes after its drop
    eng::Ref<eng::GameObject> targetSpriteRenderer;  // the candy on the cake, hidden at the start
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;  // kept for the scene, read by nothing
    eng::Ref<eng::SpriteRenderer> CandySpriteRenderer;    // the candy in the box
    int originalSortingOrderCandy = 0;  // the candy's order at the first frame
    eng::Ref<eng::Collider2D> collider;
    bool hasPlayed = false;

    void Start() override;
    void OnMouseDown() override;
    void OnReachedTarget() override;
    void Action() {}
};

class Ribbon : public DraggableObject {
public:
    float moveDuration = 0.2f;                // kept for the scene, read by nothing
    eng::Ease moveEase = eng::Ease::Linear;   // kept for the scene, read by nothing
    eng::Ref<eng::GameObject> targetObject;  // this ribbon on the cake, hidden at the start
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;
    int requiredRibbonCount = 3;
    eng::Ref<eng::Collider2D> collider;
    bool hasPlayed = false;

    static inline int totalRibbonsPlaced = 0;  // shared, from 0 at every start of the scene
    static void ResetRibbonCount() { totalRibbonsPlaced = 0; }

    void OnMouseDown() override;
    void OnReachedTarget() override;
    void Action() {}
};

namespace Components::Frame3 {
class DoneGame;
}

class Candle : public DraggableObject {
public:
    float moveDuration = 0.2f;                // kept for the scene, read by nothing
    eng::Ease moveEase = eng::Ease::Linear;   // kept for the scene, read by nothing
    eng::Ref<eng::GameObject> targetObject;  // the candle on the cake, hidden at the start
    eng::Ref<eng::SpriteRenderer> currentSpriteRenderer;  // kept for the scene, read by nothing
    eng::Ref<Components::Frame3::DoneGame> playDoneGame;
    eng::Ref<eng::Collider2D> collider;
    bool hasPlayed = false;

    void OnReachedTarget() override;
    void Action() {}
};

namespace Components::Frame3 {

class Character : public eng::Component {
public:
    static constexpr float kStartY = -7;
    // At world (its local x, -7, 0).
    void Init();
};

class DoneGame : public eng::Component {
public:
    eng::Ref<MoveOutManager> Tray;
    eng::Ref<eng::Transform> Cake, BackGround;
    eng::Ref<eng::SpriteRenderer> SRCakeDoneGame;  // the finished cake, transparent at the start
    eng::Ref<eng::SpriteRenderer> DecorSR;         // transparent at the start
    eng::Ref<Character> character1, character2;    // hidden at the start
    std::vector<eng::Ref<eng::GameObject>> listBalloons;  // hidden at the start
    std::vector<eng::Ref<eng::SpriteRenderer>> listSR;     // faded out at the end

    static constexpr eng::Vector3 kCakeAt{-0.04f, -2.12f, 0};
    static constexpr float kBackgroundY = -51.55f;
    static constexpr float kCharacterY = 0.8f;

    void PlayDoneGame();

private:
    void FadeIn();
    void Characters();
};

}  // namespace Components::Frame3

}  // namespace Level160

namespace Level160 {

// A cream surface starts wiped away, to be painted back: at its first frame
// (after the card's own) its mask is filled, the card is told not to clear
// it when it is first switched on, and its meter reads the full surface.
class CreamCard : public eng::Component {
public:
    void Start() override;
};

}  // namespace Level160

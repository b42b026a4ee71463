#pragma once
// The tape roll: dragged near a free tape place at its step it snaps to the
// place's start, runs to its end while a strip grows behind it, and goes
// back to where it was first picked up; the fourth strip (and any further
// one) advances the hint and raises onDragComplete. Near a place at another
// step it angers and goes back.
#include <set>
#include <string>
#include <vector>

#include "HintStep_State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace HintStep {

class TapRollManager : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    struct TargetPoint {
        eng::Ref<eng::Transform> target;  // the place; its strip becomes its child
        eng::Ref<eng::Transform> startMove, endMove;
        eng::SpritePtr tapeSprite;
        eng::Color tapeColor{1, 1, 1, 1};
        std::string tapeSortingLayer = "Default";
        float rotationAngle = 0;
        eng::SpritePtr animationSprite;
        eng::Ref<eng::GameObject> tapeObject;
        eng::Vector3 tapeAnchor{0, 0, 0};
    };

    std::vector<TargetPoint> targetPoints;
    float snapDistance = 5;
    float moveDuration = 0.5f;
    eng::Ease moveEase = eng::Ease::OutQuad;
    float returnDuration = 0.3f;
    eng::Ease returnEase = eng::Ease::InOutQuad;
    StateHint requiredHint = StateHint::Hint1;
    eng::Event<TargetPoint*> onSnapToTarget;
    eng::Event<> onReturnToOrigin, onDragComplete;
    eng::Ref<eng::SpriteRenderer> sr;
    eng::SpritePtr originalSprite;
    std::set<const TargetPoint*> completedTargets;
    int tapeSortingCounter = 5;

    static constexpr int kStrips = 4;

    StateHint RequiredHint() const override { return requiredHint; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    TargetPoint* FindClosestTargetWithinRange();
    void PlaySnapSequence(TargetPoint& place);
    void ReturnToOrigin();
    void CreateTapeSprite(TargetPoint& place);
    void UpdateTapeStretch(TargetPoint& place);
    void DestroyTapeSprite(TargetPoint& place);
    void CleanupCurrentTape();
    eng::Vector3 GetWorldMousePosition();

private:
    void Rest();
    int order_ = 0;
    eng::Vector3 origin_{0, 0, 0}, offset_{0, 0, 0};
    bool hasOrigin_ = false, dragging_ = false, stretching_ = false;
    eng::TweenHandle sequence_;
    TargetPoint* currentActiveTape = nullptr;
};

}  // namespace HintStep

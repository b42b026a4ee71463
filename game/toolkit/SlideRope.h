#pragma once
// A one-axis slider task: the handle follows the finger along one axis of
// the world, clamped to its range, and reports once it comes within 0.1 of
// maxValue (the goal; the range may run backwards). An optional second
// object follows the handle's fraction of the way along its own range.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"

class TouchSpriteRenderer;

enum class TypeDirectionMove { Horizontal = 0, Vertical = 1 };

class SlideRope : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // the handle
    eng::Ref<eng::Transform> trfSecondaryObject;
    TypeDirectionMove direction = TypeDirectionMove::Horizontal;
    TypeDirectionMove directionSecondaryObject = TypeDirectionMove::Horizontal;
    float minValue = 0, maxValue = 0;
    float minValueSecondaryObject = 0, maxValueSecondaryObject = 0;
    bool IsDeactive = false;  // hide the handle at the goal

    static constexpr float kGoalDistance = 0.1f;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDragSlide();
};

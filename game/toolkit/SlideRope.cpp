/*
 * Each drag event turns the pointer's world position into a clamped value on one axis, checks it
 * against the goal, then moves the handle and any second object.
 */
#include "game/toolkit/SlideRope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

void SlideRope::Start() {
    if (touch) touch->eventOnMouseDrag.Subscribe(*this, &SlideRope::OnDragSlide);
}

void SlideRope::OnDragSlide() {
    if (!touch) return;
    eng::Transform* handle = touch->transform();
    const eng::Vector2 p = DragFollow::PointerWorld();
    // Sorting the ends lets clamp work on a range that runs backwards.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const bool vertical = direction == TypeDirectionMove::Vertical;
    const float v = std::clamp(vertical ? p.y : p.x, lo, hi);

    // The clamped value is tested, so a pointer dragged beyond maxValue also reaches the goal.
    if (std::fabs(v - maxValue) < kGoalDistance) {
        touch->ActiveFalse();
        Done();
        if (IsDeactive) handle->gameObject()->SetActive(false);
    }
    const eng::Vector3 h = handle->position();
    handle->SetPosition(vertical ? eng::Vector3{h.x, v, 0} : eng::Vector3{v, h.y, 0});

    if (!trfSecondaryObject) return;
    // With a range of 2 to -2, v = 1 gives f = 0.25; a second range of 0 to 8 then gives s = 2.
    const float f = (v - minValue) / (maxValue - minValue);
    const float s = minValueSecondaryObject + f * (maxValueSecondaryObject - minValueSecondaryObject);
    const eng::Vector3 o = trfSecondaryObject->position();
    trfSecondaryObject->SetPosition(directionSecondaryObject == TypeDirectionMove::Vertical ? eng::Vector3{o.x, s, 0}
                                                                                           : eng::Vector3{s, o.y, 0});
}

void SlideRope::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(trfSecondaryObject);
}

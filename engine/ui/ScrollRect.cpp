/*
 * Scrolls content inside a view by writing the content's anchored position. Pointer handlers place
 * the content directly, while LateUpdate runs the spring and the coasting, measures drag speed and
 * raises onValueChanged. All of this works on two boxes in the view's local space, viewBounds_ and
 * contentBounds_, which are cached, so UpdateBounds must run before CalculateOffset or any reading
 * of them. The prev fields hold what the last LateUpdate saw, and both change detection and drag
 * speed compare against them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {
namespace {

// Edges closer than this count as reached.
constexpr float kEdgeSlack = 0.001f;
// Below this speed (units per second) motion stops.
constexpr float kRestSpeed = 1;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretch` past an edge shows: the further it
// goes, the less it follows, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // A zero size would divide by zero below; the negated test also turns away NaN.
    if (!(viewSize > 0)) return 0;
    // With overStretch 100 and viewSize 200: 100 * 0.55 / 200 + 1 = 1.275, k is about 0.216, and
    // the content shows about 43 units past the edge.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

// The content and the view must both exist. Corners travel through world space, so scale or
// rotation between the two is included; the result is the axis-aligned box around them.
ScrollRect::Box ScrollRect::ContentBoxInView() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Box b;
    for (int i = 0; i < 4; ++i) {
        Vector2 p = view->WorldToLocal(corners[i]);
        if (i == 0) {
            b.min = b.max = p;
        } else {
            b.min = Vector2::Min(b.min, p);
            b.max = Vector2::Max(b.max, p);
        }
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Box b = ContentBoxInView();
    // Content smaller than the view is treated as filling it, placed by the
    // content's pivot: it then rests against the side its pivot is on.
    Vector2 size = b.size();
    Vector2 center = (b.min + b.max) * 0.5f;
    Vector2 pivot = content->pivot();
    Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0) {
            // View 0..100, content 40..100 with pivot y 1: excess is 40, the center moves from 70
            // to 50 and the size becomes 100. The box then equals the view, so content resting at
            // the top counts as in place.
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float mn = At(contentBounds_.min, axis) + At(delta, axis);
        float mx = At(contentBounds_.max, axis) + At(delta, axis);
        // A negative minOffset means the content's low edge has come inside the view; a positive
        // maxOffset means its high edge falls short. For view 0..100, content -50..150 and delta
        // 70, the low edge lands at 20 and the offset is -20. UpdateBounds makes the content box
        // at least as large as the view, so one correction per axis is enough.
        float minOffset = At(viewBounds_.min, axis) - mn;
        float maxOffset = At(viewBounds_.max, axis) - mx;
        if (minOffset < -kEdgeSlack)
            At(offset, axis) = minOffset;
        else if (maxOffset > kEdgeSlack)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

// Bounds are recomputed only after a real move, so callers can go on using them. The content must
// be set.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Vector2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position.x != now.x || position.y != now.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !content || !viewRect() || !isActiveAndEnabled()) return;
    UpdateBounds();
    // The pointer is measured in the view's space rather than the content's, because the content
    // moves during the drag and would shift its own reference.
    pointerStartLocal_ = RectTransformUtility::ScreenPointToLocalPoint(*viewRect(), e.position);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !content || !viewRect() || !isActiveAndEnabled()) return;
    Vector2 local = RectTransformUtility::ScreenPointToLocalPoint(*viewRect(), e.position);
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so resistance or clamping
    // applied earlier does not accumulate and the content meets the pointer again on the way back.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly on the edge, which is all Clamped needs. Elastic then gives
    // back part of the overshoot: pulled 100 past the edge of a 200 view, offset is -100,
    // RubberDelta about -43, and the content ends about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 view = viewBounds_.size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || !viewRect() || !isActiveAndEnabled()) return;
    UpdateBounds();
    // A wheel turned up (positive) shows what is above: the content goes down.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // With a single scroll axis, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content is not limited here: a wheel step may pass the edge, and LateUpdate springs
    // it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate only record its values, so no event or drag speed comes from a
    // position stored before the object was disabled.
    hasPrev_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content || !viewRect()) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A zero dt would leave nothing to integrate, and during a drag OnDrag alone places the
    // content.
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (!(axis == 0 ? horizontal : vertical)) {
                v = 0;
                continue;
            }
            float off = At(offset, axis);
            if (movementType == MovementType::Elastic && off != 0) {
                float p = At(position, axis);
                float target = p + off;
                // SmoothDamp works on velocity_ through v, so a spring starting after a fling
                // takes over the coasting speed.
                float next = Mathf::SmoothDamp(p, target, v, elasticity, dt);
                // A spring this slow is a hair from the edge: it settles on
                // the edge itself rather than creeping towards it.
                if (std::fabs(v) < kRestSpeed) {
                    v = 0;
                    next = target;
                }
                At(position, axis) = next;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < kRestSpeed) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Must run before UpdatePrevData, while prevPosition_ still holds the previous frame's
    // position. At dt 0.02 the blend is 0.2, so from rest a content speed of 500 gives a velocity
    // of 100 after one frame.
    if (dt > 0 && dragging_ && inertia && hasPrev_) {
        Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        content->anchoredPosition() != prevPosition_) {
        bool first = !hasPrev_;
        // Stored before the event is raised, so a handler that moves the content causes another
        // event in the next LateUpdate.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) {
    if (!viewRect()) return 0;
    UpdateBounds();
    float contentSize = At(contentBounds_.size(), axis);
    float viewSize = At(viewBounds_.size(), axis);
    float viewMin = At(viewBounds_.min, axis), contentMin = At(contentBounds_.min, axis);
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    // For view 0..100 and content -50..250, 50 of the 200 hidden units lie below the view, giving
    // 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!content || !viewRect()) return;
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // The inverse of NormalizedOnAxis: 0.25 with 200 hidden units puts the content's low edge 50
    // below the view's. The value is not clamped, so one outside 0..1 places the content past an
    // edge.
    float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    Vector2 pos = content->anchoredPosition();
    float target = At(pos, axis) + wantedMin - At(contentBounds_.min, axis);
    if (std::fabs(At(pos, axis) - target) > 0.01f) {
        At(pos, axis) = target;
        // Bypasses SetContentAnchoredPosition, so an axis with scrolling disabled can still be set
        // from code. The velocity is cleared so that coasting does not carry the content off the
        // requested position.
        content->SetAnchoredPosition(pos);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
float ScrollRect::horizontalNormalizedPosition() { return content ? NormalizedOnAxis(0) : 0; }
float ScrollRect::verticalNormalizedPosition() { return content ? NormalizedOnAxis(1) : 0; }
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

void ScrollRect::RemapRefs(const RefRemap& remap) {
    remap.Remap(content);
    remap.Remap(viewport);
}

}  // namespace eng

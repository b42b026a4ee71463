#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own
// rectangle when none is set); content is expected to be a child of the
// viewport.
//
// Motion, per frame in LateUpdate on unscaled time (scrolling works while
// the game is paused by the time scale):
//  - while dragged, the content follows the pointer; with Elastic movement
//    it can be pulled past its edges against a rubber resistance, with
//    Clamped it stops at them; the release velocity is the smoothed speed
//    of the content over the last frames;
//  - after the release, with inertia the content coasts on, its velocity
//    multiplied by decelerationRate every second, until it drops below 1
//    unit per second (then it stops);
//  - with Elastic movement, content past an edge springs back
//    (critically damped, most of the way back in `elasticity` seconds) and
//    settles on the edge once its speed falls below 1 unit per second.
// A press on the view (or anything inside it) stops the motion.
// onValueChanged is raised with normalizedPosition in every LateUpdate in
// which the content moved or the view or content changed size.
//
// Subclasses add behaviour after the base handling by overriding the drag
// methods and calling the base first.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 at the left or bottom edge, 1 at the right or top edge. With content
    // no larger than the view: 0 or 1 by the side the content is on.
    Vector2 normalizedPosition();
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    // The rectangle the content scrolls in.
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // For subclasses copied by Instantiate: points the content and viewport
    // at the copies.
    void RemapRefs(const RefRemap& remap) override;

    // How far the content must move on each axis to be back inside the
    // view, after moving it by `delta` (zero inside, or when unrestricted).
    Vector2 CalculateOffset(Vector2 delta);

protected:
    // Moves the content, leaving disabled axes where they are.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };
    void UpdateBounds();
    Box ContentBoxInView() const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    void UpdatePrevData();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Box viewBounds_, contentBounds_;
    Box prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace eng

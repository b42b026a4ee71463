/*
 * Passes drags on to callbacks, each skipped when unset. UIScrollRect lets the base class scroll
 * first, so its listeners see the updated view; UIScrollHandle moves nothing itself and only
 * reports scaled deltas.
 */
#include "game/core/UIScrollRect.h"

void UIScrollRect::OnBeginDrag(eng::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    if (eventBeginDrag) eventBeginDrag();
}

void UIScrollRect::OnDrag(eng::PointerEventData& e) {
    ScrollRect::OnDrag(e);
    if (eventDrag) eventDrag();
}

void UIScrollRect::OnEndDrag(eng::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (eventEndDrag) eventEndDrag();
}

void UIScrollHandle::Start() {
    if (!canvasGroup) canvasGroup = GetComponent<eng::CanvasGroup>();
    if (!canvas) canvas = GetComponentInParent<eng::Canvas>();
}

eng::Vector2 UIScrollHandle::Scaled(eng::Vector2 delta) const {
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // A 30 pixel move at scale factor 1.5 becomes 20 units. A missing canvas counts as 1, and a
    // zero factor leaves the delta as it is instead of dividing by it.
    return scale > 0 ? delta / scale : delta;
}

void UIScrollHandle::OnBeginDrag(eng::PointerEventData&) {
    // Lets pointer hits reach what lies beneath during the drag; OnEndDrag must turn it back on.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (OnEventBeginDrag) OnEventBeginDrag();
}

void UIScrollHandle::OnDrag(eng::PointerEventData& e) {
    direction = Scaled(e.delta);
    if (OnMoveDirection) OnMoveDirection(direction.x, direction.y);
}

void UIScrollHandle::OnEndDrag(eng::PointerEventData& e) {
    direction = Scaled(e.delta);
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (OnMoveVelocityDirection) OnMoveVelocityDirection(direction.x, direction.y);
}

void UIScrollHandle::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(canvas);
    remap.Remap(canvasGroup);
}

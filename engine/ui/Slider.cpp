/*
 * Turns presses and drags into a value, and the value into anchors for the fill and the handle. A
 * pointer position becomes a point in the area's local space, then a 0..1 fraction, then a value
 * that SetValue clamps, stores, shows and announces. A left press sets gripOffset_, which later
 * drags subtract, so OnPointerDown has to run before OnDrag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Passing the current value through SetValue again fits it to the new range: in 0..1 with
    // value 0.2, a minimum of 0.5 moves the value to 0.5 and raises onValueChanged.
    SetValue(value_);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    SetValue(value_);
}
void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

float Slider::Clamp(float v) const {
    // The bounds are sorted first, so a range given backwards (min 10, max 0) still clamps to
    // 0..10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? Mathf::Round(c) : c;
}

void Slider::SetValue(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_) {
        // Even an unchanged value is redrawn, because a new range moves its fraction: 5 is half of
        // 0..10 but a quarter of 0..20.
        UpdateVisuals();
        return;
    }
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so the value counts as being at the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            // Only the slider's axis is narrowed; the other keeps 0..1. At n = 0.3 the fill spans
            // 0..0.3, or 0.7..1 when reversed.
            Vector2 mn{0, 0}, mx{1, 1};
            float& lo = axis == 0 ? mn.x : mn.y;
            float& hi = axis == 0 ? mx.x : mx.y;
            if (Reversed())
                lo = 1 - n;
            else
                hi = n;
            fill->SetAnchors(mn, mx);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // Both anchors get this same number on the slider's axis, so the handle is pinned to one
        // point there.
        float at = Reversed() ? 1 - n : n;
        (axis == 0 ? mn.x : mn.y) = at;
        (axis == 0 ? mx.x : mx.y) = at;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::ValueFromPointer(const PointerEventData& e) {
    // The rectangle the handle (else the fill) moves in.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) return;
    Rect r = area->rect();
    Vector2 local = RectTransformUtility::ScreenPointToLocalPoint(*area, e.position) - gripOffset_;
    int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    // Written as a negation so that a NaN size is rejected along with zero and negative ones.
    if (!(size > 0)) return;
    // With r.x = -100 and a width of 200, a local x of 50 gives (50 + 100) / 200 = 0.75, or 0.25
    // once reversed.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared on each accepted press, so a press beside the handle does not reuse the offset of an
    // earlier grip.
    gripOffset_ = {};
    RectTransform* h = handleRect.get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(*h, e.position)) {
        // Grip: the offset from the handle's centre, in the area's space.
        if (RectTransform* area = h->parentRect()) {
            Vector2 at = RectTransformUtility::ScreenPointToLocalPoint(*area, e.position);
            Vector3 c = area->transform()->InverseTransformPoint(h->transform()->TransformPoint(
                {h->rect().center().x, h->rect().center().y, 0}));
            gripOffset_ = at - Vector2{c.x, c.y};
        }
        // A press on the handle only records the grip; the value first moves in OnDrag.
        return;
    }
    ValueFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    ValueFromPointer(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through SetValue, so correcting the value on enable raises no
    // event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::RemapRefs(const RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(fillRect);
    remap.Remap(handleRect);
}

}  // namespace eng

#pragma once
// A value between minValue and maxValue set by pressing or dragging along
// the slider. The fill rectangle grows from the start edge to the value
// (an Image of type Filled gets its fill amount instead) and the handle sits
// at the value. Pressing on the handle keeps the grip offset, so the value
// does not jump under the finger.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (rounded with whole numbers); raises
    // onValueChanged when it changes and notify is set.
    void SetValue(float v, bool notify = true);
    void SetValueWithoutNotify(float v) { SetValue(v, false); }
    // 0..1 over the range.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void OnEnable() override;
    void RemapRefs(const RefRemap& remap) override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void ValueFromPointer(const PointerEventData& e);
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Vector2 gripOffset_;
};

}  // namespace eng

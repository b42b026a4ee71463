#pragma once
// What the UI's per-frame walks and rect computations need to know of a
// component, by its dynamic type: found once per type with dynamic_cast,
// then looked up by the type's type_info. Every graphic of every canvas is
// drawn and hit-tested each frame, and every rect asks for its parent's.
#include <cstdint>

namespace eng {
class Component;
class GameObject;
class RectTransform;
class Mask;
}  // namespace eng

namespace eng::detail {

// kUiMask: a Mask or a RectMask2D; kUiGraphicMask: a Mask (it may hide its graphic).
enum UiKind : uint8_t { kUiGraphic = 1, kUiMask = 2, kUiCanvas = 4, kUiRectTransform = 8, kUiGraphicMask = 16 };

uint8_t UiKindOf(const Component& c);
// The object's first RectTransform, as GetComponent<RectTransform>() finds it.
RectTransform* FirstRectTransform(const GameObject& go);
// The object's first Mask, as GetComponent<Mask>() finds it.
Mask* FirstMask(const GameObject& go);

}  // namespace eng::detail

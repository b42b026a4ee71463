#pragma once
// What the UI's per-frame walks and rect computations need to know of a
// component, by its dynamic type: found once per type with dynamic_cast,
// then looked up by the type's type_info. Every graphic of every canvas is
// drawn and hit-tested each frame, and every rect asks for its parent's.
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class RectTransform;
class Mask;
class Canvas;
class CanvasGroup;
class Graphic;
}  // namespace eng

namespace eng::detail {

// kUiMask: a Mask or a RectMask2D; kUiGraphicMask: a Mask (it may hide its graphic).
enum UiKind : uint8_t {
    kUiGraphic = 1,
    kUiMask = 2,
    kUiCanvas = 4,
    kUiRectTransform = 8,
    kUiGraphicMask = 16,
    kUiCanvasGroup = 32,
};

// A small table by the dynamic type's type_info; a type that collides with
// another is simply worked out again. The lookup is inline: the walks ask
// it for every component of every object they pass.
struct UiKindEntry {
    const std::type_info* type = nullptr;
    uint8_t kind = 0;
};
inline UiKindEntry gUiKinds[256];
uint8_t UiKindWorkedOut(const Component& c, UiKindEntry& slot);

inline uint8_t UiKindOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    // Fibonacci hashing: type_info objects sit close together, so their
    // low address bits alone would crowd a few slots.
    UiKindEntry& e = gUiKinds[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56];
    return e.type == type ? e.kind : UiKindWorkedOut(c, e);
}
// The object's first RectTransform, as GetComponent<RectTransform>() finds it.
RectTransform* FirstRectTransform(const GameObject& go);
// The object's first Mask, as GetComponent<Mask>() finds it.
Mask* FirstMask(const GameObject& go);
// The object's first Graphic, as GetComponent<Graphic>() finds it.
Graphic* FirstGraphic(const GameObject& go);
// The object's first Canvas, as GetComponent<Canvas>() finds it.
Canvas* FirstCanvas(const GameObject& go);
// The first Canvas on the object or up its parents, active or not, as
// GetComponentInParent<Canvas>(true) finds it.
Canvas* CanvasInParent(const GameObject& go);

}  // namespace eng::detail

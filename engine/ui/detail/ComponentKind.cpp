/*
 * Sorts components into UI kinds and answers "first component of this kind" queries from the
 * result. A query goes through an object's components in order and tests the bits UiKindOf
 * returns. The dynamic_casts run only when a type's table slot holds another type, so repeated
 * queries mostly cost a hash and a compare.
 */
#include "engine/ui/detail/ComponentKind.h"

#include <cstdint>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng::detail {

// Bits add up: a Mask sets both kUiMask and kUiGraphicMask, 2 | 16 = 18, while other kinds may
// join them.
uint8_t UiKindWorkedOut(const Component& c, UiKindEntry& slot) {
    uint8_t kind = 0;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kUiGraphic;
    if (dynamic_cast<const RectMask2D*>(&c) || dynamic_cast<const Mask*>(&c)) kind |= kUiMask;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kUiCanvas;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= kUiRectTransform;
    if (dynamic_cast<const Mask*>(&c)) kind |= kUiGraphicMask;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kUiCanvasGroup;
    // Replaces whatever type held the slot. Kind 0 is stored too, so components outside the UI
    // also skip the casts next time.
    slot = {&typeid(c), kind};
    return kind;
}

RectTransform* FirstRectTransform(const GameObject& go) {
    for (Component* c : go.components())
        if (UiKindOf(*c) & kUiRectTransform) return static_cast<RectTransform*>(c);
    return nullptr;
}

namespace {
// Callers static_cast the result, so the bit they pass must match the type they cast to; null
// stays null.
Component* FirstOfKind(const GameObject& go, uint8_t kind) {
    for (Component* c : go.components())
        if (UiKindOf(*c) & kind) return c;
    return nullptr;
}
}  // namespace

Mask* FirstMask(const GameObject& go) {
    if (Mask::live() == 0) return nullptr;
    return static_cast<Mask*>(FirstOfKind(go, kUiGraphicMask));
}

Graphic* FirstGraphic(const GameObject& go) { return static_cast<Graphic*>(FirstOfKind(go, kUiGraphic)); }

Canvas* FirstCanvas(const GameObject& go) { return static_cast<Canvas*>(FirstOfKind(go, kUiCanvas)); }

Canvas* CanvasInParent(const GameObject& go) {
    // Starts at the object itself, so its own canvas wins over a parent's.
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (Canvas* c = FirstCanvas(*t->gameObject())) return c;
    return nullptr;
}

}  // namespace eng::detail

#include "engine/ui/detail/ComponentKind.h"

#include <cstdint>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng::detail {

uint8_t UiKindOf(const Component& c) {
    // A small table by the type_info's address; a type that collides with
    // another is simply worked out again.
    struct Entry {
        const std::type_info* type = nullptr;
        uint8_t kind = 0;
    };
    static Entry table[64];
    const std::type_info* type = &typeid(c);
    Entry& e = table[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (e.type == type) return e.kind;
    uint8_t kind = 0;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kUiGraphic;
    if (dynamic_cast<const RectMask2D*>(&c) || dynamic_cast<const Mask*>(&c)) kind |= kUiMask;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kUiCanvas;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= kUiRectTransform;
    if (dynamic_cast<const Mask*>(&c)) kind |= kUiGraphicMask;
    e = {type, kind};
    return kind;
}

RectTransform* FirstRectTransform(const GameObject& go) {
    for (Component* c : go.components())
        if (UiKindOf(*c) & kUiRectTransform) return static_cast<RectTransform*>(c);
    return nullptr;
}

Mask* FirstMask(const GameObject& go) {
    for (Component* c : go.components())
        if (UiKindOf(*c) & kUiGraphicMask) return static_cast<Mask*>(c);
    return nullptr;
}

}  // namespace eng::detail

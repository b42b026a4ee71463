/*
 * Resolves what a graphic is drawn with and hit-tested against, looking up its rectangle, canvas
 * and group alpha on each call instead of caching them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng {

const MaterialPtr& Graphic::materialForRendering() const { return material ? material : Material::DefaultUI(); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(*gameObject()); }

Canvas* Graphic::canvas() const { return detail::CanvasInParent(*gameObject()); }

Color Graphic::EffectiveColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::AlphaAt(*gameObject());
    return c;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screen);
}

// Called for its side effect: Of adds the RectTransform when the object has none.
void Graphic::Awake() { RectTransform::Of(*gameObject()); }

}  // namespace eng

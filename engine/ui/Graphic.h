#pragma once
// The base of everything a canvas draws and the pointer can hit: a colour,
// a material, and whether it is a pointer target. A graphic fills its
// RectTransform's rectangle (added to the object when missing).
//
// What is drawn: colour x tint x the alpha of the canvas groups above.
// The tint is the selectable's transition colour (Selectable.h), kept apart
// from `color` so scripts and tweens that set the colour are not undone by
// a button's press state.
//
// Hit test: an enabled graphic of an active object, with raycastTarget, on
// an enabled canvas, whose rectangle holds the point, inside every mask
// above it, with no canvas group above it that stops blocking raycasts. A
// fully transparent graphic is still hit (it is how invisible blockers are
// made).
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace eng {

class Canvas;
class RectTransform;
class UIDrawContext;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // None: the default UI material.
    MaterialPtr material;

    const MaterialPtr& materialForRendering() const;
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it (none outside a canvas).
    Canvas* canvas() const;

    Color tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    // The colour as drawn: colour x tint, alpha x the canvas groups' alpha.
    Color EffectiveColor() const;

    // True when the screen point lies on this graphic's rectangle (masks
    // and canvas groups are the raycaster's business). Override to refine
    // the shape.
    virtual bool ContainsScreenPoint(Vector2 screen) const;

    // Sizes the rectangle to the graphic's natural size, when it has one.
    virtual void SetNativeSize() {}

    // Adds this graphic's draw items (enabled graphics of active objects).
    virtual void Collect(UIDrawContext& context) const {}

    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color tint_ = Color::white();
};

}  // namespace eng

#pragma once
// A UI picture: a sprite drawn over the rectangle, tinted by the colour.
//  - Simple: the sprite stretched over the rectangle (or fitted inside it,
//    keeping its aspect, with preserveAspect);
//  - Sliced: nine-slice by the sprite's border;
//  - Tiled: the sprite repeated at its native size;
//  - Filled: a part of the sprite shown by fillAmount (0..1, clamped) along
//    fillMethod from fillOrigin. Linear fills are cut into the draw item;
//    a radial fill's item is the whole quad, and the backend sweeps it from
//    the image's fill settings (the item's source).
// Without a sprite the rectangle is drawn in the plain colour.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method:
    //   Horizontal: 0 left, 1 right.       Vertical: 0 bottom, 1 top.
    //   Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    //   Radial180: 0 bottom, 1 left, 2 top, 3 right.
    //   Radial360: 0 bottom, 1 right, 2 top, 3 left.

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sprite texels per canvas unit (sprite pixels per unit over the
    // canvas's reference pixels per unit).
    float pixelsPerUnit() const;
    // The sprite's size in canvas units; zero without a sprite.
    Vector2 NativeSize() const;
    // Sizes the rectangle to NativeSize (anchors brought together).
    void SetNativeSize() override;

    // The part of the rectangle the picture covers after preserveAspect
    // and (for linear fills) the fill, in local units, and the matching
    // texture window.
    void DrawnRect(Rect& local, Rect& uv) const;

    void Collect(UIDrawContext& context) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace eng

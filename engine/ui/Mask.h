#pragma once
// Masks clip what lies below them in the hierarchy to their rectangle, for
// drawing and for pointer hits (a point outside the mask reaches nothing
// below it).
//  - RectMask2D: clips to its own rectangle; needs no graphic.
//  - Mask: clips to the rectangle of the graphic on its object and, with
//    showMaskGraphic false, hides that graphic (it still takes pointer
//    hits). The clip is the rectangle, not the sprite's shape.
#include "engine/core/Component.h"

namespace eng {

class RectMask2D final : public Component {};

class Mask final : public Component {
public:
    Mask() { ++live_; }
    Mask(const Mask& other) : Component(other), showMaskGraphic(other.showMaskGraphic) { ++live_; }
    ~Mask() override { --live_; }

    bool showMaskGraphic = true;

    // Masks in existence: every drawn graphic asks whether a mask on its
    // object hides it, and most screens have none.
    static int live() { return live_; }

private:
    static inline int live_ = 0;
};

}  // namespace eng

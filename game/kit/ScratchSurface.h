#pragma once
// A rubbing surface for a level scene, in one statement:
//
//   Rubsheet* dirt = kit::ScratchSurface(hand, cam, "Dirt", {0.6f, -2}, {3.6f, 2.4f}, brown, 4, 1.0f);
//
// makes the layer object "DirtLayer" at the point (what a tool hides when
// the surface is finished) holding the card "Dirt" with its Rubsheet,
// EraseProgress and RubsheetManager. The card shows `color` over `size`,
// drawn at `order`, and the brush is about `brushWorld` units wide on it. A
// surface that starts wiped away (one a tool paints on in Restore mode)
// carries no caption, which would show over what lies beneath it.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/toolkit/Rubsheet.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace kit {

RubsheetAsset::Rubsheet* ScratchSurface(eng::Transform* parent, eng::Camera* cam, const std::string& name,
                                        eng::Vector2 at, eng::Vector2 size, eng::Color color, int order,
                                        float brushWorld, bool startsWiped = false);

}  // namespace kit

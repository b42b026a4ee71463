#pragma once
// Engine-internal: each registered renderer's tint as its last tint change
// reported it, in the registry's order (RendererRegistry.h). Kept only for
// the sprite renderers the render list keeps across frames, and read only
// for those whose tint stamp moved: the list recolours their items from
// this contiguous copy instead of visiting each renderer.
#include <vector>

#include "engine/math/Color.h"

namespace eng::detail {

// A plain global, so the tint setter reaches it inline.
extern std::vector<Color> gRenderTints;
inline std::vector<Color>& RenderTints() { return gRenderTints; }

}  // namespace eng::detail

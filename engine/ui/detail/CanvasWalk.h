#pragma once
// The walk over one canvas's graphics in draw order (bottom first), shared
// by drawing and pointer hits. It skips inactive objects, disabled graphics,
// subtrees under a disabled nested canvas, and nested canvases that keep an
// order of their own (they are walked as canvases of their own). Each
// graphic comes with the mask rectangles above it, outermost first.
#include <functional>
#include <vector>

namespace eng {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace eng

namespace eng::detail {

using MaskList = std::vector<const RectTransform*>;
void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const MaskList&)>& visit);

}  // namespace eng::detail

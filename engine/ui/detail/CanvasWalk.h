#pragma once
// The walk over one canvas's graphics in draw order (bottom first), shared
// by drawing and pointer hits. It skips inactive objects, disabled graphics,
// subtrees under a disabled nested canvas, and nested canvases that keep an
// order of their own (they are walked as canvases of their own). Each
// graphic comes with the mask rectangles above it, outermost first.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/detail/Scratch.h"

namespace eng {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace eng

namespace eng::detail {

// The canvases that keep an order of their own, bottom first, as
// Canvas::SortedBottomToTop gives them, without a copy: sorted again only
// when a canvas, a sorting value, the loaded scenes or the hierarchy
// changed. Valid until the next call.
const std::vector<Canvas*>& SortedCanvases();
// How many times that order has been sorted (for tests of the cache).
uint64_t CanvasOrderSorts();

// Kept lists of canvases, for a pass that goes through a copy of the
// registry or of the order while running code that may change them.
struct CanvasBuffer {
    std::vector<Canvas*> canvases;
};
ScratchPool<CanvasBuffer>& CanvasBuffers();

using MaskList = std::vector<const RectTransform*>;
void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const MaskList&)>& visit);

}  // namespace eng::detail

#pragma once
// The pointer side of a canvas. Every canvas that keeps an order of its own
// (a root canvas, or a nested one that overrides sorting) is hit by the
// pointer as it is; putting a GraphicRaycaster on its object is allowed (as
// scenes built after the original do) and disabling that raycaster takes
// the canvas out of the pointer's way: it is drawn, but nothing on it is hit
// and it blocks nothing.
#include "engine/core/Component.h"

namespace eng {

class GraphicRaycaster final : public Component {};

}  // namespace eng

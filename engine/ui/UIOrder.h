#pragma once
// Hierarchy order of UI objects: depth first, parents before children,
// siblings in sibling order; roots in scene order. Later is drawn above.
#include "engine/core/Transform.h"

namespace eng::detail {

// True when a comes before b in depth-first hierarchy order.
bool HierarchyBefore(const Transform& a, const Transform& b);

}  // namespace eng::detail

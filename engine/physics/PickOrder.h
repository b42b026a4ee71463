#pragma once
// The order in which overlapping colliders are picked by the pointer and
// reported by point tests: nearer the camera (smaller world z) first, then
// the one drawn on top (higher sorting layer, then higher sorting order),
// then the later created. Drawing order comes from the renderers: the
// rendering layer installs the source; until then every object sorts as 0.
#include <compare>
#include <functional>

namespace eng {

class Collider2D;
class GameObject;

struct SortingKey {
    int layer = 0;  // the sorting layer's place in the layer order
    int order = 0;  // order within the layer
    constexpr auto operator<=>(const SortingKey&) const = default;
};

class PickOrder {
public:
    using SortingSource = std::function<SortingKey(const GameObject&)>;
    // An empty source restores the default (all 0).
    static void SetSortingSource(SortingSource source);
    static SortingKey SortingOf(const GameObject& object);
    // True when `a` is picked before `b`.
    static bool Before(const Collider2D& a, const Collider2D& b);
};

}  // namespace eng

#pragma once
// A sorting group: every renderer under this object sorts as one unit, at
// the group's sorting layer, order and depth, and by its own keys inside
// the group.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class SortingGroup final : public Component {
public:
    SortingGroup() = default;
    // A copy is a group of its own (its own place among equal groups).
    SortingGroup(const SortingGroup& o) : Component(o), sortingOrder(o.sortingOrder), layerId_(o.layerId_) {}

    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return layerId_; }
    void SetSortingLayerID(int id) { layerId_ = id; }
    int sortingOrder = 0;

    // Number of enabled sorting groups on active objects (the render list
    // skips the search for groups while there is none).
    static int ActiveCount();

    void OnEnable() override;
    void OnDisable() override;

private:
    int layerId_ = 0;
    uint64_t creationIndex_ = 0;
    friend class RenderList;
    friend struct RenderListBuilder;
};

}  // namespace eng

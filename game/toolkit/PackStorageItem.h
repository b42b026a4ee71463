#pragma once
// A bag that drops in, spills its items onto the table one after another and
// falls away. The remote switch "ablv1" chooses the landing points: 0 (the
// default) the fixed world points of trfBag, index-aligned with itemsInBag;
// any other value random points on the table.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class PackStorageItem : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> itemsInBag;  // fall out in this order
    std::vector<eng::Vector3> trfBag;                  // fixed landing points (world)

    static constexpr float kItemGap = 0.125f;  // seconds between two items leaving

    void Start() override;
    void OnDisable() override {}
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(itemsInBag); }

private:
    void Spill();
    int ablv1_ = 0;
};

#pragma once
// A plate on the restaurant's belt: it rides left at Speed and, at local x
// -9.5 or below, comes back in at (9.5, 0, -2) empty, and the controller
// gives it a new dish. It shows the look of the dish it carries; a dish
// still on it when it is given another goes back to the pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/special/SPCLV9/SPCLV9_Types.h"

class SPCLV9_Plate : public eng::Component {
public:
    SPCLV9_OrderType order = SPCLV9_OrderType::None;
    int IndexPlate = 0;
    std::vector<eng::Ref<eng::Transform>> trfPlate;  // the nine looks, by dish type
    float Speed = 2;
    eng::Ref<eng::Transform> trfOldPlate;
    eng::Ref<SPCLV9_Food> food;

    static constexpr float kWrapX = 9.5f;
    static constexpr float kBackZ = -2;

    void Update() override;
    // The plate's dish becomes `type` (None: none); the look follows.
    void SetPlate(SPCLV9_OrderType type);
};

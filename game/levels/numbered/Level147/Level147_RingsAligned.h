#pragma once
// The level's one task: reported once every ring stands within the
// tolerance of its aligned angle (local z of 0) while no pointer is held,
// so a ring swept past its place on the way does not count.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"

class Level147_RingsAligned : public ItemGame {
public:
    std::vector<eng::Ref<eng::Transform>> rings;
    float tolerance = 10;  // degrees either side of the aligned angle

    // How far, in degrees (0 to 180), the angle is from the aligned one.
    static float OffBy(float degrees);
    bool AllAligned() const;

    void Update() override;

private:
    bool reported_ = false;
};

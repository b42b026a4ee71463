#pragma once
// The aquarium's tray: the scroll tray of the nursery levels, taller, for
// the aquarium's own items.
#include "game/levels/numbered/common/Level144_Scroll.h"

class Level150_Scroll : public Level144_Scroll {
public:
    static constexpr float kHeight = 3.03f;

protected:
    float Height() const override { return kHeight; }
    void SetPosBegin(eng::Transform& item, eng::Vector3 pos) const override;
};

#pragma once
// A heart of the sweetheart room: it has no place of its own; on release it
// asks the controller for a free slot of its size near where it lies, goes
// there and reports to phase 2.
#include "game/levels/special/SPCLV1/SPCLV1_DragDropPhase1.h"

class SPCLV1_DragDropHeart : public SPCLV1_Placeable {
public:
    bool IsBig = false;

protected:
    std::optional<eng::Vector3> PlaceFor(eng::Vector3 local) override;
    void Report() override;
};

#pragma once
// A phase-2 item of the park: placed, it hides trfHide and shows trfActive
// (which stands in for it), reports, and goes itself.
#include "game/levels/special/SPCLV5/SPCLV5_Phase1_DragDrop.h"

class SPCLV5_Phase2_DragDrop : public SPCLV5_Placing {
public:
    eng::Ref<eng::Transform> trfHide;    // optional
    eng::Ref<eng::Transform> trfActive;  // optional

protected:
    void Placed() override;
};

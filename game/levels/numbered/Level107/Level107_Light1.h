#pragma once
// The old bulb in the socket. Unscrewed all the way out it leaves the
// socket as the broken bulb, and the switch is locked while the socket is
// empty.
#include "Level107_Screwing.h"
#include "engine/core/Transform.h"

class Level107_Light1 : public Level107_Screwing {
public:
    eng::Ref<eng::Transform> trfBroken;  // the broken bulb, shown when this one comes out

protected:
    void Released() override;
};

#pragma once
// A panel that a finished step slides in (to its local origin) or out (to
// local x = -20), each after its delay.
#include "engine/core/Component.h"

class ItemMove_Vek : public eng::Component {
public:
    float timeDelay = 0.5f;
    void OnActive();
    void OffActive();
};

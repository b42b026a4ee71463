#pragma once
// Something a phase of an H-series level waits for: it reports itself to
// its phase once it is finished. An item without a phase reports nowhere.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Phase_H;

class ItemPhase : public eng::Component {
public:
    eng::Ref<Phase_H> phase_H;  // may be none

    void Done();
};

#pragma once
// Grooming in stages, the level's one task. Phase 1 runs in five stages;
// each stage's container waits to the side and comes to local x 0 in 1 s
// when the tool finishing the stage before succeeds (the duct brings stage
// 2, the first towel stage 3, the clip stage 4, the second towel stage 5);
// finished tools leave to local x 14.5 in 1 s by themselves. The brush
// finishing moves the hint on and brings phase 2 in, where the items go
// into any free slot within 0.5 on each axis (a taken slot leaves the
// list). The last item placed shows the clean look, plays the done jingle
// and reports the task.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SPCLV11_AllPhase : public LevelInstance<SPCLV11_AllPhase> {
public:
    TouchList::Touches touchPhase2;
    eng::Ref<eng::Transform> trfClean;
    std::vector<eng::Vector3> posPhase2;  // free slots, local to the items' parent
    eng::Ref<eng::Transform> trfPhase1_2, trfPhase1_3, trfPhase1_4, trfPhase1_5;
    eng::Ref<eng::Transform> trfPhase2;

    static constexpr float kSlot = 0.5f;
    static constexpr int kDoneJingle = 8;

    // Each brings its stage's container in; the scene may wire them.
    void ShowPhase1_2() { SlideIn(trfPhase1_2.get()); }
    void ShowPhase1_3() { SlideIn(trfPhase1_3.get()); }
    void ShowPhase1_4() { SlideIn(trfPhase1_4.get()); }
    void ShowPhase1_5() { SlideIn(trfPhase1_5.get()); }
    void ShowPhase2();
    // The first free slot within reach of `pos`'s local position, taken off the list.
    bool CheckTouchPhase2(const eng::Transform& pos, eng::Vector3& result);
    void CheckEndPhase2(TouchSpriteRenderer* touch);

    // A stage container (or any tool) to local x 0, and a finished tool out.
    static void SlideIn(eng::Transform* container);
    static void Leave(eng::Transform& tool);
};

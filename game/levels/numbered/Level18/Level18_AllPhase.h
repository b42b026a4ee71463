#pragma once
// The two stages of the clean-up. The scene calls EndPhase1 when the first
// stage is finished: it slides a little aside and gives way to the second.
// The scene calls EndPhase2 after each finished item of the second stage's
// first panel: only once the dirt is gone and every listed bridge is off do
// the panels slide, the first away, the second in. A later call finds
// everything still finished and starts the same slides again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/TouchList.h"

class Level18_AllPhase : public eng::Component {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2;
    eng::Ref<eng::Transform> trfPhase2_1, trfPhase2_2;
    TouchList::Touches touchs;          // the second stage's items
    eng::Ref<eng::GameObject> trfDirty;  // gone before the panels slide

    static constexpr float kAsideX = -2.2f, kAsideTime = 0.35f;
    static constexpr LevelScript::PhaseSlide kPanels{.out = {.to = -15, .ease = eng::Ease::InOutBack},
                                                     .in = {.to = 0, .ease = eng::Ease::InOutBack}};

    void EndPhase1();
    void EndPhase2();
};

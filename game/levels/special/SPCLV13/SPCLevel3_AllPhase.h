#pragma once
// The toaster clean-up, the level's one task. A tap on the plug pulls it
// out and makes the clutter touchable; the last thing thrown off moves the
// hint on and brings the spray in. Phase 1's four tools come one after
// another (spray, wash, rag, duster); phase 2 cleans a row of spots, the
// spray, the wash and the rag taking each spot in turn, parking on the left
// between turns; the rag's last spot moves the hint on and, 1 s later,
// brings phase 3. There the parts go back, and a tap on the second plug
// plugs the toaster in: it shows its finish and reports the task.
//
// The second plug names every part as a requirement: tapped before they
// are all placed it refuses with the angry face, so phase 3 cannot be
// skipped; it works once.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SPCLevel3_AllPhase : public LevelInstance<SPCLevel3_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPlug;
    TouchList::Touches touchPhase1_1;  // clutter still to clear
    eng::Ref<eng::Transform> trfBinhxitPhase1_2, trfWashPhase1_2, trfRagPhase1_2, trfDusterPhase1_2;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    eng::Ref<eng::Transform> trfBinhxitPhase2, trfWashPhase2, trfRagPhase2;
    eng::Ref<eng::Transform> trfPlugPhase3;
    eng::Ref<eng::Transform> trfWild;
    TouchList::Touches touchRequirmentsPlug;  // the parts the second plug waits for

    static constexpr float kPlugUp = 4.62f;
    static constexpr float kPlugPhase3Up = 5.73f;
    static constexpr eng::Vector3 kParked{-14.5f, -4, 0};

    // Wired to the first plug.
    void TouchPlug();
    void OnEndPhase1_1(TouchSpriteRenderer* touch);
    void ShowWashPhase1_2() { Pass(trfBinhxitPhase1_2, trfWashPhase1_2); }
    void ShowRagPhase1_2() { Pass(trfWashPhase1_2, trfRagPhase1_2); }
    void ShowDusterPhase1_2() { Pass(trfRagPhase1_2, trfDusterPhase1_2); }
    void ShowPhase2();
    void ShowWashPhase2() { Turn(trfBinhxitPhase2, trfWashPhase2); }
    void ShowRagPhase2() { Turn(trfWashPhase2, trfRagPhase2); }
    void ShowBinhxitPhase2() { Turn(trfRagPhase2, trfBinhxitPhase2); }
    void EndPhase2();
    // Wired to the second plug.
    void OnPlug();

private:
    // Phase 1: `out` leaves to local x 14.5 (hidden there), `in` comes to 0.
    static void Pass(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in);
    // Phase 2: the same, `out` parked on the left for its next turn.
    static void Turn(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in);
    bool plugged_ = false;
};

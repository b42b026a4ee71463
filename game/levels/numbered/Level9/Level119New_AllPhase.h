#pragma once
// The five-screen tool chain's controller: each tool, when done, calls the
// next step here, which counts a move, brings in the next tool or screen
// and advances the hint on entering screens 2, 3 and 5, at the end of
// screen 3 and when the body is opened. The vinegar on screen 5 reports the
// level's one task.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level119New_AllPhase : public LevelInstance<Level119New_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4, trfPhase5;
    eng::Ref<eng::Transform> trfToolPhase2;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase3;  // screen 3's items still to release
    std::vector<eng::Ref<TouchSpriteRenderer>> touchOrgans;  // switched on once the body is open
    eng::Ref<eng::Transform> trfToolPhase4_1, trfScissorsPhase4, trfToolPhase4_2;

    void ShowPhase2();
    void ShowToolPhase2();
    void ShowPhase3();
    void ShowPhase4(TouchSpriteRenderer* touch);
    void ShowOrgar();
    void EndOrgar(TouchSpriteRenderer* touch);
    void ShowScissorsPhase4();
    void ShowToolPhase4_2();
    void ShowPhase5();

private:
    // The finished screen leaves and the next one comes in.
    static void NextScreen(const eng::Ref<eng::Transform>& done, const eng::Ref<eng::Transform>& next);
};

// The multi-phase framework on three screens: the slide after the
// transition time, the report of each finished phase's own root, the last
// phase reporting at once, a sprite already off that does not hold its
// phase back, two phases finishing within one wait, and a finishing handler
// beyond the last root.
#include <gtest/gtest.h>

#include <vector>

#include "PhaseScenes.h"
#include "ToolkitFixture.h"
#include "engine/core/Log.h"
#include "game/toolkit/LevelMultiPhasesController.h"

namespace toolkit_test {
namespace {

class MultiPhase : public ToolkitFixture {
protected:
    MultiPhase() { RegisterPhaseScenes(); }

    float ContainerX() const { return Object("Phases")->transform()->localPosition().x; }
    LevelMultiPhasesController* Controller() const { return rt.Get<LevelMultiPhasesController>("Phases"); }
};

TEST_F(MultiPhase, EachPhaseSlidesAfterTheWaitAndTheLastReportsAtOnce) {
    StartLevel(kThreePhasesScene);
    Tap("A");
    EXPECT_EQ(Controller()->PhaseCount(), 1);
    EXPECT_EQ(PhaseEventCounts(), std::vector<int>{1}) << "Events run as the count moves on, before the wait";

    Seconds(kPhaseWait - 0.05f);
    EXPECT_FLOAT_EQ(ContainerX(), 0) << "no slide before the transition time";
    EXPECT_TRUE(IsOpen("Phase1"));
    Seconds(0.1f);
    EXPECT_FALSE(IsOpen("Phase1")) << "reported with the slide's start, not its end";
    EXPECT_TRUE(IsOpen("Phase2"));
    // OutBack over 0.4 s: past the target three quarters of the way, on it at the end.
    Seconds(0.25f);
    EXPECT_LT(ContainerX(), kPhaseSpacing - 0.5f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(ContainerX(), kPhaseSpacing);

    // "BOff" was switched off from the start: "B" alone finishes phase 2.
    Tap("B");
    EXPECT_EQ(Controller()->PhaseCount(), 2);
    Seconds(kPhaseWait + 0.45f);
    EXPECT_FALSE(IsOpen("Phase2"));
    EXPECT_FLOAT_EQ(ContainerX(), 2 * kPhaseSpacing);

    Tap("C");
    EXPECT_FALSE(IsOpen("Phase3")) << "the last phase reports at once";
    EXPECT_TRUE(level()->IsWon());
    Seconds(1);
    EXPECT_FLOAT_EQ(ContainerX(), 2 * kPhaseSpacing) << "and does not slide";
    EXPECT_EQ(PhaseEventCounts(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MultiPhase, AnInactiveHandlerOrADeactivatedSpriteFinishesNothing) {
    StartLevel(kThreePhasesScene);
    // Deactivating the sprite's object raises the notice but does not
    // switch the sprite off.
    Object("A")->SetActive(false);
    EXPECT_EQ(Controller()->PhaseCount(), 0);
    Object("A")->SetActive(true);
    // A handler that is not active in the scene ignores its sprites.
    Object("LevelControl/Phases/Phase1/Handler")->SetActive(false);
    Tap("A");
    EXPECT_FALSE(TouchOn("A"));
    EXPECT_EQ(Controller()->PhaseCount(), 0);
    EXPECT_TRUE(PhaseEventCounts().empty());
}

TEST_F(MultiPhase, TwoPhasesFinishingWithinOneWaitReportTheirOwnRoots) {
    StartLevel(kExtraPhaseScene);
    Tap("A");
    Tap("B");  // while phase 1's transition still waits
    EXPECT_EQ(Controller()->PhaseCount(), 2);
    Seconds(kPhaseWait + 0.5f);
    EXPECT_FALSE(IsOpen("Phase1"));
    EXPECT_FALSE(IsOpen("Phase2"));
    EXPECT_FLOAT_EQ(ContainerX(), 2 * kPhaseSpacing) << "both slides go to the newest count";
    Tap("C");
    EXPECT_TRUE(level()->IsWon());
}

// After a win input is closed, so the extra finish comes while the earlier
// phases still wait for their transitions.
TEST_F(MultiPhase, AFinishingHandlerBeyondTheLastRootIsIgnoredWithAConsoleLine) {
    StartLevel(kExtraPhaseScene);
    for (const char* tap : {"A", "B", "C"}) Tap(tap);
    EXPECT_FALSE(IsOpen("Phase3")) << "the third count is the last root's, reported at once";
    EXPECT_FALSE(level()->IsWon()) << "roots 1 and 2 still wait";
    Tap("D");
    EXPECT_EQ(Controller()->PhaseCount(), 3);
    EXPECT_TRUE(eng::Log::Contains("Phase Extra finished after all 3 phase roots of Phases were counted; ignored"));
    EXPECT_EQ(PhaseEventCounts(), (std::vector<int>{1, 2, 3})) << "the ignored phase runs no Events";
    Seconds(kPhaseWait + 0.1f);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_FLOAT_EQ(ContainerX(), 0) << "no slide past the last screen";
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

}  // namespace
}  // namespace toolkit_test

// The carrier played through by pointer and clock, after the boxes and the
// pour: the spoon takes peas into its two slots and lets them drop in the
// bowl, one slot per drag event; the last piece delivered, the release
// ends the step and wins the fixture.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "game/levels/step_drag/common/Carrier.h"
#include "game/levels/step_drag/common/Pour.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

class CarryStep : public StepDragPlay {
protected:
    void SetUp() override {
        StartLevel(kThreeSteps);
        FinishBoxes();
        input.PressObject("Jug").MoveTo({0.8f, -0.6f}).Wait(170).Release();
        PlayInput();
        ASSERT_EQ(StepManager::index, 2);
        rt.StepSeconds(0.3f);
    }
    // The finger where the spoon's pick-up point comes to `point`.
    static Vector2 FingerFor(Vector2 point) { return point - Vector2{0, 2 + kSpoonReach}; }
    bool Delivered(int i) { return Of<ItemTransport_Done>("BowlPea" + std::to_string(i))->isDone; }
    bool Held(int slot) { return Of<ItemDrag_Transport_Vek>("Spoon")->typeTransports[slot].isDone; }
};

TEST_F(CarryStep, TwoPeasInReachFillBothSlotsOnOneEventAndTheBowlTakesOneSlotPerEvent) {
    input.PressObject("Spoon").MoveTo(FingerFor({-1.8f, -1}));
    PlayInput();
    EXPECT_TRUE(Held(0));
    EXPECT_TRUE(Held(1)) << "both on the same drag event";
    EXPECT_EQ(Get("Pea0")->transform()->parent(), Get("Hole0")->transform()) << "the first pea in the first slot";
    EXPECT_EQ(Get("Pea1")->transform()->parent(), Get("Hole1")->transform());

    input.MoveTo(FingerFor({0, 3.5f}));
    PlayInput();
    EXPECT_TRUE(Delivered(0));
    EXPECT_FALSE(Delivered(1)) << "one delivery per drag event";
    EXPECT_FALSE(Held(0)) << "the earlier slot first";
    EXPECT_FALSE(Shown("Pea0"));
    EXPECT_GT(At("BowlPea0").y, 3.45f) << "shown at the dropped pea's height (3.5), a frame into its fall";
    input.Wait(1);
    PlayInput();
    EXPECT_TRUE(Delivered(1));
    rt.StepFrames(25);
    EXPECT_NEAR(At("BowlPea0").y, 3.3f, 1e-3f) << "fallen into place in 0.35 s";
}

TEST_F(CarryStep, ThePeasDeliveredTheReleaseEndsTheStepAndWins) {
    // ---- the winning input of the last step ----
    input.PressObject("Spoon").MoveTo(FingerFor({-1.8f, -1})).Wait(1).MoveTo(FingerFor({0, 3.5f})).Wait(2)
        .MoveTo(FingerFor({2.5f, -1.5f})).Wait(1).MoveTo(FingerFor({0, 3.5f})).Wait(2);
    PlayInput();
    // ----
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Delivered(i)) << i;
    auto* spoon = Of<ItemDrag_Transport_Vek>("Spoon");
    EXPECT_FALSE(spoon->isDone) << "without finishing on a drag, the release decides";
    input.Release();
    PlayInput();
    EXPECT_TRUE(spoon->isDone);
    EXPECT_EQ(StepManager::index, 3);
    EXPECT_TRUE(PlayUntilWon(2));
}

TEST_F(CarryStep, AReleaseShortOfTheEndSendsTheSpoonHomeWithItsPeas) {
    input.PressObject("Spoon").MoveTo(FingerFor({-1.8f, -1})).Wait(1).Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(Local("Spoon"), {-3, -5}), 1e-3f);
    EXPECT_TRUE(Held(0));
    EXPECT_TRUE(Held(1));
    EXPECT_FALSE(Of<ItemDrag_Transport_Vek>("Spoon")->isDone);
}

}  // namespace

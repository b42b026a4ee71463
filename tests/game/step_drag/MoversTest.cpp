// The timed movers on the clock: a move and its completion after the
// delay and the move, the counted moves' parity, a disabled move that never
// completes, and the collider switch.
#include <string>

#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/Movers.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;

namespace {

// Runs the timed mover and the collider switch in one small scene that is registered once and
// started anew for every test. The mover tests call the mover directly, step the clock, and read
// its x and whether "MoverDone" has come into sight. The switch test works by pointer instead,
// pressing the same spot with the item's collider off and then on.
constexpr const char* kMovers = "Level1953";
constexpr eng::Vector3 kPoint{2, 0, 0};

void BuildMovers(eng::Scene&) {
    using namespace kit;
    LevelControl* level = LevelRoot({.TimePlay = 600}, GameCamera());
    auto* steps = Make("Steps", level).Add<StepManager>();
    auto* step = Make("Step", level).Add<ItemStep>();
    steps->itemSteps.emplace_back(step);
    level->itemGames.emplace_back(step);
    auto* mover = Make("Mover", level).Add<Item_Move_2>();
    mover->point = kPoint;
    mover->ObjActives = {Make("MoverDone", level).Hidden().go()};
    auto item = Make("Item", step).At(0, -3).Look({.size = {1, 1}}).Box().Body(eng::RigidbodyType2D::Kinematic);
    // The step's list and the switch below hold the same item, so switching it off acts on the
    // very item the step waits for.
    step->itemDrag_Veks.emplace_back(item.Add<ItemDrag_Vek>());
    Make("Switch", level).Add<On_Off_Colider_Vek>()->itemDrag_Veks = {step->itemDrag_Veks[0]};
}

class Movers : public StepDragPlay {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) SceneRegistry::Register(kMovers, SceneKind::TestFixture, BuildMovers);
        registered = true;
        StartLevel(kMovers);
        rt.StepFrames(2);
    }
    Item_Move_2* Mover() { return Of<Item_Move_2>("Mover"); }
    float X() { return Get("Mover")->transform()->localPosition().x; }
};

// The checks fall at 0.33 s, 0.66 s and 0.72 s, so the completion has to come in the last 0.06 s,
// around 0.7 s after the call.
TEST_F(Movers, AMoveWaitsItsDelayAndCompletesAfterItsTime) {
    Mover()->OnMove();
    rt.StepSeconds(0.33f);
    EXPECT_NEAR(X(), 0, 1e-4f) << "still waiting";
    rt.StepSeconds(0.33f);
    EXPECT_FALSE(Shown("MoverDone"));
    rt.StepSeconds(0.06f);
    EXPECT_NEAR(X(), kPoint.x, 1e-4f);
    EXPECT_TRUE(Shown("MoverDone")) << "0.7 s after the call";
}

// An odd count makes the first move go to the start, where the mover already stands, so firstX is
// 0; an even one goes to the point first. A count of 0 also stays at the start.
struct Counted {
    int loopCount;
    float firstX;  // after the first move
};
class CountedMoves : public Movers, public ::testing::WithParamInterface<Counted> {};

TEST_P(CountedMoves, OddCountsGoToTheStartEvenOnesToThePointThenBack) {
    // Set before the call because the moves use the count up; it is 0 when they end.
    Mover()->loopCount = GetParam().loopCount;
    Mover()->OnMoveLoopCount();
    rt.StepSeconds(0.72f);
    EXPECT_NEAR(X(), GetParam().firstX, 1e-3f);
    // Allows 0.72 s for each counted move on top of the first. With a count of 0 no time is added,
    // so the completion must already have come within the first 0.72 s.
    rt.StepSeconds(0.72f * static_cast<float>(GetParam().loopCount));
    EXPECT_NEAR(X(), 0, 1e-3f) << "back at the start";
    EXPECT_TRUE(Shown("MoverDone"));
    EXPECT_EQ(Mover()->loopCount, 0) << "the count is used up";
}

INSTANTIATE_TEST_SUITE_P(Counts, CountedMoves,
                         ::testing::Values(Counted{2, kPoint.x}, Counted{3, 0}, Counted{0, 0}),
                         [](const auto& info) { return "Count" + std::to_string(info.param.loopCount); });

TEST_F(Movers, AMoverDisabledMidMoveStopsAndNeverCompletes) {
    Mover()->OnMove();
    rt.StepSeconds(0.5f);
    Get("Mover")->SetActive(false);
    // At most about 0.2 s of the move was left when it was disabled. This second and the half
    // second after switching back on are each longer, so a move that ran on or was merely paused
    // would have completed.
    rt.StepSeconds(1);
    Get("Mover")->SetActive(true);
    rt.StepSeconds(0.5f);
    EXPECT_LT(X(), kPoint.x - 0.1f);
    EXPECT_FALSE(Shown("MoverDone"));
}

TEST_F(Movers, TheSwitchLeavesItemsInSightButUntouchableUntilOn) {
    Of<On_Off_Colider_Vek>("Switch")->Off();
    EXPECT_FALSE(Of<eng::Collider2D>("Item")->enabled());
    EXPECT_TRUE(Shown("Item"));
    // Kept before any press, so that both drags begin at the same spot and are measured from it.
    const eng::Vector2 rest = At("Item");
    input.Press(rest).MoveTo({2, 2}).Wait(3).Release();
    PlayInput();
    EXPECT_LT((At("Item") - rest).magnitude(), 1e-3f) << "no drag";
    Of<On_Off_Colider_Vek>("Switch")->On();
    // The distance is read with the finger still down, so where the item goes once let go plays no
    // part.
    input.Press(rest).MoveTo({2, 2}).Wait(3);
    PlayInput();
    EXPECT_GT((At("Item") - rest).magnitude(), 1) << "dragged again";
    input.Release();
    PlayInput();
}

}  // namespace

// The pour played through by pointer and clock: the jug held with its
// spout over the glass fills it, a released jug's stream keeps filling for
// half a second up to the jug's end level.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/Pour.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

// The finger where the tilted jug's spout is well inside the box.
constexpr Vector2 kPourAt{0.8f, -0.6f};

class PourStep : public StepDragPlay {
protected:
    void SetUp() override {
        StartLevel(kThreeSteps);
        FinishBoxes();
        ASSERT_EQ(StepManager::index, 1);
        fill = Of<ProgressWater>("Glass");
    }
    void TakeJugOver() {
        input.PressObject("Jug").MoveTo(kPourAt);
        PlayInput();
    }
    void HoldFor(float seconds) {
        input.Wait(static_cast<int>(seconds * 60 + 0.5f));
        PlayInput();
    }
    void LetGo() {
        input.Release();
        PlayInput();
    }
    ProgressWater* fill = nullptr;
};

TEST_F(PourStep, TheLevelWaitsForTheStreamThenRisesAQuarterASecondAndTheStepEndsOnce) {
    TakeJugOver();
    HoldFor(0.35f);
    EXPECT_EQ(fill->progress, 0) << "the stream has not reached the glass yet";
    EXPECT_TRUE(Shown("Stream0"));
    EXPECT_TRUE(Shown("Splash"));
    HoldFor(0.15f);
    const float started = fill->progress;
    EXPECT_GT(started, 0);
    HoldFor(1);
    EXPECT_NEAR(fill->progress - started, kPourSpeed, 0.01f);
    KeepPicture("pour_half");
    EXPECT_FLOAT_EQ(fill->mar->GetFloat("Process"), fill->progress);
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(fill->mar->GetFloat("_WaveSpeed"), 10) << "fast waves while pouring";
    EXPECT_EQ(StepManager::index, 1);
    HoldFor(1);
    EXPECT_GE(fill->progress, kPourEnd);
    EXPECT_TRUE(Of<ItemDrag_Pour>("Jug")->isDone);
    EXPECT_EQ(StepManager::index, 2) << "the pour's step, and only it, is finished";
    EXPECT_FALSE(Shown("Splash"));
    LetGo();
    rt.StepSeconds(0.4f);
    EXPECT_LT(Near(Local("Jug"), {-3, -4.5f}), 1e-3f) << "back home after a success too";
    EXPECT_EQ(StepManager::index, 2);
}

TEST_F(PourStep, AReleasedJugsStreamFillsHalfASecondMoreAndNeverPastTheEnd) {
    TakeJugOver();
    HoldFor(1);
    LetGo();
    const float released = fill->progress;
    rt.StepSeconds(0.7f);
    EXPECT_NEAR(fill->progress - released, kPourSpeed * 0.5f, 0.01f) << "half a second more";
    const float settled = fill->progress;
    rt.StepSeconds(0.5f);
    EXPECT_EQ(fill->progress, settled);
    EXPECT_LT(Near(Local("Jug"), {-3, -4.5f}), 1e-3f) << "home in 0.35 s";
    EXPECT_FLOAT_EQ(fill->mar->GetFloat("_WaveSpeed"), 10) << "the last fill raised the level: waves stay fast";
    EXPECT_EQ(StepManager::index, 1);

    // Nearly full: the falling stream stops at the jug's end level.
    TakeJugOver();
    while (fill->progress < kPourEnd - 0.05f) HoldFor(0.05f);
    LetGo();
    rt.StepSeconds(1);
    EXPECT_FLOAT_EQ(fill->progress, kPourEnd);
    EXPECT_FLOAT_EQ(fill->mar->GetFloat("_WaveSpeed"), 1) << "a fill at the end level calms the waves";
    EXPECT_EQ(StepManager::index, 1) << "a release does not finish the pour";

    // The next time the spout is over the glass the full glass ends the step.
    TakeJugOver();
    HoldFor(0.1f);
    EXPECT_EQ(StepManager::index, 2);
    LetGo();
}

TEST_F(PourStep, TheSpoutOutOfTheBoxLetsTheStreamGoAndTheNextStreamPours) {
    TakeJugOver();
    HoldFor(0.6f);
    input.MoveTo({-3, -2}).Wait(3).MoveTo(kPourAt);
    PlayInput();
    HoldFor(0.1f);
    auto* first = Of<WaterPour>("Stream0");
    EXPECT_TRUE(first->isActive) << "let go and falling";
    // Each drag event outside the box moved the ring on: four events from 0.
    auto* jug = Of<ItemDrag_Pour>("Jug");
    EXPECT_EQ(jug->indexPour, 1);
    EXPECT_TRUE(Of<WaterPour>("Stream1")->isStart);
    LetGo();
}

TEST_F(StepDragPlay, TheTimedFillRisesFromItsStartToItsEndInItsTime) {
    StartLevel(kThreeSteps);
    const eng::MaterialPtr& m = Of<eng::SpriteRenderer>("TimedFill")->material();
    EXPECT_NEAR(m->GetFloat("Process"), 0.2f, 0.02f);
    rt.StepSeconds(0.5f);
    EXPECT_GT(m->GetFloat("Process"), 0.25f);
    EXPECT_LT(m->GetFloat("Process"), 0.75f);
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(m->GetFloat("Process"), 0.8f);
}

}  // namespace

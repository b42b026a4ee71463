// "Level75", the shoelace, played with the pointer: the tip held on each
// eyelet in turn, in either accepted order, then let go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/levels/step_drag/Level75/RopeDrag.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr int kDwellFrames = 33;  // 0.55 s: more than the half second an eyelet needs
constexpr int kEyelets = 6;

class Level75Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level75"); }

    static std::string Eyelet(int i) { return "Eyelet" + std::to_string(i); }
    RopeDrag* Lace() { return rt.Get<RopeDrag>("Lace"); }
    size_t Threaded() { return Lace()->points.size() - 1; }
    bool IsThreaded(int i) { return rt.Get<ItemRopeShose>(Eyelet(i))->isDone; }

    // Takes the tip and holds it on each eyelet of the list for `frames`,
    // moving straight from one to the next; keeps holding at the end.
    void HoldOn(const std::vector<int>& eyelets, int frames = kDwellFrames) {
        for (int i : eyelets) input.MoveTo(At(Eyelet(i))).Wait(frames);
    }
    void LetGo() {
        input.Release();
        PlayInput();
    }
    static std::vector<int> Forward() { return {1, 2, 3, 4, 5, 6}; }
    static std::vector<int> Backward() { return {6, 5, 4, 3, 2, 1}; }

    // The winning input: every eyelet from the top left, then let go.
    void WinningInput() {
        WaitForScene(0.05f);
        input.PressObject("LaceTip");
        HoldOn(Forward());
        LetGo();
        EXPECT_TRUE(Lace()->Laced());
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level75, Level75Play, WinningInput);

TEST_F(Level75Play, TheShoeLacedFromTheTopWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level75");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    rt.StepSeconds(2.2f);
    EXPECT_LT(At("Shoe").y, -17) << "the laced shoe dropped away";
    EXPECT_NEAR(At("LacedShoe").y, 0.18f, 1e-3f) << "and the laced one came in";
    // The heel loop's cord went with the shoe: a pair of joined points per
    // span between its three anchors, drawn where the anchors are now.
    auto* loop = rt.Get<eng::LineRenderer>("HeelLoop");
    ASSERT_EQ(loop->positionCount(), 4);
    EXPECT_LT((Vector2{loop->GetPosition(0).x, loop->GetPosition(0).y} - At("HeelLoop0")).magnitude(), 1e-3f);
    EXPECT_LT((Vector2{loop->GetPosition(3).x, loop->GetPosition(3).y} - At("HeelLoop2")).magnitude(), 1e-3f);
}

TEST_F(Level75Play, TheReverseOrderIsAcceptedToo) {
    rt.StepFrames(3);
    input.PressObject("LaceTip");
    HoldOn(Backward());
    PlayInput();
    EXPECT_EQ(Threaded(), static_cast<size_t>(kEyelets));
    EXPECT_FALSE(Shown("Eyelet1Ring")) << "the start rings go at the first threading";
    LetGo();
    EXPECT_TRUE(Lace()->Laced());
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_TRUE(PlayUntilWon(2));
}

TEST_F(Level75Play, ARightLacingDoneOnceEvenWhenTheStepListsTheTip) {
    rt.StepFrames(3);
    input.PressObject("LaceTip");
    HoldOn(Forward());
    LetGo();
    ASSERT_TRUE(Lace()->Laced());
    auto* tip = rt.Get<ItemDrag_Lvl75>("LaceTip");
    EXPECT_TRUE(tip->isDone);
    EXPECT_FALSE(rt.Get<eng::Collider2D>("LaceTip")->enabled()) << "the tip takes no more touches";
    EXPECT_EQ(StepManager::index, 1) << "the step that lists the tip finished";
    // Another try at the tip moves no shoe and reports nothing.
    rt.StepSeconds(2.2f);
    const float laced = At("LacedShoe").y;
    const Vector2 tipAt = At("LaceTip");
    input.Press(tipAt).MoveTo(tipAt + Vector2{0, 2}).Wait(3).Release();
    PlayInput();
    rt.StepSeconds(2.2f);
    EXPECT_NEAR(At("LaceTip").y, tipAt.y, 1e-4f) << "the tip stays";
    EXPECT_NEAR(At("LacedShoe").y, laced, 1e-4f);
    EXPECT_EQ(StepManager::index, 1);
}

TEST_F(Level75Play, ADwellSplitOverTwoVisitsThreads) {
    rt.StepFrames(3);
    const Vector2 away = At("Eyelet1") + Vector2{0, -2.5f};
    // Each move's own frame is one frame of dwell.
    input.PressObject("LaceTip").MoveTo(At("Eyelet1")).Wait(17).MoveTo(away).Wait(10);
    PlayInput();
    EXPECT_FALSE(IsThreaded(1)) << "0.3 s is not enough";
    input.MoveTo(At("Eyelet1")).Wait(10);
    PlayInput();
    EXPECT_FALSE(IsThreaded(1)) << "0.3 s and 0.18 s";
    input.Wait(4);
    PlayInput();
    EXPECT_TRUE(IsThreaded(1)) << "0.3 s and 0.25 s: past the half second";
    input.Release();
    PlayInput();
}

TEST_F(Level75Play, TheTipMustLeaveBeforeTheLastEyeletIsPulledOut) {
    rt.StepFrames(3);
    input.PressObject("LaceTip");
    HoldOn({1, 2});
    HoldOn({2}, 60);  // staying on it pulls nothing out
    PlayInput();
    ASSERT_EQ(Threaded(), 2u);
    // Off by 1.1 is still over it; off by 1.45 leaves it (1.3 is the edge).
    input.MoveTo(At("Eyelet2") + Vector2{1.1f, 0}).Wait(3).MoveTo(At("Eyelet2")).Wait(kDwellFrames);
    PlayInput();
    EXPECT_EQ(Threaded(), 2u) << "never left";
    input.MoveTo(At("Eyelet2") + Vector2{1.45f, 0}).Wait(3).MoveTo(At("Eyelet2")).Wait(kDwellFrames);
    PlayInput();
    EXPECT_EQ(Threaded(), 1u) << "left, came back and dwelt: pulled out";
    EXPECT_FALSE(IsThreaded(2));
    EXPECT_TRUE(IsThreaded(1));
    input.Release();
    PlayInput();
}

TEST_F(Level75Play, ALetGoTooEarlyUnthreadsEveryEyeletInTurnThenThreadingResumes) {
    rt.StepFrames(3);
    input.PressObject("LaceTip");
    HoldOn({1, 2, 3});
    LetGo();
    EXPECT_FALSE(Lace()->isActive);
    EXPECT_EQ(Threaded(), 3u);
    rt.StepSeconds(0.17f);
    EXPECT_EQ(Threaded(), 2u) << "one eyelet in the first 0.15 s";
    EXPECT_FALSE(IsThreaded(3));
    rt.StepSeconds(0.15f);
    EXPECT_EQ(Threaded(), 1u);
    rt.StepSeconds(0.15f);
    EXPECT_EQ(Threaded(), 0u);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Lace()->isActive) << "the tip is home";
    EXPECT_LT((At("LaceTip") - Vector2{Lace()->startPoint.x, Lace()->startPoint.y}).magnitude(), 1e-3f);
    EXPECT_EQ(Lace()->lineRender->positionCount(), 2);
    EXPECT_EQ(StepManager::index, 0);

    input.PressObject("LaceTip");
    HoldOn(Forward());
    LetGo();
    EXPECT_TRUE(Lace()->Laced()) << "threading starts again";
    EXPECT_TRUE(PlayUntilWon(2));
}

TEST_F(Level75Play, AWrongOrderIsUnthreaded) {
    rt.StepFrames(3);
    input.PressObject("LaceTip");
    HoldOn({1, 3, 2});  // the third eyelet is not next: only 1 and 2 thread
    PlayInput();
    EXPECT_EQ(Threaded(), 2u);
    EXPECT_FALSE(IsThreaded(3));
    LetGo();
    rt.StepSeconds(0.8f);
    EXPECT_EQ(Threaded(), 0u);
    EXPECT_FALSE(Lace()->Laced());
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace

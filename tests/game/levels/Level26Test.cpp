// "Level26", the pipes under the sink, played with the pointer: the mat
// rolled out, both old pipes swiped off, the grit picked into the bin, the
// gasket on, the new pipes into the gaps.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/Lv120Drags.h"
#include "game/levels/step_drag/Level26/Lv120Effects.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// Aiming the pointer this far below a target brings the tip onto it: for a grit at y = -1 the
// pointer goes to -2.1.
constexpr float kTweezerTip = 1.1f;
constexpr float kPipeTipHeld = 0.9f * 1.1f;  // a held pipe is scaled up a tenth
constexpr int kSwipesWake = 36;              // the old pipes take swipes 0.5 s after the mat

// The helpers put moves into the shared input and end with Settle, which plays them, so each
// helper leaves the scene ready for the next. Positions are read while the moves are being put
// together, before any of them plays.
class Level26Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level26"); }

    // The input has to play before the clock runs on; the extra seconds let what the release set
    // off finish.
    void Settle(float seconds = 0.3f) {
        PlayInput();
        rt.StepSeconds(seconds);
    }
    // Four moves of 0.8 take the handle 3.2 above its start. Only 0.1 s passes afterwards, so the
    // old pipes are still asleep when this returns, and a caller who wants to swipe them steps
    // kSwipesWake frames first.
    void RollMat() {
        const Vector2 from = At("MatHandle");
        input.PressObject("MatHandle");
        for (int i = 1; i <= 4; ++i) input.MoveTo(from + Vector2{0, 0.8f * i}).Wait(1);
        input.Release();
        Settle(0.1f);
    }
    // The pull is measured from where the pipe hangs at the call and ends 2.2 below it, in three
    // moves.
    void Swipe(const std::string& pipe) {
        const Vector2 from = At(pipe);
        input.PressObject(pipe).MoveTo(from + Vector2{0, -0.6f}).Wait(1).MoveTo(from + Vector2{0, -1.4f}).Wait(1)
            .MoveTo(from + Vector2{0, -2.2f}).Wait(1).Release();
        Settle(0.1f);
    }
    // The tweezers' tip to each grit and then to the bin; let go or not.
    void PickGrit(bool letGo = true) {
        input.PressObject("Tweezers").MoveTo({2, -2}).Wait(12);
        for (const char* grit : {"Grit1", "Grit2"})
            input.MoveTo(At(grit) - Vector2{0, kTweezerTip}).Wait(2).MoveTo(At("Bin") - Vector2{0, kTweezerTip}).Wait(2);
        // With letGo false the tweezers stay held, and the caller has to release them.
        if (letGo) input.Release();
        Settle(0.5f);
    }
    // The point is where the pointer lets go, not where the item's middle ends up; FitPipe allows
    // for that difference.
    void PutOn(const std::string& item, Vector2 at) {
        input.PressObject(item).MoveTo({0, -3}).Wait(14).MoveTo(at).Wait(2).Release();
        Settle();
    }
    // The pointer stops 0.99 below the socket, which puts the enlarged pipe's tip in it.
    void FitPipe(const std::string& pipe, const std::string& socket) { PutOn(pipe, At(socket) - Vector2{0, kPipeTipHeld}); }
    float Alpha(const std::string& name) { return rt.Get<eng::SpriteRenderer>(name)->material()->color().a; }

    // The winning input: each step in turn.
    void WinningInput() {
        WaitForScene(0.05f);
        RollMat();
        // Without this wait the first swipe would come too early and leave its pipe on.
        rt.StepFrames(kSwipesWake);
        Swipe("OldPipeLeft");
        Swipe("OldPipeRight");
        PickGrit();
        PutOn("Gasket", At("GasketRing"));
        FitPipe("PipeA", "SocketLeft");
        FitPipe("PipeB", "SocketRight");
        EXPECT_TRUE(Shown("NewPipeLeft"));
        EXPECT_TRUE(Shown("NewPipeRight"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level26, Level26Play, WinningInput);

TEST_F(Level26Play, EveryStepInTurnWinsAndTheWaterRuns) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level26");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("Water")->enabled());
    EXPECT_NEAR(Alpha("Water"), 1, 1e-3f);
    EXPECT_FALSE(Shown("Gasket"));
    EXPECT_TRUE(Shown("GasketOn"));
}

TEST_F(Level26Play, TheShineRisesOneStepAtEachFinishedStep) {
    rt.StepFrames(3);
    EXPECT_NEAR(Alpha("SinkShine"), 0, 1e-4f);
    RollMat();
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(Alpha("SinkShine"), 0.2f, 1e-3f) << "from 0 to one step";
    rt.StepFrames(kSwipesWake);
    Swipe("OldPipeLeft");
    Swipe("OldPipeRight");
    // The two pipes share one step, so two steps are finished here, not three: 2 x 0.2 = 0.4.
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(Alpha("SinkShine"), 0.4f, 1e-3f) << "from one step to two";
}

TEST_F(Level26Play, TheOldPipesWaitHalfASecondAfterTheMatAndFireOnceNearTheirEnd) {
    rt.StepFrames(3);
    Swipe("OldPipeLeft");
    EXPECT_TRUE(rt.Get<Swipe_Pipe_Lv120>("OldPipeLeft")->Alive) << "no swipes before the mat is out";
    RollMat();
    // RollMat lets just 0.1 s go by, so this swipe falls inside the half second.
    Swipe("OldPipeLeft");
    EXPECT_TRUE(rt.Get<Swipe_Pipe_Lv120>("OldPipeLeft")->Alive) << "nor within half a second of it";
    rt.StepFrames(kSwipesWake);
    // Upward drags do not move it; down to 0.8 above its end it stays.
    const Vector2 from = At("OldPipeLeft");
    const float end = At("OldPipeLeftBottom").y;
    input.PressObject("OldPipeLeft").MoveTo(from + Vector2{0, 1}).Wait(1);
    PlayInput();
    EXPECT_NEAR(At("OldPipeLeft").y, from.y, 1e-4f);
    // This move and the next bracket the firing height: at 0.8 above the end mark the pipe holds,
    // at 0.7 it comes off.
    input.MoveTo({from.x, end + 0.8f}).Wait(1);
    PlayInput();
    EXPECT_TRUE(rt.Get<Swipe_Pipe_Lv120>("OldPipeLeft")->Alive);
    EXPECT_TRUE(Shown("OldPipeLeft"));
    input.MoveTo({from.x, end + 0.7f}).Wait(1).Release();
    Settle(0.1f);
    EXPECT_FALSE(rt.Get<Swipe_Pipe_Lv120>("OldPipeLeft")->Alive);
    EXPECT_FALSE(Shown("OldPipeLeft"));
    EXPECT_TRUE(Shown("GapLeft"));
    // Index 1 is the old pipes' step, reached when the mat was done; it takes both pipes to move
    // on to 2.
    EXPECT_EQ(StepManager::index, 1) << "the other pipe is still on";
    Swipe("OldPipeRight");
    EXPECT_EQ(StepManager::index, 2);
}

TEST_F(Level26Play, TheTweezersDeliverBothBitsAndReportAtTheRelease) {
    rt.StepFrames(3);
    RollMat();
    rt.StepFrames(kSwipesWake);
    Swipe("OldPipeLeft");
    Swipe("OldPipeRight");
    ASSERT_EQ(StepManager::index, 2);
    PickGrit(false);
    auto* tweezers = rt.Get<IremDrag_Nhip>("Tweezers");
    EXPECT_TRUE(rt.Get<ItemTransport_Lvl120>("Grit1")->isDone);
    EXPECT_TRUE(rt.Get<ItemTransport_Lvl120>("Grit2")->isDone);
    // Each grit is marked done at the bin, but the tweezers, and with them the step, finish only
    // at the release.
    EXPECT_FALSE(tweezers->isDone) << "both delivered, still held";
    EXPECT_EQ(StepManager::index, 2);
    input.Release();
    Settle(1);
    EXPECT_TRUE(tweezers->isDone);
    EXPECT_EQ(StepManager::index, 3);
    EXPECT_FALSE(Shown("Grit1")) << "fallen away";
}

TEST_F(Level26Play, AGasketInItsRingGoesOnAtAnyStepAndItsStepFinishesOnItsTurn) {
    rt.StepFrames(3);
    // Near the ring but outside it, out of its step: home again.
    const Vector2 rest = At("Gasket");
    // The 0.7 to the side is enough to miss the ring.
    PutOn("Gasket", At("GasketRing") + Vector2{0.7f, 0});
    EXPECT_LT((At("Gasket") - rest).magnitude(), 1e-3f);
    EXPECT_FALSE(rt.Get<IremDrag_lv120>("Gasket")->isDone);
    // Inside the ring: it goes on now.
    PutOn("Gasket", At("GasketRing"));
    EXPECT_TRUE(rt.Get<IremDrag_lv120>("Gasket")->isDone);
    EXPECT_TRUE(Shown("GasketOn"));
    EXPECT_EQ(StepManager::index, 0) << "the mat's step is still on";
    RollMat();
    rt.StepFrames(kSwipesWake);
    Swipe("OldPipeLeft");
    Swipe("OldPipeRight");
    PickGrit();
    // The grit's step takes the index from 2 to 3, and the gasket already lying in place takes it
    // straight on to 4.
    EXPECT_EQ(StepManager::index, 4) << "the gasket's step finished as it came";
    // The winning input puts this pipe in the left gap; here the two are swapped, since either
    // pipe fits either gap.
    FitPipe("PipeA", "SocketRight");
    // The taken gap takes no other pipe.
    const Vector2 home = At("PipeB");
    FitPipe("PipeB", "SocketRight");
    EXPECT_LT((At("PipeB") - home).magnitude(), 1e-3f);
    // The refused pipe can still be picked up from its home and fills the gap left open, which
    // completes the level.
    FitPipe("PipeB", "SocketLeft");
    EXPECT_TRUE(PlayUntilWon(2));
}

}  // namespace

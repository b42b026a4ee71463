// The grippers, the lerp handle, the tray that takes all, and the warnings,
// played through by pointer and clock.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/core/Log.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/Rubsheet.h"
#include "support/ConsoleCapture.h"
#include "game/levels/step_drag/common/Grippers.h"
#include "game/levels/step_drag/common/Warnings.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

// Plays the grips level by queuing pointer moves in input, running them with PlayInput, stepping
// the clock for what goes on after the pointer, and then checking objects by name. The level's
// steps come in a fixed order, which StepManager::index counts: the tongs at 0, the handle at 1,
// the tray and the patch at 2. Tests of a later step therefore call FinishTongs first, and those
// of the last step also bring the handle to its end. The frame table needs no level and calls
// FrameFor directly.
class Grips : public StepDragPlay {
protected:
    void SetUp() override { StartLevel(kGrips); }
    // The finger under the tongs' tip once the tongs have grown to 1.1.
    static Vector2 TipAt(Vector2 p) { return p - Vector2{0, kTongsReach * 1.1f}; }
    // Waits 15 frames after the press because TipAt reckons with the tongs at their full 1.1
    // scale; before that the tip would lie lower than asked.
    void TakeTongs() {
        input.PressObject("Tongs").MoveTo(TipAt({-3, -1})).Wait(15);
        PlayInput();
    }
    // Needs the tongs already held. The still frames let the drag see the tip at the point, since
    // picking up and delivering both happen without a release.
    void TipTo(Vector2 p, int still = 3) {
        input.MoveTo(TipAt(p)).Wait(still);
        PlayInput();
    }
    // Carries the nut at (-2, 0) to (2, 3) and the one at (0, -1) to (3, 3), which moves
    // StepManager::index from 0 to 1. The last 0.3 s lets the tongs get home before the next
    // press.
    void FinishTongs() {
        TakeTongs();
        TipTo({-2, 0});
        TipTo({2, 3});
        TipTo({0, -1});
        TipTo({3, 3});
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    // The finger that puts the lerp's handle at a share of its path left.
    static Vector2 HandleLeft(float share) { return {0, kPathTop - share * (kPathTop - kPathBottom)}; }
    // Gives the one frame in sight, -1 for none and 99 for two or more, so comparing it with a
    // frame number also proves that the other frames are hidden.
    int ShownFrame() {
        int shown = -1;
        for (int i = 0; i < 6; ++i)
            if (Shown("Frame" + std::to_string(i))) shown = shown == -1 ? i : 99;
        return shown;
    }
};

TEST_F(Grips, TheTongsCarryEachNutToItsPlaceAndGoHomeWithTheLast) {
    auto* tongs = Of<ItemDrag_Gap>("Tongs");
    TakeTongs();
    TipTo({-2, 0});
    EXPECT_EQ(tongs->itemItarget.get(), Of<ItemTargert_Vek>("Nut0"));
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(Get("TongsJaw")->transform()->localEulerAngles().z, 20, 0.5f) << "the jaw closes";
    TipTo({2, 3});
    EXPECT_TRUE(Shown("Nut0Place"));
    EXPECT_FALSE(Shown("Nut0"));
    EXPECT_FALSE(tongs->itemItarget);
    EXPECT_FALSE(tongs->isDone) << "one nut left";

    // Let go while holding: home with the nut still in the jaw.
    TipTo({0, -1});
    ASSERT_EQ(tongs->itemItarget.get(), Of<ItemTargert_Vek>("Nut1"));
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(Local("Tongs"), {-3, -5}), 1e-3f);
    EXPECT_LT(Near(At("Nut1"), At("TongsTip")), 1e-3f) << "the nut follows the tip";

    // The second nut is still in the jaw from the broken-off carry, so the tongs go straight to
    // its place without passing (0, -1) again.
    TakeTongs();
    TipTo({3, 3});
    EXPECT_TRUE(tongs->isDone);
    EXPECT_EQ(StepManager::index, 1);
    // The finger has not let go here, so the way home can come only from the delivery and not from
    // a release.
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(Local("Tongs"), {-3, -5}), 1e-3f) << "the last delivery sends the tongs home";
}

TEST_F(Grips, TheTongsWarnNearTheStoveOncePerGesture) {
    TakeTongs();
    auto* hot = Of<ItemTarget_Error>("Tongs");
    input.MoveTo({-3, 3.5f}).Wait(2);
    PlayInput();
    EXPECT_TRUE(hot->isError);
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    input.Release();
    PlayInput();
    EXPECT_TRUE(hot->isError) << "latched until the next press";
    input.PressObject("Tongs").Wait(1);
    PlayInput();
    EXPECT_FALSE(hot->isError);
    input.Release();
    PlayInput();
}

TEST_F(Grips, TheBeeWarnsNearTheFlowerInEveryStepButItsOwn) {
    input.PressObject("Bee").MoveTo(At("Flower")).Wait(2);
    PlayInput();
    auto* bee = Of<Error_warning_Vek>("Bee");
    EXPECT_TRUE(bee->isError);
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    // The bee's flag ends with the release, unlike the tongs' flag, which lasts until the next
    // press.
    input.Release();
    PlayInput();
    EXPECT_FALSE(bee->isError);
    EXPECT_LT(Near(At("Bee"), {4, -6.5f}), 1e-3f) << "back at once";

    FinishTongs();
    // The anger of the first visit has to be over by now, or the IsAngry check below would fail
    // whatever the second visit did.
    rt.StepSeconds(2.1f);  // the face calms down
    ASSERT_EQ(StepManager::index, 1);
    input.PressObject("Bee").MoveTo(At("Flower")).Wait(2);
    PlayInput();
    EXPECT_FALSE(bee->isError) << "reaching the flower is right in its own step";
    EXPECT_FALSE(EmojiControl::Instance->IsAngry);
    input.Release();
    PlayInput();
}

// The frame is the share of the path already covered, times 5, rounded to the nearest: with 4.8 of
// 8 left, 0.4 is covered and gives frame 2. A path of length 0 has no share to divide by and must
// give the last frame, 5, whatever is left.
TEST(LerpFrames, OneFramePerFifthOfThePathLeftAndAPathOfNoLengthIsAtItsEnd) {
    struct Case {
        float left;
        int frame;
    };
    for (const Case& c : {Case{0.95f, 0}, Case{0.8f, 1}, Case{0.6f, 2}, Case{0.4f, 3}, Case{0.2f, 4}, Case{0.05f, 5}})
        EXPECT_EQ(itemDrag_Lerp::FrameFor(c.left * 8, 8), c.frame) << c.left;
    EXPECT_EQ(itemDrag_Lerp::FrameFor(0, 0), 5);
    EXPECT_EQ(itemDrag_Lerp::FrameFor(1, 0), 5);
}

TEST_F(Grips, TheHandleStepsThroughItsFramesAndFinishesOnTheLastWithoutAMove) {
    FinishTongs();
    // Taken after the tongs are done, so that moves counted in their step do not enter the
    // comparison.
    const int moves = level()->MoveCount;
    input.PressObject("Handle");
    for (float share : {0.95f, 0.8f, 0.6f, 0.4f, 0.2f}) {
        input.MoveTo(HandleLeft(share)).Wait(1);
        PlayInput();
        // Adding 0.5 before the cast rounds to the nearest frame: a share of 0.95 gives 0.75 and
        // so 0, and 0.8 gives about 1.5 and so 1, even if the float product falls just short of 1.
        EXPECT_EQ(ShownFrame(), static_cast<int>((1 - share) * 5 + 0.5f)) << share;
    }
    // A share of 0.9 left lies below the 0.2 already reached, so the finger goes back down while
    // the handle has to stay.
    input.MoveTo(HandleLeft(0.9f)).Wait(1);
    PlayInput();
    EXPECT_NEAR(At("Handle").y, HandleLeft(0.2f).y, 1e-3f) << "the handle never goes down";
    // With 0.05 left the nearest frame is already the last, so the step ends short of the top and
    // with the finger still down.
    input.MoveTo(HandleLeft(0.05f)).Wait(1);
    PlayInput();
    EXPECT_EQ(ShownFrame(), 5);
    EXPECT_TRUE(Of<itemDrag_Lerp>("Handle")->isDone);
    EXPECT_EQ(StepManager::index, 2);
    EXPECT_EQ(level()->MoveCount, moves) << "finished by its frames: no move";
    input.Release();
    PlayInput();
}

TEST_F(Grips, TheHandleAtTheEndCountsAMoveAndTheTrayTakesBothCupsToWin) {
    FinishTongs();
    const int moves = level()->MoveCount;
    // Going to the top in one move ends the step by the handle's place, which counts one move,
    // while ending by the frames counts none. The finger goes 1 past the end to show that the
    // handle is held at kPathTop.
    input.PressObject("Handle").MoveTo({0, kPathTop + 1}).Wait(1).Release();
    PlayInput();
    EXPECT_NEAR(At("Handle").y, kPathTop, 1e-3f) << "no higher than the end";
    EXPECT_EQ(level()->MoveCount, moves + 1);
    ASSERT_EQ(StepManager::index, 2);
    rt.StepSeconds(0.3f);

    input.PressObject("CupA").MoveTo(At("Tray")).Wait(20).ReleaseAt(At("Tray"));
    PlayInput();
    EXPECT_LT(Near(At("CupA"), At("TraySpotA")), 1e-3f) << "on its own spot";
    EXPECT_EQ(StepManager::index, 2) << "the tray waits for both";
    input.PressObject("CupB").MoveTo(At("Tray")).Wait(20).ReleaseAt(At("Tray"));
    PlayInput();
    EXPECT_LT(Near(At("CupB"), At("TraySpotB")), 1e-3f);
    EXPECT_TRUE(Of<ItemDropAll_Vek>("Tray")->isDone);
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(Grips, ThePatchTakesThePointerOnlyInItsStepAndSaysWhichStepsItCompares) {
    auto* patch = rt.Get<RubsheetAsset::Rubsheet>("Patch");
    eng::test::ConsoleCapture console;
    input.PressObject("PatchArea").MoveTo({0.5f, 5.4f}).Wait(1);
    PlayInput();
    EXPECT_FALSE(patch->InputEnabled) << "not its step";
    // Stops the test if nothing was logged, because back() on an empty list is undefined. The text
    // puts the current step before the patch's own, so "0/2" is a press two steps early.
    ASSERT_FALSE(eng::Log::Captured().empty());
    EXPECT_EQ(eng::Log::Captured().back().text, "0/2");
    input.Release();
    PlayInput();

    FinishTongs();
    input.PressObject("Handle").MoveTo({0, kPathTop}).Wait(1).Release();
    PlayInput();
    ASSERT_EQ(StepManager::index, 2);
    // The same press and move as at the start; only StepManager::index differs, so it alone
    // decides whether the patch takes the pointer.
    input.PressObject("PatchArea").MoveTo({0.5f, 5.4f}).Wait(1);
    PlayInput();
    EXPECT_TRUE(patch->InputEnabled);
    EXPECT_EQ(eng::Log::Captured().back().text, "2/2");
    input.Release();
    PlayInput();
    EXPECT_FALSE(patch->InputEnabled) << "closed on the release";
}

}  // namespace

// The box passers played through by pointer and clock: the wand that must
// pass its boxes in order, and the sticker dropped on any open box.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "game/core/EmojiControl.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

// The fixture drives one level holding a wand, a sticker and the boxes they mark. Input queued
// without a release leaves the finger down when PlayInput returns, so a test can check the boxes
// halfway through a drag and then carry on with the same gesture.
class BoxSteps : public StepDragPlay {
protected:
    void SetUp() override { StartLevel(kThreeSteps); }
    // Boxes and spots share one target type, so this check serves the wand's BoxA to BoxC and the
    // sticker's SpotL and SpotR alike.
    bool BoxDone(const char* name) const { return Of<ItemTargetBox>(name)->isDone; }
    // The wand's tip is 1 above the finger.
    static Vector2 TipAt(Vector2 box) { return box - Vector2{0, 1}; }
};

TEST_F(BoxSteps, TheTipPassesTheBoxesOnlyInTheirOrder) {
    input.PressObject("Wand").MoveTo(TipAt(At("BoxB"))).Wait(2);
    PlayInput();
    EXPECT_FALSE(BoxDone("BoxB")) << "not its turn";
    // Still the same press: the refusal at BoxB does not end the drag, so the tip can go on to
    // BoxA and come back.
    input.MoveTo(TipAt(At("BoxA"))).Wait(2);
    PlayInput();
    EXPECT_TRUE(BoxDone("BoxA"));
    EXPECT_TRUE(Shown("BoxAMark"));
    EXPECT_FALSE(BoxDone("BoxB"));
    input.MoveTo(TipAt(At("BoxB"))).Wait(2).MoveTo(TipAt(At("BoxC"))).Wait(2).ReleaseAt(TipAt(At("BoxC")));
    PlayInput();
    EXPECT_TRUE(BoxDone("BoxB"));
    EXPECT_TRUE(BoxDone("BoxC"));
    auto* wand = Of<ItemDrag_Vek_StepByStep>("Wand");
    // It counts up from 0 with the boxes passed, so 3 is one beyond the last box's index.
    EXPECT_EQ(wand->indexStep, 3);
    EXPECT_TRUE(wand->isDone) << "finished on the release";
}

TEST_F(BoxSteps, ABoxDoneElsewhereStopsTheWandThereUntilEveryBoxIsDone) {
    input.TapObject("BoxA");
    PlayInput();
    ASSERT_TRUE(BoxDone("BoxA"));
    // Read before the press, since the drag moves the wand.
    const Vector2 home = At("Wand");
    input.PressObject("Wand").MoveTo(TipAt(At("BoxA"))).Wait(2).MoveTo(TipAt(At("BoxB"))).Wait(2)
        .MoveTo(TipAt(At("BoxC"))).Wait(2).ReleaseAt(TipAt(At("BoxC")));
    PlayInput();
    auto* wand = Of<ItemDrag_Vek_StepByStep>("Wand");
    EXPECT_EQ(wand->indexStep, 0) << "a box done before its turn is not passed";
    EXPECT_FALSE(BoxDone("BoxB"));
    EXPECT_FALSE(BoxDone("BoxC"));
    EXPECT_FALSE(wand->isDone);
    EXPECT_LT(Near(At("Wand"), home), 1e-3f) << "sent home at once";
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);

    input.TapObject("BoxB").Wait(1).TapObject("BoxC");
    PlayInput();
    // This drag passes nothing, as a box already done is not passed. The finish therefore hangs on
    // the boxes' own isDone and not on the wand's count.
    input.PressObject("Wand").MoveTo({0, -3}).Wait(2).ReleaseAt({0, -3});
    PlayInput();
    EXPECT_TRUE(wand->isDone) << "every box is done, whoever did it";
}

TEST_F(BoxSteps, BoxesPassedInAFailedGestureStayDoneAndTheNextGestureGoesOn) {
    input.PressObject("Wand").MoveTo(TipAt(At("BoxA"))).Wait(2).MoveTo(TipAt(At("BoxB"))).Wait(2).Release();
    PlayInput();
    auto* wand = Of<ItemDrag_Vek_StepByStep>("Wand");
    EXPECT_FALSE(wand->isDone) << "the third box is still open";
    EXPECT_TRUE(BoxDone("BoxA"));
    EXPECT_TRUE(BoxDone("BoxB"));
    // Straight to BoxC: had the release set the order back to BoxA, BoxC would be out of turn and
    // stay open, as BoxB does at the start of the first test.
    input.PressObject("Wand").MoveTo(TipAt(At("BoxC"))).Wait(2).Release();
    PlayInput();
    EXPECT_TRUE(BoxDone("BoxC")) << "the next gesture starts at the next box";
    EXPECT_TRUE(wand->isDone);
}

TEST_F(BoxSteps, TheStickerStaysWhereAMissLeavesItAndMarksTheFirstOpenBoxInReach) {
    const Vector2 miss{0, -2};
    input.PressObject("Sticker").MoveTo(miss).Wait(2).ReleaseAt(miss);
    PlayInput();
    // Leaves time for a return to the old place to show, had the miss started one.
    rt.StepSeconds(0.3f);
    auto* sticker = Of<ItemDrag_VEk_Array>("Sticker");
    EXPECT_FALSE(sticker->isDone);
    EXPECT_LT(Near(At("Sticker"), miss), 1e-3f) << "the release spot is its new home";

    const Vector2 nearRight = At("SpotR") + Vector2{0.6f, 0};  // the bound is included
    input.PressObject("Sticker").MoveTo(nearRight).Wait(2).ReleaseAt(nearRight);
    PlayInput();
    EXPECT_TRUE(sticker->isDone);
    EXPECT_TRUE(BoxDone("SpotR"));
    EXPECT_FALSE(BoxDone("SpotL"));
}

TEST_F(BoxSteps, TheWandAndTheStickerFinishTheirStep) {
    // The step closes only once both its items are done, so the index stays at 0 after the sticker
    // and moves to 1 on the wand's release.
    input.PressObject("Sticker").MoveTo(At("SpotL")).Wait(2).ReleaseAt(At("SpotL"));
    PlayInput();
    EXPECT_EQ(StepManager::index, 0) << "the wand is still to finish";
    input.PressObject("Wand");
    for (const char* box : {"BoxA", "BoxB", "BoxC"}) input.MoveTo(TipAt(At(box))).Wait(2);
    input.ReleaseAt(TipAt(At("BoxC")));
    PlayInput();
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_FALSE(IsOpen("StepBoxes"));
}

}  // namespace

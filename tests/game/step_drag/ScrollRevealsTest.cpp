// The scroll reveals played through by pointer and clock: the peel's share
// follows the handle, the slide finishes at 90 %, the blind glides the rest
// of the way, the roll measures from where it starts.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/ScrollReveals.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

// The scene has four steps, played in the order peel, slide, blind, roll. A test of a later one
// first plays those before it through the helpers here, since a step's handle is out of reach
// until its turn.
class Reveals : public StepDragPlay {
protected:
    void SetUp() override { StartLevel(kReveals); }
    // World y of the sheets' ends (the drawn sheet is within a texel of
    // its size).
    float Top() { return At("PeelTop").y; }
    // Moves the finger, holding the handle, so that `left` of the pull remains.
    void LeaveLeft(float left, float x = 0) {
        // The height is taken from PeelTop even when Blind or Carpet is held, which works because
        // the three sheets are built at the same place with the same size.
        input.MoveTo({x, Top() - left}).Wait(1);
        PlayInput();
    }
    void Pull(const char* sheet, float left) {
        // The press is played together with the move inside LeaveLeft. The 0.3 s after the release
        // give the next step time to come on.
        input.PressObject(std::string(sheet) + "Handle");
        LeaveLeft(left);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    void FinishPeel() { Pull("Peel", 0); }
    void FinishSlide() {
        input.PressObject("Slider").MoveTo({3, -4}).Wait(1).Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    static float Share(const eng::MaterialPtr& m) { return m->GetFloat("_Process"); }
};

TEST_F(Reveals, ThePeelsShareIsOneLessTheDistanceLeftOverThePullAndItNeverGoesBack) {
    auto* peel = Of<ItemDrag_Scroll2>("PeelHandle");
    EXPECT_EQ(Share(peel->marMain), 0);
    EXPECT_NEAR(peel->max, kSheetSize.y, 0.02f);
    // The pull is measured between the two ends' actual positions, so this holds exactly, while
    // the sheet's nominal height is met only within 0.02.
    EXPECT_FLOAT_EQ(peel->max, At("PeelTop").y - At("PeelBottom").y);
    EXPECT_EQ(peel->marMain->GetInt("_IndexScroll"), 0);
    // The scene gives an index to the picture alone, so the 1 on the mask has to come from the
    // item.
    EXPECT_EQ(peel->marMask->GetInt("_IndexScroll"), 1);
    input.PressObject("PeelHandle");
    // With a pull of about 6 these leave shares of 0.25, 0.5 and 0.75.
    for (float left : {4.5f, 3.0f, 1.5f}) {
        LeaveLeft(left);
        // Within the pointer's step of a screen pixel.
        EXPECT_NEAR(Share(peel->marMain), 1 - left / peel->max, 2e-3f) << left;
        EXPECT_NEAR(Share(peel->marMask), 1 - left / peel->max, 2e-3f) << left;
        if (left == 3.0f) KeepPicture("reveal_half");
    }
    LeaveLeft(4, 2);  // down and to the side
    EXPECT_NEAR(At("PeelHandle").y, Top() - 1.5f, 0.02f) << "never back down";
    EXPECT_NEAR(At("PeelHandle").x, 0, 1e-4f) << "pinned to the pull's line";
    EXPECT_FALSE(peel->isDone);
    // 0.05 of 6 is under 1 %, inside the Radius of 0.02, so the peel is done while the finger
    // still holds it.
    LeaveLeft(0.05f);
    EXPECT_TRUE(peel->isDone);
    EXPECT_EQ(StepManager::index, 1);
    input.Release();
    PlayInput();
}

TEST_F(Reveals, TheSlideStaysOpenAt89PercentAndFinishesAt90) {
    FinishPeel();
    ASSERT_EQ(StepManager::index, 1);
    auto* slider = Of<ItemDrag_Scroll_Vek>("Slider");
    EXPECT_LT(Near(At("Slider"), {-3, -4}), 1e-4f) << "placed at its start share";
    // The line runs from x -3 to 3, so 2.34 gives 5.34 / 6 = 0.89 and the 2.41 below gives 0.902.
    // The y of -2 is off the line on purpose.
    input.PressObject("Slider").MoveTo({2.34f, -2}).Wait(1).Release();
    PlayInput();
    EXPECT_NEAR(slider->process, 0.89f, 1e-3f);
    EXPECT_NEAR(At("Slider").y, -4, 1e-4f) << "only along its line";
    EXPECT_FALSE(slider->isDone) << "the release tests too, and 89 % is short";
    input.PressObject("Slider").MoveTo({2.41f, -4}).Wait(1).Release();
    PlayInput();
    EXPECT_TRUE(slider->isDone);
    EXPECT_NEAR(Share(slider->mar), slider->process, 1e-6f);
    EXPECT_EQ(StepManager::index, 2);
}

TEST_F(Reveals, TheBlindGlidesTheRestOfTheWayOnceDone) {
    FinishPeel();
    FinishSlide();
    ASSERT_EQ(StepManager::index, 2);
    auto* blind = Of<ItemDrag_Scroll_Vek1>("BlindHandle");
    input.PressObject("BlindHandle");
    LeaveLeft(1.5f);  // a quarter left: within its 30 %
    EXPECT_TRUE(blind->isDone);
    EXPECT_EQ(StepManager::index, 3);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(At("BlindHandle").y, At("BlindTop").y, 1e-4f) << "glided onto its end";
    EXPECT_FLOAT_EQ(Share(blind->marMain), 1);
}

TEST_F(Reveals, TheRollMeasuresFromItsStartAndCutsItsShadeAtTheHandleToWin) {
    FinishPeel();
    FinishSlide();
    Pull("Blind", 1.5f);
    ASSERT_EQ(StepManager::index, 3);
    auto* carpet = Of<ItemDrag_Roll_Lv120>("CarpetHandle");
    EXPECT_FLOAT_EQ(Share(carpet->marMain), 0.3f) << "shown open at first";
    input.PressObject("CarpetHandle").Wait(1);
    PlayInput();
    // The finger stays on the handle, so the whole pull is left and the share drops from the 0.3
    // shown at first to 0.
    input.MoveTo(At("CarpetHandle")).Wait(1);
    PlayInput();
    EXPECT_NEAR(Share(carpet->marMain), 0, 1e-4f) << "its first drag where it starts reports nothing revealed";
    auto* shade = rt.Get<eng::SpriteRenderer>("CarpetShade");
    EXPECT_EQ(shade->material()->GetFloat("Arrow"), 0);
    EXPECT_NEAR(shade->material()->GetFloat("Process"), At("CarpetHandle").y, 1e-4f);
    LeaveLeft(0);
    EXPECT_TRUE(carpet->isDone);
    input.Release();
    PlayInput();
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST(RevealShare, APullOfNoLengthCountsAsAtItsEnd) {
    struct Case {
        float left, length, share;
        bool near;  // within 2 % of the end
    };
    // 0.06 of 6 leaves a hundredth, so the share is 0.99 and that is within 2 %. With length 0
    // there is nothing to divide by: the share is 1 and near holds, even with 1 left.
    for (const Case& c : {Case{3, 6, 0.5f, false}, Case{0.06f, 6, 0.99f, true}, Case{6, 6, 0, false},
                          Case{0, 0, 1, true}, Case{1, 0, 1, true}}) {
        EXPECT_FLOAT_EQ(ScrollRevealItem::Share(c.left, c.length), c.share) << c.left << " of " << c.length;
        EXPECT_EQ(ScrollRevealItem::Near(c.left, c.length, 0.02f), c.near) << c.left << " of " << c.length;
    }
}

}  // namespace

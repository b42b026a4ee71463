// The small toolkit pieces played in their test scenes: the level-1 outro,
// the slider, the decor box, the spilling bag, the balloon and the rope.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "OutroScenes.h"
#include "ToolkitFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/toolkit/BallonSilumation.h"
#include "game/toolkit/BoxDecorLife.h"
#include "game/toolkit/InterOutro_Lv1.h"
#include "game/toolkit/RopeRenderer.h"

namespace toolkit_test {
namespace {

class OutroPieces : public ToolkitFixture {
protected:
    // Runs before every test of the fixture; the registering function does its work only on the
    // first call.
    OutroPieces() { RegisterOutroScenes(); }
    // Holds the object, moves the finger to `to` and keeps it there a few
    // frames (a drag event each frame), then lets go.
    void SlideTo(std::string_view object, eng::Vector2 to) {
        // The release is at the point already reached, so letting go adds no movement of its own.
        input.PressObject(std::string(object)).MoveTo(to).Wait(3).ReleaseAt(to);
        PlayInput();
    }
    // The animation on the box's skeleton now.
    std::string Playing(std::string_view box) const {
        // Track 0 may have nothing on it; the empty name then fails a comparison instead of
        // reading through null.
        auto entry = rt.Get<eng::SkeletonAnimation>(box)->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
};

TEST_F(OutroPieces, TheOutroClosesTheBoxOnceBothToysAreInThenSlidesTheLevelAwayAndReports) {
    StartLevel(kOutroScene);
    // The background is checked on both sides of its wait: still at 14.5 after 0.9 s, and at 0
    // after 2.05 s in all.
    Seconds(0.9f);
    EXPECT_NEAR(Pos("OutroBG").x, 14.5f, 1e-3f) << "the background waits 1 s";
    Seconds(1.15f);
    EXPECT_NEAR(Pos("OutroBG").x, 0, 1e-3f);

    DragOnto("Toy1", "BoxSlot1");
    // Longer than the lid's wait of 1 s, so a lid still at x 8 shows that the first toy alone did
    // not start the closing.
    Seconds(1.5f);
    EXPECT_NEAR(Pos("Lid").x, 8, 1e-3f) << "one toy still out";
    DragOnto("Toy2", "BoxSlot2");
    Seconds(0.95f);
    EXPECT_NEAR(Pos("Lid").x, 8, 1e-3f) << "the lid waits 1 s";
    // About 1.75 s after the second toy: the 1 s wait plus the 0.75 s move. The lid is then over
    // the box but still above its closed height of 1.79, so the effect must not show yet.
    Seconds(0.8f);
    EXPECT_NEAR(Pos("Lid").x, 0, 1e-3f) << "over the box in 0.75 s";
    EXPECT_GT(Pos("Lid").y, 1.79f);
    EXPECT_FALSE(Visible("Sparkle"));
    Seconds(0.3f);
    EXPECT_NEAR(Pos("Lid").y, 1.79f, 1e-3f);
    EXPECT_TRUE(Visible("Sparkle")) << "shown as the lid shuts";
    EXPECT_TRUE(IsOpen("Outro"));
    Seconds(0.9f);
    EXPECT_NEAR(level()->transform()->position().x, 0, 1e-3f) << "the level leaves 1 s after the lid shuts";
    Seconds(1.2f);
    EXPECT_NEAR(level()->transform()->position().x, -14.5f, 1e-3f);
    EXPECT_FALSE(IsOpen("Outro"));
    EXPECT_TRUE(PlayUntilWon(0.1f));
}

TEST_F(OutroPieces, AnOutroWithoutItsLidSaysSoWhenTheBoxShouldClose) {
    StartLevel(kOutroScene);
    // Cleared before any toy goes in, so the lid is already gone when the closing step comes to
    // use it.
    rt.Find("Outro")->GetComponent<InterOutro_Lv1>()->trfNapHop = nullptr;
    DragOnto("Toy1", "BoxSlot1");
    DragOnto("Toy2", "BoxSlot2");
    // Just past the 1 s wait, since the missing lid is reported when the box should close and not
    // when the toy lands.
    Seconds(1.1f);
    EXPECT_TRUE(rt.LogContains("InterOutro_Lv1 on Outro: trfNapHop"));
    EXPECT_TRUE(IsOpen("Outro"));
}

TEST_F(OutroPieces, TheSliderClampsABackwardRangeDrivesTheWeightAndCompletesStrictlyNearTheGoal) {
    StartLevel(kSliderScene);
    struct Case {
        // Pointer 5 is clamped to 3, which gives f = 0 and weight 0. Pointer 0 gives f = 0.6 and
        // weight 2.4. Pointer -1.9 gives f = 0.98 and weight 3.92, just short of the goal at -2.
        float pointerY, handleY, weightX;
    };
    // f = (v - 3) / (-5): the weight runs 0..4 as the handle runs 3..-2.
    for (const Case& c : {Case{5, 3, 0}, Case{0, 0, 2.4f}, Case{-1.9f, -1.9f, 3.92f}}) {
        SlideTo("Handle", {0, c.pointerY});
        EXPECT_NEAR(Pos("Handle").y, c.handleY, 1e-3f) << "pointer at " << c.pointerY;
        EXPECT_NEAR(Pos("Weight").x, c.weightX, 1e-3f) << "pointer at " << c.pointerY;
        EXPECT_NEAR(Pos("Weight").y, -6, 1e-3f);
    }
    EXPECT_TRUE(IsOpen("Handle")) << "0.1 from the goal is not within it";
    EXPECT_TRUE(Visible("Handle"));

    // The pointer is 2 below the range, so the handle stops at -2, where f = 1 and the weight is
    // at 4.
    SlideTo("Handle", {0, -4});
    EXPECT_FALSE(IsOpen("Handle"));
    EXPECT_FALSE(Visible("Handle")) << "hidden at the goal";
    EXPECT_NEAR(Pos("Handle").y, -2, 1e-3f) << "clamped to the range's low end";
    EXPECT_NEAR(Pos("Weight").x, 4, 1e-3f);
    EXPECT_TRUE(PlayUntilWon(0.1f));
}

TEST_F(OutroPieces, TheDecorBoxIgnoresTapsWhileBusyOpensThenThrowsOneItemPerTapAndDisappears) {
    StartLevel(kDecorBoxScene);
    auto* box = rt.Get<BoxDecorLife>("Box");
    Tap("Box");  // still waiting to enter
    Seconds(1.6f);
    EXPECT_NEAR(Pos("Box").y, -2, 1e-3f);
    EXPECT_EQ(Playing("Box"), "Appear");
    Tap("Box");  // entering
    // Still true after two taps, one during the wait and one during the entry, so neither was kept
    // and acted on later.
    EXPECT_TRUE(box->FirstOpen);
    // The scene gives "Appear" a length of 0.5 s, after which the box is idle and takes its first
    // real tap.
    Seconds(0.5f);
    EXPECT_EQ(Playing("Box"), "Idle");

    Tap("Box");
    EXPECT_FALSE(box->FirstOpen);
    EXPECT_EQ(Playing("Box"), "Open");
    Tap("Box");  // opening
    // Both items are still inside, so the tap during the 0.4 s "Open" animation threw nothing.
    EXPECT_EQ(box->trfItems.size(), 2u);
    Seconds(0.5f);
    EXPECT_EQ(Playing("Box"), "Idle_Open");

    Tap("Box");
    EXPECT_EQ(box->trfItems.size(), 1u);
    EXPECT_EQ(Playing("Box"), "Stretch_Open");
    Tap("Box");  // the vase is in the air
    EXPECT_EQ(box->trfItems.size(), 1u);
    Seconds(0.6f);
    // The landing point is known only by its bounds, the scene's minX to maxX and minY to maxY, so
    // ranges are checked and not one position.
    const eng::Vector3 vase = Pos("Vase");
    EXPECT_GE(vase.x, -3);
    EXPECT_LE(vase.x, 3);
    EXPECT_GE(vase.y, 2);
    EXPECT_LE(vase.y, 5);
    EXPECT_NEAR(Object("Vase")->transform()->localScale().x, 1, 1e-4f);
    // The small margin on the tilt's limits of 10 and 30 degrees absorbs rounding when the
    // rotation is read back as angles.
    const float tilt = Object("Vase")->transform()->eulerAngles().z;
    EXPECT_GE(tilt, 10 - 1e-3f);
    EXPECT_LE(tilt, 30 + 1e-3f);
    EXPECT_EQ(Playing("Box"), "Idle_Open");

    Tap("Box");  // the last item
    EXPECT_TRUE(box->trfItems.empty());
    // "Stretch_Open" lasts 0.3 s and "Disappear" 0.5 s, so 0.4 s falls inside the second one with
    // the box still visible, and 1 s in all is past its end.
    Seconds(0.4f);
    EXPECT_EQ(Playing("Box"), "Disappear");
    EXPECT_TRUE(Visible("Box"));
    Seconds(0.6f);
    EXPECT_FALSE(Visible("Box"));
}

TEST_F(OutroPieces, TheBagSpillsOneItemEveryEighthOfASecondAfterItLandsThenFallsAway) {
    StartLevel(kBagScene);
    // Each sock's first frame off its waiting place, and the bag's first
    // frame off its landing, counted from the bag's landing.
    float landed = -1, bagLeft = -1;
    // -1 means not seen leaving yet; each time is written once, at the first frame that differs.
    float left[4] = {-1, -1, -1, -1};
    // All four socks wait at the same point, so the first one's position serves as the reference
    // for each.
    const eng::Vector3 waiting = Pos("Sock1");
    // Steps frame by frame for 4 s, because the delays are only a few frames long and a longer
    // step would blur them.
    for (int f = 0; f < 4 * 60; ++f) {
        rt.StepFrame();
        const float t = static_cast<float>(f + 1) / 60;
        const float bagY = Pos("Bag").y;
        if (landed < 0) {
            // The landing is the first frame after 2.4 s with the bag at -6; the time limit keeps
            // an earlier touch of that height from counting. The loop then goes on to the next
            // frame, so departures are looked for only after the landing.
            if (std::fabs(bagY + 6) < 1e-4f && t > 2.4f) landed = t;
            continue;
        }
        for (int i = 0; i < 4; ++i)
            if (left[i] < 0 && (Pos("Sock" + std::to_string(i + 1)) - waiting).magnitude() > 1e-4f) left[i] = t - landed;
        if (bagLeft < 0 && std::fabs(bagY + 6) > 1e-4f) bagLeft = t - landed;
    }
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(landed, 2.5f, 0.02f) << "1 s wait, then 1.5 s down";
    // Each leaves in the frame after its delay (the delay includes one frame).
    const float frame = 1.0f / 60;
    // The expected times are about 0.017, 0.142, 0.267 and 0.392 s after the landing, each with
    // two frames of tolerance.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(left[i], 0.125f * static_cast<float>(i) + frame, 2 * frame) << "sock " << i + 1;
    // The bag leaves after 0.5 s, which is four steps of 0.125 s, one for each sock.
    EXPECT_NEAR(bagLeft, 0.5f + frame, 2 * frame);
    for (int i = 0; i < 4; ++i) {
        const std::string n = "Sock" + std::to_string(i + 1);
        EXPECT_NEAR(Pos(n).x, kSockLandingX[i], 1e-3f);
        EXPECT_NEAR(Pos(n).y, kSockLandingY, 1e-3f);
        EXPECT_NEAR(Object(n)->transform()->localScale().x, 1, 1e-4f);
    }
    EXPECT_NEAR(Pos("Bag").y, -16.76f, 1e-3f);
}

// With fixed landing points a bag needs one per item: one too few leaves
// that item in the bag with a console line, instead of reading past the list.
TEST_F(OutroPieces, ABagWithTooFewLandingPointsLandsTheItemsItHasPointsForAndSaysSo) {
    StartLevel(kBagScene);
    // The bag lands at 2.5 s, which leaves 1 s for the cap that has a landing point to finish its
    // flight.
    Seconds(3.5f);
    EXPECT_NEAR(Pos("Cap1").x, 0, 1e-3f);
    EXPECT_NEAR(Pos("Cap1").y, 2, 1e-3f);
    EXPECT_TRUE(rt.LogContains("PackStorageItem ShortBag: 2 items but 1 landing points"));
    EXPECT_NEAR(Pos("Cap2").x, 2, 1e-3f) << "left where it waited";
    EXPECT_NEAR(Pos("Cap2").y, -6, 1e-3f);
    // The shortage is logged without counting as an error.
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(OutroPieces, ABalloonWhoseAnchorJumpsAwayIsPulledOntoItsRopeInOneFrame) {
    StartLevel(kBagScene);
    // Lets the balloon rise and settle on its string before the anchor is moved.
    Seconds(1);
    auto* balloon = rt.Get<BallonSilumation>("Balloon");
    const eng::Vector3 hand = Pos("Hand");
    EXPECT_LE((Pos("Balloon") - hand).magnitude(), balloon->ropeLength + 0.05f) << "held on its string";
    EXPECT_GT(Pos("Balloon").y, hand.y) << "it rises";
    // The hand jumps from (-3, -2) to (3, -8), about 8.5 away, so the balloon is suddenly far
    // outside its rope length.
    Object("Hand")->transform()->SetPosition({3, -8, 0});
    // Taken before the step, which changes the velocity. One frame of upward acceleration is
    // added, as the step gains that before the rope pulls.
    const float speed = (balloon->Velocity() + eng::Vector2{0, 9.8f / 60}).magnitude();
    rt.StepFrame();
    EXPECT_NEAR((Pos("Balloon") - Pos("Hand")).magnitude(), balloon->ropeLength, 0.05f);
    EXPECT_LT(balloon->Velocity().magnitude(), 0.55f * speed + 0.01f) << "half its speed, less the air";
    auto* string = rt.Get<eng::LineRenderer>("Balloon");
    // Point 0 of the string is the hand and point 1 the balloon, and both must have followed in
    // the same frame.
    ASSERT_EQ(string->positionCount(), 2);
    EXPECT_NEAR(string->GetPosition(0).x, 3, 1e-4f);
    EXPECT_NEAR(string->GetPosition(1).x, Pos("Balloon").x, 1e-4f);
}

TEST_F(OutroPieces, TheRopeFollowsItsEndsAndSpreadsItsSegmentsEvenlyOnlyWhenTheLineHasRoomForThem) {
    StartLevel(kBagScene);
    auto* rope = rt.Get<RopeRenderer>("Rope");
    auto* line = rt.Get<eng::LineRenderer>("Rope");
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(line->GetPosition(1).x, 4, 1e-4f);

    rope->OnRenderLine();  // two points for five segments: left alone
    EXPECT_TRUE(rt.LogContains("5 segments need a line of that many points (it has 2)"));
    EXPECT_EQ(line->positionCount(), 2);

    // Growing the line to the segment count is what lets the next call spread the points.
    line->SetPositionCount(5);
    rope->OnRenderLine();
    for (int i = 0; i < 5; ++i) {
        // Five points make four equal steps from (0, -6) to (4, -8), so point 2 lies at (2, -7).
        EXPECT_NEAR(line->GetPosition(i).x, static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(line->GetPosition(i).y, -6 - 0.5f * static_cast<float>(i), 1e-4f);
    }
    // The steps are counted as segments less one, which is 0 here. The call must leave the line as
    // it was, with its last point still at x 4.
    rope->segmentCount = 1;  // would divide by zero
    rope->OnRenderLine();
    EXPECT_NEAR(line->GetPosition(4).x, 4, 1e-4f);
}

}  // namespace
}  // namespace toolkit_test

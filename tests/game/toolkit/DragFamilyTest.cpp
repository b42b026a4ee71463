// The drag-and-drop family in play: the inclusive drop rectangle, the
// follow of the finger, depth stacking, the return after a miss, the press
// that takes an item out of its return, the counting box, the chain of
// targets and the item that finishes only once others report to it.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/DragDropNonDone.h"

namespace toolkit_test {
namespace {

// Plays three scenes through the pointer and the clock, then reads positions, sprites, touch and
// open tasks back from the running level. Each test starts its scene first, since the lookups by
// name need a live level. Pointer steps are queued on input and take effect in PlayInput, while
// DragOnto, DragAndSettle and Tap wrap whole gestures. Seconds then lets slides run out, so a
// check placed before it sees the moment of the drop and one placed after it sees the place of
// rest.
class DragFamily : public ToolkitFixture {};

TEST_F(DragFamily, AReleaseOnAnEdgeOfTheTargetLandsAndOneJustPastItGoesBack) {
    StartLevel(kEdgeScene);
    // Two passes over the table: here the state right after each release, and below the resting
    // places once time has passed. Open and touch are settled at the release itself, so they need
    // no waiting.
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.item);
        Tap(c.item);  // released where it stands
        if (!c.hit) {
            EXPECT_EQ(Pos(c.item).x, c.at.x) << "a tap does not move the item";
            EXPECT_EQ(Pos(c.item).y, c.at.y);
        }
        EXPECT_EQ(IsOpen(c.item), !c.hit);
        EXPECT_EQ(TouchOn(c.item), !c.hit);
    }
    Seconds(0.3f);
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.item);
        const eng::Vector3 p = Pos(c.item);
        const eng::Vector2 rest = c.hit ? c.slot : c.at;  // a hit settles on its slot
        EXPECT_NEAR(p.x, rest.x, 1e-4f);
        EXPECT_NEAR(p.y, rest.y, 1e-4f);
        EXPECT_EQ(Object(c.item)->GetComponent<eng::SpriteRenderer>()->sortingOrder(), c.hit ? 5 : 0);
    }
}

TEST_F(DragFamily, EachPickUpIsStackedInFrontOfTheOneBefore) {
    StartLevel(kEdgeScene);
    // CurrentZ is handed to the item picked up and then lowered by 0.01: the first item gets z0,
    // the second z0 - 0.01, and z0 - 0.02 is left for a third. It is read before the first press,
    // as the press changes it.
    const float z0 = level()->CurrentZ;
    input.PressObject("EdgeRightMiss").Wait(1);
    PlayInput();
    EXPECT_FLOAT_EQ(Pos("EdgeRightMiss").z, z0);
    input.Release();
    input.PressObject("EdgeLeftMiss").Wait(1);
    PlayInput();
    EXPECT_FLOAT_EQ(Pos("EdgeLeftMiss").z, z0 - 0.01f);
    EXPECT_FLOAT_EQ(level()->CurrentZ, z0 - 0.02f);
    input.Release();
    PlayInput();
    EXPECT_EQ(Object("EdgeLeftMiss")->GetComponent<eng::SpriteRenderer>()->sortingLayerName(), "Item");
}

TEST_F(DragFamily, AHeldItemCatchesUpNineTenthsOfTheWayEachFrameAndNeverOvershoots) {
    StartLevel(kEdgeScene);
    const eng::Vector2 finger{0, -6};
    input.PressObject("EdgeTopMiss").MoveTo(finger);
    PlayInput();
    float gap = 1e9f;
    for (int frame = 0; frame < 6; ++frame) {
        const eng::Vector3 p = Pos("EdgeTopMiss");
        const float now = std::hypot(finger.x - p.x, finger.y - p.y);
        EXPECT_LT(now, gap);
        EXPECT_GE(p.x, finger.x - 1e-3f) << "it never passes the finger";
        EXPECT_GE(p.y, finger.y - 1e-3f);
        // A gap of 2 must shrink to about 0.2 in one frame and to about 0.02 in the next. The
        // first reading has no earlier gap to compare with.
        if (frame > 0) EXPECT_NEAR(now, gap * 0.1f, 0.02f);
        gap = now;
        input.Wait(1);
        PlayInput();
    }
    input.Release();
    PlayInput();
}

TEST_F(DragFamily, AMissSlidesBackAndAPressDuringTheSlideFollowsTheFingerAlone) {
    StartLevel(kEdgeScene);
    const EdgeCase& c = EdgeCases()[1];  // EdgeRightMiss
    DragAndSettle(c.item, {0, -6});
    ASSERT_TRUE(IsOpen(c.item));
    input.Wait(2);  // the return is under way
    PlayInput();
    const eng::Vector3 mid = Pos(c.item);
    // Guards the test's own premise: had the item already arrived, the press below would not
    // interrupt a return.
    ASSERT_GT(std::abs(mid.x - c.at.x) + std::abs(mid.y - c.at.y), 0.5f) << "still on its way back";

    // One unit left and down of the place where the item is caught. Five frames, each leaving a
    // tenth of the gap, bring that unit down to about 0.00001, well inside the tolerance.
    const eng::Vector2 finger{mid.x - 1, mid.y - 1};
    input.PressObject(c.item).MoveTo(finger).Wait(5);
    PlayInput();
    const eng::Vector3 held = Pos(c.item);
    EXPECT_NEAR(held.x, finger.x, 1e-3f) << "the old return no longer pulls it";
    EXPECT_NEAR(held.y, finger.y, 1e-3f);
    Seconds(0.3f);
    EXPECT_NEAR(Pos(c.item).x, finger.x, 1e-3f);
    input.Release();
    PlayInput();
    Seconds(0.3f);
    EXPECT_NEAR(Pos(c.item).x, c.at.x, 1e-4f) << "the next miss slides back to the start";
    EXPECT_NEAR(Pos(c.item).y, c.at.y, 1e-4f);
}

TEST_F(DragFamily, TheLevelIsWonOnceEveryItemHasLanded) {
    StartLevel(kEdgeScene);
    for (const EdgeCase& c : EdgeCases()) DragOnto(c.item, c.item + "Slot");
    EXPECT_TRUE(PlayUntilWon(3));
}

// ---- the counting box ----

TEST_F(DragFamily, TheBoxPraisesAtSixLeftAndAtNoneThenFillsOnce) {
    StartLevel(kCountScene);
    auto* face = EmojiControl::Instance.get();
    ASSERT_NE(face, nullptr);
    DragOnto("Toy1", "Box");
    EXPECT_TRUE(face->IsLove) << "six left";
    // The praise has to fade first, or a later check could not tell a new one from the old.
    Seconds(2.5f);
    ASSERT_FALSE(face->IsLove);
    for (int i = 2; i <= 6; ++i) {
        DragOnto("Toy" + std::to_string(i), "Box");
        EXPECT_FALSE(face->IsLove) << "no praise with " << 7 - i << " left";
        EXPECT_FALSE(Visible("Toy" + std::to_string(i))) << "landed toys hide";
    }
    auto* box = Object("Box");
    auto* anim = box->GetComponent<eng::SkeletonAnimation>();
    // Track 0 may have no entry before the box is full, so the null case is dealt with before the
    // name is read.
    EXPECT_NE(anim->state().GetCurrent(0) ? anim->state().GetCurrent(0)->animationName() : "", "Idle_Full");
    EXPECT_EQ(Object("BoxFull")->transform()->localScale().x, 0);

    // The last landing does its work without further clock time: praise, looping animation, sprite
    // and the scale from 0 to 1 are read straight after the drop.
    DragOnto("Toy7", "Box");
    EXPECT_TRUE(face->IsLove) << "none left";
    ASSERT_NE(anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "Idle_Full");
    EXPECT_TRUE(anim->state().GetCurrent(0)->loop);
    EXPECT_EQ(box->GetComponent<eng::SpriteRenderer>()->sprite()->name, "box-full");
    EXPECT_EQ(Object("BoxFull")->transform()->localScale().x, 1);
    EXPECT_TRUE(PlayUntilWon(3));
    Seconds(2);
    EXPECT_NEAR(box->transform()->position().x, 14.5f, 1e-3f);
}

// ---- the chain of targets ----

TEST_F(DragFamily, TheBrushVisitsItsThreeStagesInOrder) {
    StartLevel(kChainScene);
    auto sprite = [this] { return Object("Brush")->GetComponent<eng::SpriteRenderer>()->sprite()->name; };
    EXPECT_EQ(sprite(), "brush-dry");
    // Stage2 is tried while Stage1 is still due, so the drop counts as a miss. The wait lets the
    // brush return before it is pressed again.
    DragOnto("Brush", "Stage2");  // not yet its target
    Seconds(0.3f);
    EXPECT_EQ(Recorded().brushStage[0], 0);
    EXPECT_EQ(sprite(), "brush-dry");

    DragOnto("Brush", "Stage1");
    EXPECT_EQ(Recorded().brushStage[0], 1);
    EXPECT_EQ(sprite(), "brush-wet") << "the next stage's look at once";
    EXPECT_TRUE(TouchOn("Brush"));
    Seconds(0.3f);

    DragAndSettle("Brush", {-4, -5});  // a miss
    Seconds(0.3f);
    EXPECT_NEAR(Pos("Brush").x, Pos("Stage1").x, 1e-4f) << "back to the slot reached, not its first place";
    EXPECT_NEAR(Pos("Brush").y, Pos("Stage1").y, 1e-4f);

    DragOnto("Brush", "Stage2");
    EXPECT_EQ(Recorded().brushStage[1], 1);
    EXPECT_EQ(sprite(), "brush-clean");
    EXPECT_TRUE(IsOpen("Brush"));
    Seconds(0.3f);
    DragOnto("Brush", "Stage3");
    EXPECT_FALSE(IsOpen("Brush")) << "done at the third";
    EXPECT_FALSE(TouchOn("Brush"));
    EXPECT_EQ(Recorded().brushStage[0], 1);
    EXPECT_EQ(Recorded().brushStage[1], 1);
    EXPECT_EQ(Recorded().brushStage[2], 0) << "no third event list";
}

// ---- the jar that finishes when others report ----

TEST_F(DragFamily, TheJarIsDoneOnlyAfterItLandedAndBothLidsCame) {
    StartLevel(kChainScene);
    DragOnto("Lid1", "Jar");  // the jar has not landed: a plain miss
    EXPECT_TRUE(IsOpen("Lid1"));
    EXPECT_TRUE(TouchOn("Lid1"));
    EXPECT_FALSE(EmojiControl::Instance->IsAngry) << "no penalty";
    DragAndSettle("Lid1", {0, -5});  // it stayed on the jar: out of the way

    DragOnto("Jar", "Shelf");
    // Landing and finishing are separate for the jar: the landing ends its touch at once, while
    // its task waits for both lids.
    EXPECT_FALSE(TouchOn("Jar"));
    EXPECT_TRUE(IsOpen("Jar")) << "landed, not done";
    Seconds(0.3f);

    DragOnto("Lid1", "Jar");
    EXPECT_FALSE(IsOpen("Lid1"));
    EXPECT_TRUE(IsOpen("Jar"));
    EXPECT_FALSE(Visible("JarFull"));
    EXPECT_TRUE(Visible("JarEmpty"));
    DragOnto("Lid2", "Jar");
    EXPECT_FALSE(IsOpen("Jar"));
    EXPECT_TRUE(Visible("JarFull"));
    EXPECT_FALSE(Visible("JarEmpty"));
    EXPECT_EQ(Object("Jar")->GetComponent<eng::SpriteRenderer>()->sprite()->name, "jar-full");
}

TEST_F(DragFamily, AJarCountedOutBeforeItLandsReportsAtOnceAndCountsOnBelowZero) {
    StartLevel(kChainScene);
    // The count goes from 1 to 0, which finishes the jar, and then on to -1; the later landing
    // must not finish it again.
    Tap("Bell");  // counts the jar twice, its count being 1
    EXPECT_FALSE(IsOpen("Jar2")) << "done before it has landed";
    EXPECT_EQ(Object("Jar2")->GetComponent<DragDropNonDone>()->CountDone, -1);
    // Taken after the bell, so the finished Jar2 is already out of the count, and an unchanged
    // number shows that landing does not report it a second time.
    const int open = level()->GetCountItem();
    DragOnto("Jar2", "Shelf2");
    EXPECT_FALSE(TouchOn("Jar2")) << "it still lands";
    EXPECT_EQ(level()->GetCountItem(), open);
}

TEST_F(DragFamily, TheRollerStaysWhereItIsLeftEnlargedAndNeverReports) {
    StartLevel(kChainScene);
    const int open = level()->GetCountItem();
    DragOnto("Roller", "RollerSlot");
    Seconds(0.5f);
    EXPECT_NEAR(Object("Roller")->transform()->localScale().x, 1.1f, 1e-4f);
    EXPECT_EQ(Object("Roller")->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 10);
    EXPECT_TRUE(TouchOn("Roller"));
    EXPECT_NEAR(Pos("Roller").y, Pos("RollerSlot").y, 0.2f) << "no slot tween, no return";
    EXPECT_EQ(level()->GetCountItem(), open);
}

TEST_F(DragFamily, TheChainSceneIsWonByPlay) {
    // The order matters: the brush takes its stages in turn, and the jar must stand on its shelf
    // before a lid counts. The roller is left alone, and the level is won without it.
    StartLevel(kChainScene);
    DragOnto("Brush", "Stage1");
    Seconds(0.3f);
    DragOnto("Brush", "Stage2");
    Seconds(0.3f);
    DragOnto("Brush", "Stage3");
    DragOnto("Jar", "Shelf");
    Seconds(0.3f);
    DragOnto("Lid1", "Jar");
    DragOnto("Lid2", "Jar");
    Tap("Bell");
    DragOnto("Jar2", "Shelf2");
    EXPECT_TRUE(PlayUntilWon(3));
}

}  // namespace
}  // namespace toolkit_test

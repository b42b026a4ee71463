// Requirement drag items in play: refused with the penalty while their
// requirement is on, landing once it is off; the item that fills three
// targets with its tip; the item that snaps to the nearest slot.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/MultiPositionControl.h"
#include "support/ConsoleCapture.h"

namespace toolkit_test {
namespace {

// Drags items that may land only once the task "Key" is gone: dropped before that they are sent
// back and the face turns angry, and after the key is tapped the same drop lands. The recorded
// click counts show whether a landing's handler ran, the alpha of a dot shows how far it is
// filled, and the anger tells a refusal from a plain miss. The face stays angry for a while, so
// tests step 2.5 s after a refusal before they rely on it being calm.
class RequirementItems : public ToolkitFixture {
protected:
    float Alpha(std::string_view dot) const { return Object(dot)->GetComponent<eng::SpriteRenderer>()->color().a; }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
};

TEST_F(RequirementItems, ACupDroppedBeforeItsKeyGoesBackWithThePenaltyAndLandsAfterwards) {
    StartLevel(kRequirementScene);
    const eng::Vector3 start = Pos("Cup");
    // The press is played on its own, one wait long, so that the glow can be checked while the
    // finger is still down.
    input.PressObject("Cup").Wait(1);
    PlayInput();
    EXPECT_FALSE(Visible("CupGlow")) << "not shown while the cup may not land";
    input.MoveTo({Pos("Saucer").x, Pos("Saucer").y}).Wait(20).Release();
    PlayInput();
    EXPECT_TRUE(Angry()) << "the penalty";
    EXPECT_TRUE(IsOpen("Cup"));
    EXPECT_TRUE(TouchOn("Cup"));
    Seconds(0.3f);
    EXPECT_NEAR(Pos("Cup").x, start.x, 1e-4f) << "slid back";
    // A refused drop must not run the landing's handler; the count becomes 1 only after the second
    // try.
    EXPECT_EQ(Recorded().cupClicks, 0);

    Tap("Key");
    EXPECT_FALSE(IsOpen("Key"));
    Seconds(2.5f);  // the face calms down
    {
        // Captures only the landing, in a block of its own, so that messages from the refused try
        // can't affect the check.
        eng::test::ConsoleCapture console;
        input.PressObject("Cup").Wait(1);
        PlayInput();
        EXPECT_TRUE(Visible("CupGlow")) << "shown while held once allowed";
        input.MoveTo({Pos("Saucer").x, Pos("Saucer").y}).Wait(20).Release();
        PlayInput();
        EXPECT_FALSE(eng::Log::Contains("check reference")) << "both sprite references are set";
    }
    EXPECT_FALSE(Angry());
    EXPECT_FALSE(IsOpen("Cup"));
    EXPECT_FALSE(Visible("CupGlow"));
    EXPECT_TRUE(Visible("Tea"));
    EXPECT_FALSE(Visible("Steam"));
    EXPECT_EQ(Recorded().cupClicks, 1);
    EXPECT_EQ(Object("Saucer")->GetComponent<eng::SpriteRenderer>()->sprite()->name, "saucer-full");
}

TEST_F(RequirementItems, ThePenFillsEachOfThreeDotsOnceAndSettlesAtTheThird) {
    StartLevel(kRequirementScene);
    Tap("Key");
    // The pen is tested by its tip, which lies 0.5 above its position, so the pen itself is aimed
    // 0.5 below the dot.
    auto onDot = [this](int i) {
        const eng::Vector3 d = Pos("Dot" + std::to_string(i));
        return eng::Vector2{d.x, d.y - 0.5f};  // the tip on the dot
    };
    DragAndSettle("Pen", onDot(1));
    // The fill is a fade: already above 0 when the drop has settled, and complete 0.3 s later.
    EXPECT_GT(Alpha("Dot1"), 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha("Dot1"), 1);
    EXPECT_EQ(Alpha("Dot2"), 0);
    EXPECT_TRUE(IsOpen("Pen"));
    EXPECT_TRUE(TouchOn("Pen"));
    EXPECT_NEAR(Pos("Pen").x, onDot(1).x, 1e-3f) << "it stays where it was dropped";

    // If a dot could count twice, the next drop would be the third and finish the pen with the
    // last dot still empty.
    DragAndSettle("Pen", onDot(1));  // the same dot again counts nothing
    DragAndSettle("Pen", onDot(2));
    EXPECT_TRUE(IsOpen("Pen")) << "two of three";
    EXPECT_GT(Alpha("Dot2"), 0);
    EXPECT_EQ(Alpha("Dot3"), 0);

    const eng::Vector3 far = Pos("Pegboard");
    DragAndSettle("Pen", {far.x - 3, far.y + 3});  // near no dot: no test at all
    EXPECT_TRUE(IsOpen("Pen"));
    EXPECT_EQ(Alpha("Dot3"), 0);

    // Opened just before the third dot, because the message belongs to the landing that completes
    // the item.
    eng::test::ConsoleCapture console;
    DragAndSettle("Pen", onDot(3));
    EXPECT_TRUE(eng::Log::Contains("[DragDropRequirement] check reference spriteNeedToChange and resultSprite if have"))
        << "it has no sprite to change, and says so";
    EXPECT_FALSE(IsOpen("Pen"));
    EXPECT_FALSE(TouchOn("Pen"));
}

TEST_F(RequirementItems, ThePegTakesTheLaterOfTwoNearSlotsAndIgnoresADropNearNone) {
    StartLevel(kRequirementScene);
    auto* board = Object("Pegboard")->GetComponent<MultiPositionControl>();
    // The same point is used again below. While the key is on, the refusal must leave both slots
    // on the board, since a slot taken here would be missing later.
    DragAndSettle("Peg", {2, -6});
    EXPECT_TRUE(Angry()) << "the key is still on";
    EXPECT_EQ(board->localPositions.size(), 2u);
    Tap("Key");
    Seconds(2.5f);

    input.PressObject("Peg").Wait(1);
    PlayInput();
    EXPECT_TRUE(Visible("PegHint")) << "shown while held once allowed";
    // The reach is 1 on each axis, so 1.5 in y rules out both slots although the peg lies over the
    // board. With the key gone this is no refusal, and the face stays calm.
    input.MoveTo({3.9f, -7.5f}).Wait(30).ReleaseAt({3.9f, -7.5f});  // inside the board, 1.5 from every slot in y
    PlayInput();
    EXPECT_FALSE(Visible("PegHint"));
    EXPECT_TRUE(IsOpen("Peg"));
    EXPECT_FALSE(Angry()) << "a plain miss";
    EXPECT_EQ(Recorded().pegClicks, 0);
    Seconds(0.3f);

    DragAndSettle("Peg", {2, -6});  // within 1 of both slots
    EXPECT_FALSE(IsOpen("Peg"));
    EXPECT_EQ(Recorded().pegClicks, 1);
    Seconds(0.3f);
    EXPECT_NEAR(Pos("Peg").x, kPegSlots[1].x, 1e-4f);
    EXPECT_NEAR(Pos("Peg").y, kPegSlots[1].y, 1e-4f);
    EXPECT_NEAR(Object("Peg")->transform()->eulerAngles().z, kPegAngles[1], 1e-3f);
    // Position and angle of the taken slot go together, and the earlier slot keeps its own angle.
    ASSERT_EQ(board->localPositions.size(), 1u) << "the slot taken is removed";
    EXPECT_EQ(board->localPositions[0].x, kPegSlots[0].x);
    ASSERT_EQ(board->rotates.size(), 1u);
    EXPECT_EQ(board->rotates[0], kPegAngles[0]);
}

TEST_F(RequirementItems, TheRequirementSceneIsWonByPlay) {
    StartLevel(kRequirementScene);
    // Tapped first, as the drags that follow would be refused while the key is on.
    Tap("Key");
    DragOnto("Cup", "Saucer", 20);
    // One drop for each dot; the third closes the pen's task.
    for (int i = 1; i <= 3; ++i) {
        const eng::Vector3 d = Pos("Dot" + std::to_string(i));
        DragAndSettle("Pen", {d.x, d.y - 0.5f});
    }
    DragAndSettle("Peg", {1.5f, -6});
    EXPECT_TRUE(PlayUntilWon(3));
}

}  // namespace
}  // namespace toolkit_test

// "Level42", the hint step level, played with drags and taps from the
// shapes to the bracelet: the step and the hint picture are read at each
// change (five advances, six pictures) and the win comes with the
// bracelet's placement.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/hint_step/HintStep_Carry.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"

namespace {

using eng::Vector2;
using HintStep::StateHint;
using levels_test::LevelPlay;

// Each name is also a suffix: "Star" is dragged to "SlotStar" in the first part and to "DestStar"
// in the third, so a renamed shape needs both targets renamed too.
const char* const kShapes[] = {"Star", "Heart", "Moon"};
const char* const kTape[] = {"TapeTop", "TapeBottom", "TapeLeft", "TapeRight"};

class Level42Play : public LevelPlay {
protected:
    static StateHint Step() { return HintStep::StateManager::Instance()->CurrentHint(); }
    // Counts the advances from 0, apart from the step: it reads 1 after the shapes, 3 after the
    // tape, 4 after the second round of shapes and 5 after the beads.
    int Hint() const { return level()->Phase; }
    ::testing::AssertionResult Reaches(StateHint step, float seconds) {
        // Stops at the first frame that shows the step. The limit is in frames at 60 a second, so
        // 1.5 s allows 90.
        if (rt.StepUntil([&] { return Step() == step; }, static_cast<int>(seconds * 60)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the step is " << HintStep::NameOf(Step()) << ", not "
                                             << HintStep::NameOf(step);
    }
    ::testing::AssertionResult Settles(const std::string& board, Vector2 at, float seconds) {
        // Compares the distance to the target, so the board must be within 0.001 units on both
        // axes together.
        if (rt.StepUntil([&] { return (At(board) - at).magnitude() < 1e-3f; }, static_cast<int>(seconds * 60)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << board << " stands at " << At(board).x << ", " << At(board).y;
    }
    // The target's position is worked out once, before the drag starts, so whatever it sits on has
    // to be at rest by then.
    void Put(const std::string& item, Vector2 at) { DragAlong(item, {at, at}, 6); }
    // Rubs the tool's card row by row.
    void Rub(const std::string& tool, const std::string& card) {
        const Box box = SpriteBox(card);
        DragAlong(tool, levels_test::Rows(box.centre, box.size, 0.45f, 0.7f, {.marginY = 0.3f}), 20);
    }

    // Returns void because the ASSERT macros need it; a failed one leaves this helper only.
    void Shapes() {
        ASSERT_EQ(Step(), StateHint::Hint1);
        for (const char* s : kShapes) Put(s, At(std::string("Slot") + s));
        // Read straight after the last drop: the count has moved on already, while the step below
        // may take up to a second more.
        EXPECT_EQ(Hint(), 1) << "the first advance";
        ASSERT_TRUE(Reaches(StateHint::Hint2, 1));
        ASSERT_TRUE(Settles("Board2", {0, 0}, 3));
        KeepPicture("Level42_tools");
    }

    void Tools() {
        Tap("Wipes");
        // One pass may leave some of the card unrubbed, so up to three are made. Checking the step
        // as well ends the loop once the card is done; if the first pass is enough, the sponge
        // isn't dragged again.
        for (int pass = 0; pass < 3 && Step() == StateHint::Hint2; ++pass) {
            Rub("Sponge", "Wet");
            rt.StepSeconds(0.7f);
        }
        ASSERT_EQ(Step(), StateHint::Hint3) << "wet left " << Rubbed("Wet");
        for (int pass = 0; pass < 3 && Step() == StateHint::Hint3; ++pass) {
            Rub("PipingBag", "Cream");
            rt.StepSeconds(0.7f);
        }
        ASSERT_EQ(Step(), StateHint::Hint4) << "cream left " << Rubbed("Cream");
        DragAlong("Spray", {At("Sparkle1"), At("Sparkle2"), At("Sparkle3"), At("Sparkle3")}, 10);
        ASSERT_TRUE(Reaches(StateHint::Hint5, 1.5f));
        KeepPicture("Level42_sprayed");
        for (const char* t : kTape) {
            Put("TapeRoll", At(t));
            rt.StepSeconds(0.9f);
        }
        EXPECT_EQ(Hint(), 3) << "the fourth strip and the board change";
        ASSERT_TRUE(Reaches(StateHint::Hint9, 0.5f));
        ASSERT_TRUE(Settles("Board3", {0, 0}, 2));
    }

    void Carrying() {
        for (const char* s : kShapes) Put(s, At(std::string("Dest") + s));
        EXPECT_EQ(Hint(), 4);
        ASSERT_TRUE(Settles("Board4", {0, 4.39f}, 4));
        rt.StepSeconds(0.1f);
        KeepPicture("Level42_beads");
        // Beads are numbered from 1 and all go to the same entry point, with half a second between
        // them.
        for (int i = 1; i <= HintStep::MoveToDestinationHint4::kBeads; ++i) {
            Put("Bead" + std::to_string(i), At("StringEntry"));
            rt.StepSeconds(0.5f);
        }
        EXPECT_EQ(Hint(), 5);
        ASSERT_TRUE(Reaches(StateHint::Hint10, 0.5f));
    }

    void WinningInput() {
        KeepPicture("Level42_start");
        Shapes();
        Tools();
        Carrying();
        // The board has moved down from y 4.39 to -4.48 since the beads, so the bracelet's place
        // is looked up only after it stops.
        ASSERT_TRUE(Settles("Board4", {0.8f, -4.48f}, 2));
        rt.StepSeconds(0.1f);
        Put("Bracelet", At("BraceletPlace"));
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
        KeepPicture("Level42_done");
    }
};

PLAYER_SCRIPT(Level42, Level42Play, WinningInput);

TEST_F(Level42Play, FromTheShapesToTheBraceletWithFiveHintsAndTheWin) {
    StartLevelWithHints("Level42");
    ASSERT_TRUE(HintPicturesLoad(6));
    EXPECT_TRUE(level()->itemGames.empty()) << "the level has no task of its own";
    PlayWinningInput("Level42");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace

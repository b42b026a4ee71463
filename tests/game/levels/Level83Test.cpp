// "Level83", the swap-sort row, played with the pointer: each block let go
// near another block's place changes places with it; once 1 to 4 stand in
// order the clock stops, the cheer shows 0.2 s later and the level reports
// when the cheer is over. A small row of three (places 0, 1.5 and 3) shows
// how the place is chosen: the nearest within 0.9, the first listed of two
// at the same distance, none beyond.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "game/core/SceneRegistry.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level83/Level83_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kRowY = -2.2f;
constexpr float kCheer = 1.5f;

// Slides a block along the row to world x and lets it go there.
void SlideTo(eng::test::InputScript& input, const std::string& block, float x) {
    input.PressObject(block);
    for (int f = 0; f < 12; ++f) input.MoveTo({x, kRowY});
}

class Level83Play : public LevelPlay {
protected:
    Level83_DragDrop* Block(const std::string& name) { return rt.Get<Level83_DragDrop>(name); }
    void Swap(const std::string& block, const std::string& onto) {
        SlideTo(input, block, Block(onto)->dX());
        input.Release();
        PlayInput();
        rt.StepSeconds(0.25f);
    }

    // The winning input: the blocks start as 2 4 1 3; three swaps sort
    // them. It ends at the last release.
    void SortRow() {
        Swap("Block1", "Block2");  // 1 4 2 3
        Swap("Block2", "Block4");  // 1 2 4 3
        SlideTo(input, "Block3", Block("Block4")->dX());  // 1 2 3 4
        input.Release();
        PlayInput();
    }
    bool Sorted() {
        for (int i = 1; i <= 4; ++i)
            if (Block("Block" + std::to_string(i))->CurrentIndex != i - 1) return false;
        return true;
    }
    void WinningInput() {
        EXPECT_FALSE(Sorted()) << "the row starts out of order";
        SortRow();
        EXPECT_TRUE(Sorted());
        const float left = level()->GetCurrentTimePlay();
        rt.StepSeconds(0.1f);
        EXPECT_EQ(level()->GetCurrentTimePlay(), left) << "the countdown stops at the sorting release";
        EXPECT_TRUE(Shown("CatAsleep"));
        EXPECT_FALSE(Shown("CatCheer"));
        rt.StepSeconds(0.15f);
        EXPECT_FALSE(Shown("CatAsleep")) << "0.2 s later the cheer shows";
        EXPECT_TRUE(Shown("CatCheer"));
        EXPECT_EQ(rt.Get<SpineAnim>("CatCheer")->NameAnimation, "Action");
        rt.StepSeconds(kCheer - 0.2f);
        EXPECT_EQ(level()->GetCountItem(), 1) << "not before the cheer has run its length";
        EXPECT_NEAR(At("Block3").x, Block("Block3")->dX(), 1e-4f) << "each block ends on its place";
        EXPECT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level83, Level83Play, WinningInput);

TEST_F(Level83Play, ThreeSwapsSortTheRowTheClockStopsAndTheCheerWins) {
    StartLevelWithHints("Level83");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level83");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

// ---- the small row: A, B, C at 0, 1.5 and 3 (exact in binary) ----

constexpr const char* kSmallRow = "Level1903";

void BuildSmallRow(eng::Scene&) {
    using namespace kit;
    LevelControl* level = LevelRoot({.TimePlay = 60}, GameCamera());
    auto* row = Controller<Level83_AllPhase>(level);
    const char* names[] = {"A", "B", "C"};
    const int correct[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        auto object = Make(names[i], level).At(1.5f * static_cast<float>(i), kRowY).Look({.size = {1, 1}}).Box();
        object.Add<TouchSpriteRenderer>();
        auto* piece = object.Add<Level83_DragDrop>();
        piece->CurrentIndex = i;
        piece->CorrectIndex = correct[i];
        row->touchs.emplace_back(piece);
    }
}

class Level83SmallRow : public Level83Play {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kSmallRow, SceneKind::TestFixture, BuildSmallRow); }
};

TEST_F(Level83SmallRow, HalfwayBetweenTwoPlacesTheFirstListedTakesItAndBeyondReachNothingSwaps) {
    StartLevel(kSmallRow);
    // Exactly halfway between B and C (a dragged block only nears the finger,
    // so the exact point is asked of the row itself).
    Level83_AllPhase* row = Level83_AllPhase::Instance.get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetTouch(2.25f, Block("A")), Block("B")) << "a tie goes to the first listed";
    EXPECT_EQ(row->GetTouch(2.25f, Block("B")), Block("C")) << "the released block never competes";
    EXPECT_EQ(row->GetTouch(5, Block("A")), nullptr);

    SlideTo(input, "A", 2.25f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Block("A")->CurrentIndex, 1);
    EXPECT_EQ(Block("B")->CurrentIndex, 0);
    EXPECT_EQ(Block("C")->CurrentIndex, 2);
    EXPECT_FLOAT_EQ(At("A").x, 1.5f);
    EXPECT_FLOAT_EQ(At("B").x, 0);

    SlideTo(input, "A", 5);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Block("A")->CurrentIndex, 1) << "2 from the nearest place: nothing swaps";
    EXPECT_EQ(Block("C")->CurrentIndex, 2);
    EXPECT_FLOAT_EQ(At("A").x, 1.5f) << "it slides back to its own place";

    // The released block's own place is never the answer.
    SlideTo(input, "C", 3.75f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Block("C")->CurrentIndex, 2) << "0.75 past its own place, no other within reach";
    SlideTo(input, "B", 0.625f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Block("B")->CurrentIndex, 1) << "its own place, 0.625 off, is nearer but does not compete with A's";
    EXPECT_EQ(Block("A")->CurrentIndex, 0);
}

}  // namespace

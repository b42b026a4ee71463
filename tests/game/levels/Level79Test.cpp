// "Level79", the clothes bag, played with the pointer and the clock: the
// bag waits a second and slides in; each tap throws the next piece, in
// order, out of its mouth to its place in 0.5 s; the last tap sends the bag
// away at once, while that piece is still flying; a tap while it slides in
// stops it where it is. Hung on the rail's hooks, the clothes fill it, and
// the level is won a second after the last.
#include <cmath>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kClothes[] = {"Shirt", "Pants", "Dress"};

class Level79Play : public LevelPlay {
protected:
    bool Out(const char* piece) const { return rt.Get<eng::Collider2D>(piece)->enabled(); }
    void Carry(const std::string& item, Vector2 to) { DragTo(item, {to.x, to.y - 1}); }
    void TapBag() {
        input.TapObject("Bag");
        PlayInput();
    }

    // The winning input: empty the bag, then hang every piece.
    void EmptyBagAndHang() {
        for (size_t i = 0; i < std::size(kClothes); ++i) {
            TapBag();
            rt.StepSeconds(0.3f);
        }
        rt.StepSeconds(0.3f);
        for (size_t i = 0; i < std::size(kClothes); ++i) {
            Carry(kClothes[i], At("Hook" + std::to_string(i + 1)));
            rt.StepFrames(2);
        }
    }
    void WinningInput() {
        WaitForScene(2.2f);  // the bag has slid in
        EmptyBagAndHang();
        for (const char* piece : kClothes) EXPECT_FALSE(Shown(piece)) << piece;
        EXPECT_TRUE(Shown("Sparkle"));
        EXPECT_EQ(level()->GetCountItem(), 1);
        EXPECT_TRUE(PlayUntilWon(1.1f));
    }
};

PLAYER_SCRIPT(Level79, Level79Play, WinningInput);

TEST_F(Level79Play, TheBagThrowsItsClothesInOrderAndLeavesAtTheLast) {
    StartLevelWithHints("Level79");
    rt.StepSeconds(0.9f);
    const float waiting = At("Bag").x;
    EXPECT_LT(waiting, -6.0f) << "the bag waits a second";
    rt.StepSeconds(1.2f);
    EXPECT_NEAR(At("Bag").x, 0.0f, 1e-3f) << "then slides in to the middle";

    for (size_t i = 0; i < std::size(kClothes); ++i) {
        for (size_t j = 0; j < std::size(kClothes); ++j)
            EXPECT_EQ(Out(kClothes[j]), j < i) << kClothes[j] << " before throw " << i + 1;
        TapBag();
        EXPECT_TRUE(Out(kClothes[i]));
        if (i + 1 < std::size(kClothes)) {
            rt.StepSeconds(0.3f);
            EXPECT_NEAR(At("Bag").x, 0.0f, 1e-3f) << "the bag stays while it has clothes";
        }
    }
    rt.StepSeconds(0.2f);
    EXPECT_GT(std::fabs(At("Bag").x), 0.1f) << "the last throw sends the bag away at once (it draws back first)";
    EXPECT_GT(Vector2::Distance(At("Dress"), {3.0f, -4.6f}), 0.1f) << "while the last piece still flies";
    rt.StepSeconds(0.85f);
    EXPECT_NEAR(At("Bag").x, 14.5f, 1e-3f);
    EXPECT_LT(Vector2::Distance(At("Dress"), {3.0f, -4.6f}), 1e-3f) << "the last piece lands at its place";
    TapBag();  // the empty bag, off screen: nothing
}

TEST_F(Level79Play, AllClothesHungWinASecondLater) {
    StartLevelWithHints("Level79");
    PlayWinningInput("Level79");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level79Play, ATapWhileTheBagSlidesInStopsItThere) {
    StartLevelWithHints("Level79");
    ASSERT_TRUE(rt.StepUntil([&] { return At("Bag").x > -3.0f; }, 150));
    TapBag();
    const float stopped = At("Bag").x;
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(At("Bag").x, stopped, 1e-3f);
    EXPECT_LT(stopped, -0.5f);
    EXPECT_TRUE(Out("Shirt"));
}

}  // namespace

// "Level130", the shelf and the faded painting, played with the pointer:
// the three items onto their spots bring the brush in, and painting the
// picture back wins. An item dropped just within half its size of its spot
// is placed, one dropped farther stays where it fell; a brush let go too
// soon goes back to its rest spot and keeps what it painted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

const char* const kItems[] = {"Vase", "Books", "Clock"};
constexpr Vector2 kPainting{0, 2.75f};
constexpr Vector2 kPaintingSize{6.0f, 3.6f};

class Level130Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level130"); }

    void PlaceAll() {
        for (const char* item : kItems) DragTo(item, At(std::string(item) + "Spot"));
        rt.StepSeconds(1.1f);  // the brush slides in
    }
    float Progress() const { return Rubbed("Painting"); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        EXPECT_NEAR(At("Brush").x, 14.5f, 1e-3f) << "the brush waits off screen";
        for (const char* item : kItems) {
            DragTo(item, At(std::string(item) + "Spot"));
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(item)->enabled()) << item << " is placed for good";
        }
        rt.StepSeconds(0.3f);
        for (const char* item : kItems) {
            EXPECT_NEAR(At(item).x, At(std::string(item) + "Spot").x, 1e-3f);
            EXPECT_EQ(rt.Get<eng::SpriteRenderer>(item)->sortingOrder(), -5);
        }
        EXPECT_EQ(level()->MoveCount, 0) << "placing counts no move";
        rt.StepSeconds(0.8f);
        EXPECT_NEAR(At("Brush").x, 0, 1e-3f) << "the last item brings the brush in";
        EXPECT_NEAR(At("Painting").y, kPainting.y, 1e-3f) << "the picture is in its frame";
        EXPECT_GT(Progress(), 0.95f) << "and wiped bare";

        DragAlong("Brush", Rows(kPainting, kPaintingSize, 0.5f, 0.4f), 6);
        EXPECT_LE(Progress(), 0.05f);
        EXPECT_FALSE(Shown("FadedPainting"));
        EXPECT_TRUE(Shown("Outro"));
        ASSERT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level130, Level130Play, WinningInput);

TEST_F(Level130Play, TheItemsOnTheShelfThenThePaintingBrushedBackWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level130");
    ASSERT_TRUE(level()->IsWon());
    rt.StepSeconds(1.05f);
    EXPECT_NEAR(At("Brush").x, 14.5f, 1e-3f) << "the brush has left";
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level130Play, AnItemIsPlacedWithinHalfItsSizeOfItsSpotAndStaysWhereItFellFarther) {
    rt.StepSeconds(0.3f);
    const Vector2 spot = At("VaseSpot");  // the vase is 1.3 wide
    DragTo("Vase", spot + Vector2{0.85f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Vase")->enabled()) << "0.85 off is a miss";
    EXPECT_NEAR(At("Vase").x, spot.x + 0.85f, 1e-3f) << "it stays where it fell";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Vase")->sortingOrder(), 0);
    EXPECT_NEAR(Object("Vase")->transform()->localScale().x, 1, 1e-4f);

    DragTo("Vase", spot + Vector2{0.6f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Vase")->enabled()) << "0.6 off is within half of 1.3";
    EXPECT_NEAR(At("Vase").x, spot.x, 1e-3f);
}

TEST_F(Level130Play, ABrushLetGoTooSoonGoesBackAndKeepsItsPaint) {
    PlaceAll();
    const float bare = Progress();
    DragAlong("Brush", {{-3.4f, 2.75f}, {3.4f, 2.75f}}, 10);
    const float painted = Progress();
    EXPECT_LT(painted, bare) << "one stroke paints some back";
    EXPECT_GT(painted, 0.05f);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Brush").x, 0, 1e-3f);
    EXPECT_NEAR(At("Brush").y, -5.6f, 1e-3f) << "back at its rest spot";
    EXPECT_TRUE(Shown("FadedPainting"));
    EXPECT_FALSE(level()->IsWon());
    rt.StepSeconds(1);
    EXPECT_EQ(Progress(), painted) << "what was painted stays";
}

}  // namespace

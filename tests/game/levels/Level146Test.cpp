// "Level146", the egg box, played with the pointer and the clock: any egg
// dropped into the box fills its next free cup, left to right, wherever in
// the box it is let go, and the cup shows its own egg in place of the one
// dragged; an egg let go outside stays where it was let go, turned back to
// its start angle at its start order. The level is won after its finale.
#include <gtest/gtest.h>

#include "TrackerPlay.h"
#include "game/levels/h_series/Level146/Level146_Target_H.h"

namespace {

using eng::Vector2;

class Level146Play : public levels_test::TrackerPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level146"); }
    bool CupShows(const char* cup) const { return rt.Get<eng::SpriteRenderer>(cup)->enabled(); }
    // The winning input: four eggs into the box, then the finale.
    void WinningInput() {
        Place(levels_test::kLevel146Input);
        EXPECT_TRUE(PlayUntilWon(2.5f));
    }
};

PLAYER_SCRIPT(Level146, Level146Play, WinningInput);

TEST_F(Level146Play, FourEggsInTheBoxWinTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level146");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level146Play, AnEggFillsTheNextFreeCupWhereverItIsLetGoInTheBox) {
    EXPECT_FALSE(CupShows("Cup1"));
    DragTo("Egg3", At("Cup4") - Vector2{0, 1});  // over the last cup
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(CupShows("Cup1")) << "the first free cup in list order";
    EXPECT_FALSE(CupShows("Cup4"));
    EXPECT_LT(Vector2::Distance(At("Egg3"), At("Cup1")), 1e-3f);
    EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("Egg3")->enabled()) << "the cup's egg shows in its place";
    DragTo("Egg1", At("Cup4") - Vector2{0, 1});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(CupShows("Cup2"));
    EXPECT_EQ(level()->GetCountItem(), 3) << "two eggs and the tracker left";
}

TEST_F(Level146Play, AnEggLetGoOutsideTheBoxKeepsItsPlaceAndTurnsBack) {
    eng::Transform* egg = rt.Find("Egg2")->transform();
    const float angle = egg->eulerAngles().z;
    const float z = egg->position().z;
    const int order = rt.Get<eng::SpriteRenderer>("Egg2")->sortingOrder();
    const Vector2 finger{0.5f, -2.0f};
    DragTo("Egg2", finger);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Egg2"), finger + Vector2{0, 1}), 0.05f) << "x and y kept";
    EXPECT_FLOAT_EQ(egg->position().z, z);
    EXPECT_NEAR(egg->eulerAngles().z, angle, 0.5f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Egg2")->sortingOrder(), order);
}

}  // namespace

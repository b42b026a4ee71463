// "Level98", the flower bed, played with the pointer and the clock: each
// flower is carried one unit above the finger into a free hole, where the
// hole's own flower shows and the carried one hides; a miss turns it back
// and slides it to its start; a taken hole refuses the next flower. Every
// flower planted wins the level.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/Level98/Level98_Flower_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr int kCount = 5;
std::string Flower(int i) { return "Flower" + std::to_string(i); }
std::string Place(int i) { return "Place" + std::to_string(i); }

class Level98Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level98"); }
    // The finger goes one unit below where the flower should end.
    void Carry(const std::string& flower, Vector2 to) { DragTo(flower, {to.x, to.y - 1}); }
    bool Taken(int place) const { return rt.Get<Level98_Target_H>(Place(place))->HasItem; }

    bool Planted(int flower) const { return !rt.Get<TouchSpriteRenderer>(Flower(flower))->enabled(); }

    // The winning input: flower n into hole n, or, where a hole was taken
    // by another flower on the way, each flower left into the first free
    // hole.
    void WinningInput() {
        for (int round = 0; round < 3; ++round)
            for (int i = 1; i <= kCount; ++i) {
                if (Planted(i)) continue;
                int free = Taken(i) ? 1 : i;
                while (free < kCount && Taken(free)) ++free;
                Carry(Flower(i), At(Place(free)));
                rt.StepSeconds(0.25f);
            }
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level98, Level98Play, WinningInput);

TEST_F(Level98Play, EveryFlowerPlantedWinsTheLevel) {
    EXPECT_EQ(level()->GetCountItem(), kCount);
    for (int i = 1; i <= kCount; ++i)
        EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(Place(i))->enabled()) << "an empty hole shows no flower";
    PlayWinningInput("Level98");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level98Play, APlantedFlowerShowsAsItsHoleAndTheHoleTakesNoOther) {
    Carry(Flower(1), At(Place(3)));
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(Taken(3));
    EXPECT_TRUE(rt.Get<eng::SpriteRenderer>(Place(3))->enabled());
    EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(Flower(1))->enabled()) << "the carried flower hides";
    EXPECT_LT(Vector2::Distance(At(Flower(1)), At(Place(3))), 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), kCount - 1);

    // The taken hole sends the next flower back to its start, turned back.
    const Vector2 start = At(Flower(2));
    const float angle = Object(Flower(2))->transform()->localEulerAngles().z;
    Carry(Flower(2), At(Place(3)));
    rt.StepSeconds(0.25f);
    EXPECT_LT(Vector2::Distance(At(Flower(2)), start), 1e-3f);
    EXPECT_NEAR(Object(Flower(2))->transform()->localEulerAngles().z, angle, 0.5f);
    EXPECT_FALSE(Taken(2));
    EXPECT_EQ(level()->GetCountItem(), kCount - 1);
}

TEST_F(Level98Play, OfTwoFreePlacesInReachTheEarlierInTheListIsTaken) {
    // Between holes 2 and 3, a little nearer to 3, with the boxes widened
    // to reach both.
    for (int i = 1; i <= kCount; ++i) {
        auto* flower = rt.Get<Level98_Flower_H>(Flower(i));
        flower->distanceX = 1.0f;
    }
    const Vector2 between = (At(Place(2)) + At(Place(3))) * 0.5f + Vector2{0.1f, 0};
    Carry(Flower(5), between);
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(Taken(2));
    EXPECT_FALSE(Taken(3));
}

// A flower planted in another flower's hole takes it: the flower whose hole
// it was goes into a hole still free, and the bed is finished and won.
TEST_F(Level98Play, AFlowerInAnotherFlowersHoleLeavesTheOthersTheFreeHolesAndWins) {
    Carry(Flower(4), At(Place(2)));
    rt.StepSeconds(0.25f);
    ASSERT_TRUE(Taken(2));
    ASSERT_TRUE(Planted(4));
    PlayWinningInput("Level98");
    EXPECT_TRUE(level()->IsWon());
    for (int i = 1; i <= kCount; ++i) EXPECT_TRUE(Taken(i)) << i;
}

}  // namespace

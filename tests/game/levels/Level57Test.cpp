// "Level57", the make-up box, played with the pointer and the clock: the
// things wait unseen (scale 0) until the box's clip pops them out of its
// centre to their spots in 0.2 s; each then goes onto its place on the
// table, and the four placed win the level.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kThings[] = {"Lipstick", "Mirror", "Brush", "Perfume"};

class Level57Play : public LevelPlay {
protected:
    float Scale(const char* name) const { return Object(name)->transform()->localScale().x; }

    // The winning input: every thing onto its place once they are out.
    void PutAway() {
        for (const char* thing : kThings) {
            DragTo(thing, At(std::string(thing) + "Place"));
            rt.StepSeconds(0.25f);
        }
    }
    // The winning input, played as the level's player script: once the box
    // has popped its things out.
    void WinningInput() {
        WaitForScene(0.85f);
        PutAway();
        for (const char* thing : kThings)
            EXPECT_LT(Vector2::Distance(At(thing), At(std::string(thing) + "Place")), 1e-3f) << thing;
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level57, Level57Play, WinningInput);

TEST_F(Level57Play, TheBoxPopsItsThingsAndTheyArePutAway) {
    StartLevelWithHints("Level57");
    const Vector2 spot = At("Mirror");
    EXPECT_EQ(Scale("Mirror"), 0.0f) << "unseen until the box opens";
    rt.StepSeconds(0.55f);
    EXPECT_EQ(Scale("Mirror"), 0.0f);
    rt.StepSeconds(0.1f);
    EXPECT_GT(Scale("Mirror"), 0.0f) << "the box's clip pops it";
    EXPECT_LT(Vector2::Distance(At("Mirror"), spot), Vector2::Distance({0, 0}, spot)) << "out of the box's centre";
    rt.StepSeconds(0.2f);
    EXPECT_NEAR(Scale("Mirror"), 1.0f, 1e-3f);
    EXPECT_LT(Vector2::Distance(At("Mirror"), spot), 1e-3f);

    PlayWinningInput("Level57");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

}  // namespace

// "Level151", the shelves, played with the pointer: each thing from the box
// onto its outline is a task of its own and settles exactly there; a thing
// let go elsewhere slides back into the box. The box stands away from the
// world's origin, so a drop is on target where the thing is seen over its
// outline, not where its place would be read in the box's own space.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using levels_test::LevelPlay;

const char* const kShelfThings[] = {"Lamp", "Clock", "Plant", "Frame"};

class Level151Play : public LevelPlay {
protected:
    int OrderOf(const std::string& piece) const { return rt.Get<eng::SpriteRenderer>(piece)->sortingOrder(); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        for (const char* thing : kShelfThings) {
            const std::string name = thing;
            const eng::Vector2 spot = At(name + "Spot");
            DragTo(name, spot + eng::Vector2{0.3f, -0.25f});
            rt.StepSeconds(0.3f);
            EXPECT_NEAR(At(name).x, spot.x, 1e-4f) << name << " settles on its outline";
            EXPECT_NEAR(At(name).y, spot.y, 1e-4f) << name;
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(name)->enabled()) << name << " is placed for good";
        }
        EXPECT_EQ(OrderOf("LampShade"), -1);
        EXPECT_EQ(OrderOf("LampStand"), -1);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level151, Level151Play, WinningInput);

TEST_F(Level151Play, EveryThingOnItsOutlineSettlesThereAndTheLastOneWins) {
    StartLevelWithHints("Level151");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level151");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level151Play, AThingLetGoOffItsOutlineGoesBackIntoTheBox) {
    StartLevel("Level151");
    const eng::Vector2 start = At("Clock");
    const eng::Vector2 box = At("Box");
    const eng::Vector2 spot = At("ClockSpot");
    struct Case {
        const char* what;
        eng::Vector2 to;
    };
    const Case cases[] = {
        {"in the middle of the room", {0, -1.5f}},
        {"on another thing's outline", At("LampSpot")},
        // Where the place would lie if it were read in the box's space.
        {"at the place taken in the box's space", spot + box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.PressObject("Clock");
        for (int f = 0; f < 8; ++f) input.MoveTo(c.to);
        PlayInput();
        EXPECT_EQ(OrderOf("ClockFace"), 2) << "held in front";
        EXPECT_EQ(OrderOf("ClockHand"), 2);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(At("Clock").x, start.x, 1e-4f);
        EXPECT_NEAR(At("Clock").y, start.y, 1e-4f);
        EXPECT_NEAR(Object("Clock")->transform()->localScale().x, 1, 1e-4f);
        EXPECT_EQ(OrderOf("ClockFace"), 0);
        EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Clock")->enabled());
    }
    EXPECT_EQ(level()->GetCountItem(), 4);
}

}  // namespace

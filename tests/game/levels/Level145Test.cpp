// "Level145", the kitten's corner, played with the pointer: the toys, then
// the kitten's things, each screen's tray emptied onto its spots (scrolled
// to the ones out of view); then the room comes to colour and sinks, the
// scratches go, the mother cat lies on her new carpet and the level is won.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScrollTrayPlay.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using levels_test::ScrollTrayPlay;

const std::vector<levels_test::TrayScreen> kTrayScreens = {
    {"ScreenToys", "ScreenToysTrayItems", {"Ball", "ToyMouse", "Yarn", "Bell"}},
    {"ScreenThings", "ScreenThingsTrayItems", {"Milk", "Bed", "Bowl", "Cushion", "Fish"}},
};
const char* const kFaded[] = {"Wall", "Floor", "Window", "Kitten"};

class Level145Play : public ScrollTrayPlay {
protected:
    eng::Color ColorOf(const char* name) const { return rt.Get<eng::SpriteRenderer>(name)->color(); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        for (const char* name : kFaded) EXPECT_LT(ColorOf(name).r, 0.9f) << name << " starts faded";
        EXPECT_TRUE(Shown("Scratch"));
        EXPECT_FALSE(Shown("Mom"));
        PlayScreens(kTrayScreens);  // ends 0.3 s after the last drop
        const eng::Color halfway = ColorOf("Wall");
        EXPECT_GT(halfway.r, 0.63f);
        EXPECT_LT(halfway.r, 0.99f) << "the colour comes over half a second";
        EXPECT_LT(At("Level145_AllPhase").y, 0);
        EXPECT_GT(At("Level145_AllPhase").y, -2.22f) << "the room sinks over half a second";
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level145, Level145Play, WinningInput);

TEST_F(Level145Play, BothTraysEmptiedBringTheRoomToColourWithTheMotherCatThenTheWin) {
    StartLevelWithHints("Level145");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level145");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_FALSE(Shown("Scratch"));
    EXPECT_TRUE(Shown("Mom"));
    EXPECT_TRUE(Shown("Carpet"));
    EXPECT_TRUE(Shown("BedPlaced")) << "the room keeps its things";
    rt.StepSeconds(0.3f);
    for (const char* name : kFaded) {
        const eng::Color c = ColorOf(name);
        EXPECT_FLOAT_EQ(c.r, 1) << name;
        EXPECT_FLOAT_EQ(c.g, 1) << name;
        EXPECT_FLOAT_EQ(c.b, 1) << name;
        EXPECT_FLOAT_EQ(c.a, 1) << name;
    }
    EXPECT_NEAR(At("Level145_AllPhase").y, -2.22f, 1e-4f);
    KeepPicture("Level145_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace

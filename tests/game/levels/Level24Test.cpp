// "Level24", the butterfly net, played with the pointer: a sweep of the net
// over both butterflies catches them in one drag; the net reports once it is
// back home, 0.2 s after the release, and the butterflies show in the jar.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using levels_test::LevelPlay;

class Level24Play : public LevelPlay {
protected:
    // The grip is where the finger holds the net; its hoop is 1.1 above.
    eng::Vector2 GripFor(const char* butterfly) { return At(butterfly) - eng::Vector2{0, 1.1f}; }

    // The winning input: one sweep over both butterflies, then the release.
    void SweepBoth() {
        const eng::Vector2 first = GripFor("Butterfly1"), second = GripFor("Butterfly2");
        input.PressObject("Net");
        for (eng::Vector2 p : {first, first, first, second, second, second}) input.MoveTo(p);
        PlayInput();
    }
    bool Caught(const char* butterfly) { return Object(butterfly)->transform()->parent() == Object("NetCenter")->transform(); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        SweepBoth();
        EXPECT_TRUE(Caught("Butterfly1"));
        EXPECT_TRUE(Caught("Butterfly2")) << "both are caught within the one drag";
        input.Release();
        PlayInput();
        rt.StepSeconds(0.15f);
        EXPECT_EQ(level()->GetCountItem(), 1) << "not before the net is home";
        rt.StepSeconds(0.1f);
        EXPECT_EQ(level()->GetCountItem(), 0) << "reported 0.2 s after the release";
        EXPECT_FALSE(Shown("Net"));
        EXPECT_TRUE(Shown("JarFull"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level24, Level24Play, WinningInput);

TEST_F(Level24Play, OneSweepCatchesBothAndTheNetReportsWhenItIsHome) {
    StartLevelWithHints("Level24");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level24");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level24Play, AReleaseWithOneCaughtOnlySendsTheNetHomeWithItInside) {
    StartLevel("Level24");
    const eng::Vector2 home = At("Net");
    const eng::Vector2 grip = GripFor("Butterfly2");
    input.PressObject("Net");
    for (int f = 0; f < 4; ++f) input.MoveTo(grip);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Caught("Butterfly2"));
    EXPECT_FALSE(Caught("Butterfly1"));
    EXPECT_NEAR(At("Net").x, home.x, 1e-4f);
    EXPECT_NEAR(At("Net").y, home.y, 1e-4f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Net")->enabled());
    EXPECT_EQ(level()->GetCountItem(), 1);

    // The rest of the catch, then the win.
    DragAlong("Net", {GripFor("Butterfly1"), GripFor("Butterfly1")}, 3);
    ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
}

}  // namespace

// "Level136", the stained-glass window, played with the pointer and the
// clock: each pane, carried a unit above the finger, goes into its own
// quarter; a miss stays where it was let go, upright, at its start order.
// With the last pane in, the finished window fades in, the shine sweeps
// and the glitter shows before the level is won.
#include <gtest/gtest.h>

#include "TrackerPlay.h"

namespace {

using eng::Vector2;

class Level136Play : public levels_test::TrackerPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level136"); }
    float Alpha() const { return rt.Get<eng::SpriteRenderer>("LastPicture")->color().a; }
    // The winning input: every pane into its quarter, then the finale.
    void WinningInput() {
        Place(levels_test::kLevel136Input);
        rt.StepSeconds(1.05f);
        EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "the finished window fades in over a second";
        EXPECT_FALSE(Shown("Glitter"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level136, Level136Play, WinningInput);

TEST_F(Level136Play, TheFinishedWindowFadesInShinesAndWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(Alpha(), 0);
    PlayWinningInput("Level136");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("Glitter")) << "the glitter shows when the sweep ends";
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level136Play, AMissStaysUprightAtItsStartOrder) {
    const int order = rt.Get<eng::SpriteRenderer>("PaneSea")->sortingOrder();
    const Vector2 finger{0, -1.5f};
    DragTo("PaneSea", finger);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("PaneSea"), finger + Vector2{0, 1}), 0.05f) << "a unit above the finger";
    EXPECT_NEAR(rt.Find("PaneSea")->transform()->eulerAngles().z, 0.0f, 0.5f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("PaneSea")->sortingOrder(), order);
}

}  // namespace

// "Level71", cookies into their box, played with the pointer and the clock:
// each cookie rides one unit above the finger; let go near a free hole it
// hides and the hole shows its cookie (of two free holes in reach, the one
// earlier in the list); off every free hole it stays where it was let go,
// turned back; once the box is full it sparkles and the level is won a
// second later.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level71Play : public LevelPlay {
protected:
    void Carry(const std::string& item, Vector2 to) { DragTo(item, {to.x, to.y - 1}); }
    bool Filled(int slot) const { return rt.Get<eng::SpriteRenderer>("Slot" + std::to_string(slot))->enabled(); }

    // The winning input: each cookie still out into the first free hole
    // (cookie i into hole i when nothing else was put in; any free hole
    // would do). A hole may be filled by another cookie between the look
    // and the drop; the cookie then stays out, and the next round takes it.
    void FillBox(int from = 1) {
        for (int round = 0; round < 3; ++round)
            for (int i = from; i <= 4; ++i) {
                const std::string cookie = "Cookie" + std::to_string(i);
                if (!Shown(cookie)) continue;
                int hole = 1;
                while (hole < 4 && Filled(hole)) ++hole;
                Carry(cookie, At("Slot" + std::to_string(hole)));
                rt.StepFrames(2);
            }
    }
    void WinningInput() {
        FillBox();
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Filled(i)) << i;
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown("Cookie" + std::to_string(i))) << i;
        EXPECT_TRUE(Shown("Sparkle"));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the box waits its second";
        rt.StepSeconds(0.95f);
        EXPECT_EQ(level()->GetCountItem(), 1);
        EXPECT_TRUE(PlayUntilWon(0.1f));
    }
};

PLAYER_SCRIPT(Level71, Level71Play, WinningInput);

TEST_F(Level71Play, TheFullBoxWinsASecondLater) {
    StartLevelWithHints("Level71");
    EXPECT_FALSE(Filled(1));
    EXPECT_FALSE(Shown("Sparkle"));

    // A miss: left where it was let go, turned back to its start angle.
    const float angle = Object("Cookie1")->transform()->eulerAngles().z;
    Carry("Cookie1", {0, -1.0f});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Cookie1"), {0, -1.0f}), 0.01f);
    EXPECT_NEAR(Object("Cookie1")->transform()->eulerAngles().z, angle, 0.5f);

    PlayWinningInput("Level71");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level71Play, BetweenTwoFreeHolesTheEarlierTakesTheCookie) {
    StartLevelWithHints("Level71");
    const Vector2 a = At("Slot2"), b = At("Slot3");
    // Nearer the third hole, yet both are in reach.
    Carry("Cookie1", {a.x + (b.x - a.x) * 0.55f, a.y});
    EXPECT_TRUE(Filled(2));
    EXPECT_FALSE(Filled(3));
    // A full hole is skipped: the same drop now fills the third.
    Carry("Cookie2", {a.x + (b.x - a.x) * 0.55f, a.y});
    EXPECT_TRUE(Filled(3));
}

}  // namespace

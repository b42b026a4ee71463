// "Level148", the desk, played by pointer: every thing goes into a free
// place of its compartment; the sixth one wins, and the win brings the
// closing scene: the note asking for a tidy desk comes down and the drawing
// behind it shows, before the win popup. (The sorting rules, slot
// contention among them, are played on this level by the SortingRules
// suite of Level138Test.cpp.)
#include <gtest/gtest.h>

#include "SlotPlay.h"
#include "support/Misplay.h"
#include "support/Player.h"

namespace {

using levels_test::SlotLevel;
using levels_test::SlotPlay;

const SlotLevel kDesk{"Level148",
                      {{"PaintPot", "Paint"},
                       {"BluePencil", "Pencil"},
                       {"WhiteEraser", "Eraser"},
                       {"RedPencil", "Pencil"},
                       {"PinkEraser", "Eraser"},
                       {"PaintTube", "Paint"}}};

class Level148Play : public SlotPlay {
protected:
    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 6);
        EXPECT_TRUE(Shown("Paper"));
        EXPECT_FALSE(Shown("Drawing"));
        PlaceAll(kDesk);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level148, Level148Play, WinningInput);

TEST_F(Level148Play, ATidyDeskWinsAndTheNoteMakesWayForTheDrawing) {
    StartLevelWithHints(kDesk.scene);
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level148");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_FALSE(Shown("Paper")) << "the closing scene runs with the win";
    EXPECT_TRUE(Shown("Drawing"));
    KeepPicture("Level148_tidy");
    EXPECT_FALSE(WinPopup()) << "the closing scene shows before the popup";
    EXPECT_TRUE(WinPopupOpens(4));
}

// A place another thing takes just before the drop (the tube put on the
// paint place the pot was heading for) leaves the pot lying loose on it;
// it is taken on to the free place of its pair and the desk is still won.
TEST_F(Level148Play, AThingLetGoOnAPlaceTakenJustBeforeGoesOnToTheFreeOne) {
    StartLevel(kDesk.scene);
    bool taken = false;
    eng::test::Misplay::SetHook([&](eng::test::Player&, const eng::test::Misplay::Move& move) {
        if (taken || move.object != "PaintPot") return;
        taken = true;
        DropAt("PaintTube", At("PaintPlace1"));
    });
    PlaceAll(kDesk);
    eng::test::Misplay::SetHook(nullptr);
    ASSERT_TRUE(taken);
    EXPECT_NEAR(eng::Vector2::Distance(At("PaintTube"), At("PaintPlace1")), 0, 1e-3f);
    EXPECT_NEAR(eng::Vector2::Distance(At("PaintPot"), At("PaintPlace2")), 0, 1e-3f);
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace

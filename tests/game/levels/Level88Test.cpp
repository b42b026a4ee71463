// "Level88", the socks, played with the pointer and the clock: the bag
// slides in after a second, each tap pops the next sock (each nearer the
// viewer than the one before), the bag flies away after the last; a sock
// on a wrong peg blocks it until it is picked up again, and on its own peg
// it is fixed and reports. The socks and the bag take the pointer also
// while a popup is up, and a sock hung then still counts.
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/ui/UIControl.h"
#include "game/levels/h_series/Level88/Level88_Bag_H.h"
#include "game/levels/h_series/Level88/Level88_TargetDrop_H.h"
#include "game/ui/Popup_Pause.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kSocks[] = {"SockRed", "SockGreen", "SockBlue", "SockYellow"};
// The peg each sock belongs on.
const char* const kPegs[] = {"Peg2", "Peg4", "Peg1", "Peg3"};

class Level88Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level88"); }
    bool Taken(const char* peg) const { return rt.Get<Level88_TargetDrop_H>(peg)->HasItem; }
    float Z(const char* name) const { return rt.Find(name)->transform()->localPosition().z; }
    // A tap on the bag, then the wait until the sock has flown off it (a
    // tap on a sock still over the bag takes the sock).
    void PopSock() {
        Tap("Bag");
        rt.StepSeconds(Level88_Bag_H::kFlySeconds);
    }
    // The sock is carried a unit above the finger.
    void Hang(const char* sock, const char* peg) { DragTo(sock, At(peg) - Vector2{0, 1}); }

    // The winning input: once the bag is in, tap out every sock, then hang
    // each on its own peg.
    void HangEverySock(int last = 4) {
        rt.StepSeconds(2.1f);
        PopAndHang(last);
    }
    void PopAndHang(int last) {
        for (int i = 0; i < 4; ++i) PopSock();
        rt.StepSeconds(0.1f);
        for (int i = 0; i < last; ++i) Hang(kSocks[i], kPegs[i]);
    }
    void WinningInput() {
        WaitForScene(2.1f);  // the bag is in
        PopAndHang(4);
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level88, Level88Play, WinningInput);

TEST_F(Level88Play, EverySockOnItsOwnPegWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level88");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level88Play, TheBagPopsItsSocksInOrderAndLeavesAfterTheLast) {
    rt.StepSeconds(0.9f);
    EXPECT_GT(At("Bag").x, 10) << "the bag waits a second";
    rt.StepSeconds(1.2f);
    EXPECT_NEAR(At("Bag").x, 0.0f, 1e-3f);
    EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("SockRed")->enabled()) << "still in the bag";

    PopSock();
    EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("SockRed")->enabled());
    EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("SockGreen")->enabled());
    PopSock();
    rt.StepSeconds(0.1f);
    EXPECT_NEAR(Z("SockRed"), -0.01f, 1e-5f);
    EXPECT_NEAR(Z("SockGreen"), -0.02f, 1e-5f) << "each sock nearer the viewer";
    EXPECT_LT(At("SockRed").y, 0);
    EXPECT_NEAR(At("Bag").x, 0.0f, 1e-3f);

    PopSock();
    PopSock();
    rt.StepSeconds(0.6f);
    EXPECT_GT(At("Bag").x, 14) << "the bag flies away after the last sock";
}

TEST_F(Level88Play, ASockOnAWrongPegBlocksItUntilItGoesToItsOwn) {
    rt.StepSeconds(2.1f);
    PopSock();
    PopSock();

    Hang("SockRed", "Peg1");
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("SockRed"), At("Peg1")), 1e-3f) << "it lies on the wrong peg";
    EXPECT_TRUE(Taken("Peg1"));
    EXPECT_EQ(level()->GetCountItem(), 4) << "not reported";

    // The blocked peg does not take another sock, which stays where it was
    // let go at its held order; it is then put aside.
    Hang("SockGreen", "Peg1");
    rt.StepSeconds(0.3f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("SockGreen")->sortingOrder(), 10) << "at its held order";
    EXPECT_EQ(level()->GetCountItem(), 4);
    DragTo("SockGreen", {0, -1.5f});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Taken("Peg1")) << "still blocked by the red sock";

    // Picked off the wrong peg and hung on its own: the wrong one is free again.
    Hang("SockRed", "Peg2");
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Taken("Peg1"));
    EXPECT_TRUE(Taken("Peg2"));
    EXPECT_EQ(level()->GetCountItem(), 3) << "reported on its own peg";
    Hang("SockRed", "Peg3");
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("SockRed"), At("Peg2")), 1e-3f) << "fixed on its own peg";
}

TEST_F(Level88Play, TheLastSockHungUnderThePausePopupStillWins) {
    HangEverySock(3);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    ASSERT_TRUE(PendingGame());
    Hang(kSocks[3], kPegs[3]);
    EXPECT_TRUE(Taken(kPegs[3])) << "the sock takes the pointer under the popup";
    ASSERT_TRUE(PlayUntilWon(1)) << "its report closes the pause popup and counts";
    EXPECT_TRUE(WinPopupOpens(3));
}

}  // namespace

// "Level96", the nail drop, played with the pointer and the clock: the nail
// moves back and forth; a press anywhere drops it, and each entry of its
// tip into the spot's trigger counts one hit; a miss comes back after 2 s
// and moves on. Five hits keep the nail down and win the level. A press
// while a popup is up does not drop it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "game/levels/h_series/Level96/Level96_Nail_H.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// An empty place on the table: the press only has to go down somewhere.
const Vector2 kAnywhere{0, -5.0f};

class Level96Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level96"); }
    std::string Counter() const { return rt.Get<eng::TextMesh>("Count")->text; }
    bool Falling() const { return rt.Get<eng::Rigidbody2D>("Nail")->simulated(); }
    void TapAnywhere() {
        input.Press(kAnywhere).Release();
        PlayInput();
    }
    // Waits until the nail moves over the spot, at most one pass.
    bool WaitOverTheSpot() {
        return rt.StepUntil([&] { return std::fabs(At("Nail").x - At("Spot").x) < 0.1f; }, 150);
    }
    // One drop over the spot and the wait for its landing.
    void DropOnTheSpot() {
        ASSERT_TRUE(WaitOverTheSpot());
        TapAnywhere();
        rt.StepSeconds(1.5f);
    }
    void WaitForTheReturn() {
        rt.StepSeconds(Level96_Nail_H::kReturnWait - 1.5f + Level96_Nail_H::kMoveBack + 0.05f);
    }

    // The winning input: a drop each time the nail is over the spot, until
    // the counter reads 0 (five hits from the start).
    void WinningInput() {
        for (int drops = 0; drops < 5 && Counter() != "0"; ++drops) {
            DropOnTheSpot();
            if (Counter() != "0") WaitForTheReturn();
        }
        EXPECT_EQ(Counter(), "0");
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level96, Level96Play, WinningInput);

TEST_F(Level96Play, FiveHitsCountDownAndWin) {
    EXPECT_EQ(Counter(), "5");
    DropOnTheSpot();
    EXPECT_EQ(Counter(), "4");
    EXPECT_TRUE(Falling());
    TapAnywhere();
    EXPECT_EQ(Counter(), "4") << "a tap while it is down does nothing";
    WaitForTheReturn();
    EXPECT_FALSE(Falling());
    EXPECT_NEAR(Local("Nail").y, Local("PointA").y, 1e-3f) << "back on its path";

    PlayWinningInput("Level96");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level96Play, AMissComesBackAndMovesOn) {
    // Dropped at the end of its path, far from the spot.
    rt.StepUntil([&] { return At("Nail").x > 2.0f; }, 200);
    TapAnywhere();
    rt.StepSeconds(Level96_Nail_H::kReturnWait + Level96_Nail_H::kMoveBack + 0.05f);
    EXPECT_EQ(Counter(), "5");
    EXPECT_FALSE(Falling());
    const float x = At("Nail").x;
    rt.StepSeconds(0.2f);
    EXPECT_GT(std::fabs(At("Nail").x - x), 0.3f) << "it moves on";
}

// Back on its path while the pause popup is open, the nail stands there
// until the popup closes; a press under the popup does not drop it.
TEST_F(Level96Play, UnderAnOpenPopupTheNailStandsAndAPressDoesNotDropIt) {
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    // The press that opened the popup dropped the nail; let it come back.
    rt.StepSeconds(Level96_Nail_H::kReturnWait + Level96_Nail_H::kMoveBack + 0.1f);
    ASSERT_TRUE(PendingGame());
    ASSERT_FALSE(Falling());
    // On the popup's card beside its buttons, so the press closes nothing.
    input.Press({-3.8f, -5.4f}).Release();
    PlayInput();
    rt.StepSeconds(0.1f);
    ASSERT_TRUE(PendingGame()) << "the press closed no popup";
    EXPECT_FALSE(Falling()) << "the press under the popup does not drop it";
    EXPECT_FALSE(rt.Get<Level96_Nail_H>("Nail")->stopped);
    const Vector2 held = At("Nail");
    rt.StepSeconds(1.0f);
    EXPECT_LT(Vector2::Distance(At("Nail"), held), 1e-3f) << "it does not swing on under the popup";

    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_NE(pause, nullptr);
    input.PressScreen(levels_test::UiCentre(pause->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([] { return !DialogManager::Instance->IsOpenDialog(); }, 60));
    rt.StepSeconds(0.3f);
    EXPECT_GT(Vector2::Distance(At("Nail"), held), 0.3f) << "closed, it swings on";
}

TEST_F(Level96Play, EscapeBringsTheNailBackAtAnyTime) {
    rt.StepUntil([&] { return At("Nail").x > 1.0f; }, 200);
    TapAnywhere();
    rt.StepSeconds(0.3f);
    input.Key(eng::KeyCode::Escape);
    PlayInput();
    rt.StepSeconds(0.35f);
    EXPECT_FALSE(Falling());
    EXPECT_FALSE(rt.Get<Level96_Nail_H>("Nail")->stopped) << "it moves again";
    const Vector2 at = At("Nail");
    rt.StepSeconds(0.2f);
    EXPECT_GT(std::fabs(At("Nail").x - at.x), 0.3f);
}

}  // namespace

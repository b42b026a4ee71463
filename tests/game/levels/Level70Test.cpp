// "Level70", the Santa run, played with the pointer and the clock: held,
// Santa follows the finger through his rigid body; let go he stops; steered
// into the chimney (the trigger tagged "Hive") he gives way to his end
// picture and the level is won. While the pause popup is up a finger on it
// does not steer him, even one that goes down on his spot.
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/core/DialogManager.h"
#include "game/ui/Popup_Pause.h"
#include "game/levels/h_series/Level70/Level70_Santa.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level70Play : public LevelPlay {
protected:
    // The winning input: hold Santa and lead him up into the chimney.
    void SteerIntoChimney() {
        const Vector2 from = At("Santa"), to = At("Chimney");
        input.Press(from);
        for (int i = 1; i <= 30; ++i) {
            const float k = static_cast<float>(i) / 30;
            input.MoveTo(from + (to - from) * k);
        }
        input.Wait(10).Release();
        PlayInput();
    }
    void WinningInput() {
        SteerIntoChimney();
        EXPECT_FALSE(Shown("Santa"));
        EXPECT_TRUE(Shown("SantaEnd"));
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level70, Level70Play, WinningInput);

TEST_F(Level70Play, SantaSteeredIntoTheChimneyWins) {
    StartLevelWithHints("Level70");
    // A short lead and a let-go: he follows, then stops.
    const Vector2 start = At("Santa");
    input.Press(start);
    for (int i = 1; i <= 10; ++i) input.MoveTo({start.x + 0.1f * static_cast<float>(i), start.y});
    input.Wait(5).Release();
    PlayInput();
    const Vector2 after = At("Santa");
    EXPECT_NEAR(after.x, start.x + 1.0f, 0.05f) << "he follows the finger";
    input.MoveTo({2.0f, -2.0f}).Wait(10);
    PlayInput();
    EXPECT_LT(Vector2::Distance(At("Santa"), after), 1e-3f) << "let go, he stays";

    PlayWinningInput("Level70");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level70Play, AFingerOnTheOpenPopupDoesNotSteerSanta) {
    StartLevelWithHints("Level70");
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());

    const Vector2 start = At("Santa");
    input.Press(start);
    for (int i = 1; i <= 10; ++i) input.MoveTo({start.x + 0.2f * static_cast<float>(i), start.y + 0.2f});
    input.Release();
    PlayInput();
    EXPECT_LT(Vector2::Distance(At("Santa"), start), 1e-3f);
    EXPECT_FALSE(rt.Get<Level70_Santa>("Santa")->IsTouch);
}

// A second finger opens the pause popup while Santa is held and the first
// keeps moving: from the frame the popup is up he stays where he is.
TEST_F(Level70Play, APopupOpenedWhileHeldStopsSantaAtOnce) {
    StartLevelWithHints("Level70");
    const Vector2 start = At("Santa");
    input.Press(start);
    for (int i = 1; i <= 5; ++i) input.MoveTo({start.x + 0.2f * static_cast<float>(i), start.y});
    PlayInput();
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get()), 1).Release(1);
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([] { return DialogManager::Instance->IsOpenDialog(); }, 30));
    const Vector2 held = At("Santa");
    for (int i = 1; i <= 10; ++i) input.MoveTo({start.x + 1.0f + 0.2f * static_cast<float>(i), start.y + 0.3f});
    input.Release();
    PlayInput();
    EXPECT_LT(Vector2::Distance(At("Santa"), held), 1e-3f);
}

}  // namespace

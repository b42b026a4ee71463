// "Level120", mini-golf, played with the pointer: pulls and releases sink
// the ball of each hole (the first hole's drop brings the second course
// in), a release on the ball's centre does nothing, and taps on the HUD's
// pause button and on the popup's close button never shoot.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/levels/numbered/Level120/Level120_Golf.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kForce = 6;
// Box2D's damping keeps about this share of a step's speed; a ball shot at
// v rolls about v / kRollPerSpeed units.
constexpr float kRollPerSpeed = 1.456f;

class Level120Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level120"); }

    Level120_Golf* Golf(int n) const { return rt.Get<Level120_Golf>("Ball" + std::to_string(n)); }
    eng::Rigidbody2D* Body(int n) const { return rt.Get<eng::Rigidbody2D>("Ball" + std::to_string(n)); }
    // The finger goes down at `finger`, stays a few frames and lifts.
    void PullAt(Vector2 finger) {
        input.Press(finger).Wait(4).Release();
        PlayInput();
    }
    // A pull that sends ball n towards `target`, rolling about `distance`
    // units in open play (the line length is the pull less its 0.35 start).
    void Putt(int n, Vector2 target, float distance) {
        const Vector2 ball = At("Ball" + std::to_string(n));
        const Vector2 dir = (target - ball).normalized();
        const float line = distance * kRollPerSpeed / kForce;
        PullAt(ball - dir * (line + Level120_Golf::kLineStart));
    }
    bool AtRest(int n) { return rt.StepUntil([&] { return Golf(n)->IsActive || Golf(n)->IsDone; }, 10 * 60); }
    // A HUD or popup button pressed and released where it shows.
    void TapButton(const eng::Component* button) {
        ASSERT_NE(button, nullptr);
        eng::Vector3 corners[4];
        button->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        input.PressScreen(centre).Release();
        PlayInput();
    }
    Popup_Pause* PausePopup() const {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(Golf(1)->IsPhase);
        EXPECT_FALSE(Golf(2)->IsPhase) << "the second ball waits for its hole";
        EXPECT_TRUE(Shown("Tut"));

        // Straight up the first course into the cup.
        const Vector2 cup1 = At("Cup1");
        Putt(1, cup1, 8.6f);
        EXPECT_FALSE(Shown("Tut")) << "the first press hides the hand";
        EXPECT_FALSE(Shown("AimLine1")) << "the release hides the aim";
        EXPECT_GT(Body(1)->speed(), 5);
        ASSERT_TRUE(rt.StepUntil([&] { return Golf(1)->IsDone; }, 8 * 60)) << "the ball drops into the first cup";
        rt.StepSeconds(0.6f);
        EXPECT_NEAR(Object("Ball1")->transform()->localScale().x, 0, 1e-4f);
        EXPECT_NEAR(At("Ball1").x, At("Cup1").x, 1e-3f) << "it sank into the cup, which is leaving with its course";
        EXPECT_NEAR(At("Ball1").y, At("Cup1").y, 1e-3f);
        EXPECT_FALSE(level()->IsWon()) << "the first ball hands over; it reports nothing";
        rt.StepSeconds(1.05f);
        EXPECT_NEAR(Object("Hole1")->transform()->localPosition().x, 14.5f, 1e-3f);
        EXPECT_NEAR(Object("Hole2")->transform()->localPosition().x, 0, 1e-3f);
        EXPECT_EQ(rt.Get<eng::Text>("HoleText")->text(), "Hole 2 of 2");
        EXPECT_FALSE(Golf(1)->IsPhase);
        EXPECT_TRUE(Golf(2)->IsPhase);

        // Round the wall: out to the open right side, then up to the cup.
        Putt(2, {3.3f, -1.0f}, 6.4f);
        ASSERT_TRUE(AtRest(2));
        for (int shot = 0; shot < 4 && !Golf(2)->IsDone; ++shot) {
            const Vector2 ball = At("Ball2");
            const Vector2 cup2 = At("Cup2");
            const Vector2 target = ball.y < 1.2f && ball.x < 2.4f ? Vector2{3.3f, -1.0f} : cup2;
            Putt(2, target, Vector2::Distance(ball, target) + 0.6f);
            ASSERT_TRUE(AtRest(2));
        }
        ASSERT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level120, Level120Play, WinningInput);

TEST_F(Level120Play, APullAndReleaseSinksEachBallAndTheSecondHoleWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level120");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level120Play, AReleaseOnTheBallsCentreGivesNoShotAndTheBallStaysReady) {
    rt.StepSeconds(0.3f);
    const Vector2 start = At("Ball1");
    PullAt(start);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Body(1)->speed(), 0);
    EXPECT_EQ(At("Ball1").x, start.x);
    EXPECT_EQ(At("Ball1").y, start.y);
    EXPECT_TRUE(Golf(1)->IsActive);
    EXPECT_FALSE(Shown("Stick1"));

    PullAt(start + Vector2{0, -1.5f});
    EXPECT_GT(Body(1)->speed(), 1) << "the next pull shoots";
    EXPECT_GT(Body(1)->velocity().y, 0) << "away from the finger";
}

TEST_F(Level120Play, AimingAtAWallShortensTheLineAndTheShot) {
    rt.StepSeconds(0.3f);
    const Vector2 ball = At("Ball1");
    // The longest pull, once up the open course and once down into the
    // bottom wall, whose face is 2.25 units below the ball.
    input.Press(ball + Vector2{0, -3.0f}).Wait(3);
    PlayInput();
    const float open = rt.Get<eng::SpriteRenderer>("AimLine1")->size().y;
    EXPECT_NEAR(open, 3.0f - Level120_Golf::kLineStart, 1e-3f);
    EXPECT_FALSE(Shown("Marker1")) << "nothing in the way";
    input.MoveTo(ball + Vector2{0, 3.0f}).Wait(3);
    PlayInput();
    EXPECT_TRUE(Shown("Marker1")) << "the bounce marker sits on the wall";
    const float toWall = rt.Get<eng::SpriteRenderer>("AimLine1")->size().y;
    EXPECT_NEAR(toWall, 2.25f - Level120_Golf::kLineStart, 0.01f);
    EXPECT_NEAR(At("Marker1").y, ball.y - 2.25f, 0.01f);
    input.Release();
    PlayInput();
    EXPECT_NEAR(Body(1)->speed(), kForce * toWall, 0.2f) << "the shot is as strong as the drawn line";
    EXPECT_LT(Body(1)->velocity().y, 0);
}

TEST_F(Level120Play, TapsOnThePauseButtonAndOnThePopupNeverShoot) {
    rt.StepSeconds(0.3f);
    const Vector2 start = At("Ball1");
    ASSERT_NE(UIControl::Instance, nullptr);
    TapButton(UIControl::Instance->btnHome.get());
    Popup_Pause* pause = PausePopup();
    ASSERT_NE(pause, nullptr) << "the pause button opens its popup";
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Body(1)->speed(), 0) << "the tap that opened the popup did not shoot";
    EXPECT_FALSE(Shown("AimLine1"));

    // A pull made while the popup is up does nothing either; it ends on the
    // popup's card beside its buttons, so it closes nothing.
    PullAt(start + Vector2{-3.8f, -1.4f});
    rt.StepSeconds(0.3f);
    ASSERT_NE(PausePopup(), nullptr) << "the pull pressed none of the popup's buttons";
    EXPECT_EQ(Body(1)->speed(), 0);
    EXPECT_FALSE(Shown("AimLine1"));

    TapButton(pause->btnClose.get());
    rt.StepSeconds(1.0f);
    ASSERT_EQ(PausePopup(), nullptr) << "the close button closes it";
    EXPECT_EQ(Body(1)->speed(), 0) << "the tap that closed the popup did not shoot";
    EXPECT_EQ(At("Ball1").y, start.y);

    PullAt(start + Vector2{0, -2.0f});
    EXPECT_GT(Body(1)->speed(), 1) << "play goes on once the popup is gone";
}

}  // namespace

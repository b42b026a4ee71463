// "Level124", pool, played with the pointer: the player lines up each
// numbered ball with a pocket and pulls back from the white ball until
// every ball is pocketed, which wins; a pull past the stick's reach, and
// the cue ball ignoring the pointer while the pause popup is up.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/levels/numbered/Level124/Level124_BallMain.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kBallRadius = 0.4f;
constexpr int kBalls = 3, kPockets = 6;

class Level124Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level124"); }

    std::string BallName(int i) const { return "Ball" + std::to_string(i); }
    bool OnTable(int i) const { return rt.Get<eng::CircleCollider2D>(BallName(i))->enabled(); }
    Level124_BallMain* Cue() const { return rt.Get<Level124_BallMain>("CueBall"); }
    bool TableStill() const {
        if (!Cue()->IsActive || Cue()->IsAttacking) return false;
        for (int i = 1; i <= kBalls; ++i)
            if (OnTable(i) && rt.Get<eng::Rigidbody2D>(BallName(i))->speed() > 0.05f) return false;
        return true;
    }
    // Press on the white ball, pull the finger to `finger`, hold, let go.
    void PullTo(Vector2 finger) {
        input.PressObject("CueBall").MoveTo(finger).Wait(4).Release();
        PlayInput();
    }
    // Where the finger pulls back to for a shot along `dir`: the full pull
    // when it stays on the screen, else the longest that does (a finger, or
    // a mouse in the window, cannot go past the screen's edge).
    Vector2 PullPoint(Vector2 dir) const {
        constexpr float kFullPull = 3.0f, kShortest = 0.5f, kEdge = 4.0f;
        const Vector2 cue = At("CueBall");
        for (float pull = kFullPull; pull > kShortest; pull -= 0.25f) {
            const Vector2 screen = eng::test::InputScript::ToScreen(cue - dir * pull);
            if (screen.x >= kEdge && screen.y >= kEdge && screen.x <= eng::Screen::Width() - kEdge &&
                screen.y <= eng::Screen::Height() - kEdge)
                return cue - dir * pull;
        }
        return cue - dir * kShortest;
    }
    // The shot the player lines up: the cue ball sent at the point from
    // which it knocks ball i straight at pocket p.
    struct Shot {
        Vector2 dir;
        float straightness;
    };
    // No ball on the table other than `a` and `b` lies across the segment.
    bool Clear(Vector2 from, Vector2 to, int skip) const {
        const Vector2 d = to - from;
        const float length = d.magnitude();
        for (int j = 0; j <= kBalls; ++j) {
            if (j == skip || (j > 0 && !OnTable(j))) continue;
            const Vector2 c = At(j == 0 ? "CueBall" : BallName(j));
            if (Vector2::Distance(c, from) < 1e-3f) continue;
            const float along = std::clamp(Vector2::Dot(c - from, d) / (length * length), 0.0f, 1.0f);
            if (Vector2::Distance(c, from + d * along) < 2 * kBallRadius) return false;
        }
        return true;
    }
    // Straightness below -1 marks a shot blocked by another ball.
    Shot LineUp(int i, int p) const {
        const Vector2 cue = At("CueBall"), ball = At(BallName(i)), pocket = At("Pocket" + std::to_string(p));
        const Vector2 toPocket = (pocket - ball).normalized();
        const Vector2 contact = ball - toPocket * (2 * kBallRadius);
        const Vector2 dir = (contact - cue).normalized();
        const bool open = Clear(cue, contact, i) && Clear(ball, pocket, i);
        return {dir, open ? Vector2::Dot(dir, toPocket) : -1.5f};
    }
    Popup_Pause* PausePopup() const {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }
    void TapButton(const eng::Component* button) {
        ASSERT_NE(button, nullptr);
        eng::Vector3 corners[4];
        button->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        input.PressScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}).Release();
        PlayInput();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        rt.StepSeconds(0.6f);  // the camera's resting size is read
        EXPECT_TRUE(Shown("Tut"));
        int shots = 0;
        while (shots < 20 && !level()->IsWon()) {
            // The straightest cut among the balls left and the six pockets.
            Shot best{{0, 1}, -2};
            bool left = false;
            for (int i = 1; i <= kBalls; ++i) {
                if (!OnTable(i)) continue;
                left = true;
                for (int p = 1; p <= kPockets; ++p) {
                    const Shot s = LineUp(i, p);
                    if (s.straightness > best.straightness) best = s;
                }
            }
            if (!left) break;
            PullTo(PullPoint(best.dir));
            ++shots;
            EXPECT_FALSE(Shown("Tut")) << "the first press hides the hand";
            ASSERT_TRUE(rt.StepUntil([&] { return TableStill(); }, 15 * 60)) << "the table comes to rest";
            rt.StepSeconds(1.6f);  // a pocketed ball sinks and reports
        }
        for (int i = 1; i <= kBalls; ++i) EXPECT_FALSE(OnTable(i)) << BallName(i) << " is pocketed";
        EXPECT_GT(shots, 1);
        ASSERT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level124, Level124Play, WinningInput);

TEST_F(Level124Play, EveryNumberedBallPocketedWinsAtTheLast) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level124");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level124Play, APullPastTheReachKeepsTheStickAtItAndStrikesAsHardAsTheReach) {
    rt.StepSeconds(0.6f);
    const float rest = eng::Camera::main()->orthographicSize;
    const Vector2 cue = At("CueBall");
    input.PressObject("CueBall").MoveTo(cue + Vector2{0, -2.0f}).Wait(2);
    PlayInput();
    EXPECT_TRUE(Shown("Stick"));
    // Within reach the stick is on the finger and the view widens with the pull.
    const float pulled = Vector2::Distance(At("Stick"), cue);
    EXPECT_GT(pulled, 1.9f);
    EXPECT_LT(pulled, 3.0f);
    const float zoomed = eng::Camera::main()->orthographicSize;
    EXPECT_NEAR(zoomed, rest + 0.3f * pulled, 1e-3f) << "the view widens with the pull";
    input.MoveTo(cue + Vector2{0, -4.5f}).Wait(2);
    PlayInput();
    EXPECT_NEAR(Vector2::Distance(At("Stick"), cue), 3.0f, 1e-3f) << "no further than the reach";
    EXPECT_NEAR(At("Stick").x, cue.x, 1e-3f) << "in the finger's direction";
    EXPECT_NEAR(eng::Camera::main()->orthographicSize, zoomed, 1e-4f) << "the zoom holds past the reach";
    input.Release();
    PlayInput();
    EXPECT_TRUE(Cue()->IsAttacking);
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Cue()->IsAttacking);
    EXPECT_FALSE(Shown("Stick"));
    EXPECT_NEAR(eng::Camera::main()->orthographicSize, rest, 1e-3f);
    EXPECT_GT(rt.Get<eng::Rigidbody2D>("CueBall")->velocity().y, 0) << "struck away from the finger";
}

TEST_F(Level124Play, APullBeforeTheViewsRestingSizeIsKnownLeavesTheViewAlone) {
    const float rest = eng::Camera::main()->orthographicSize;
    ASSERT_GT(rest, 1.0f);
    const Vector2 cue = At("CueBall");
    input.PressObject("CueBall").MoveTo(cue + Vector2{0, -2.0f}).Wait(2);
    PlayInput();
    EXPECT_NEAR(eng::Camera::main()->orthographicSize, rest, 1e-4f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(eng::Camera::main()->orthographicSize, rest, 1e-4f);
}

TEST_F(Level124Play, TheCueBallIgnoresThePointerWhileThePausePopupIsUp) {
    rt.StepSeconds(0.6f);
    const Vector2 cue = At("CueBall");
    ASSERT_NE(UIControl::Instance, nullptr);
    TapButton(UIControl::Instance->btnHome.get());
    Popup_Pause* pause = PausePopup();
    ASSERT_NE(pause, nullptr);
    PullTo(cue + Vector2{0, -2.0f});
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("Stick"));
    EXPECT_FALSE(Cue()->IsAttacking);
    EXPECT_EQ(rt.Get<eng::Rigidbody2D>("CueBall")->speed(), 0);
    EXPECT_TRUE(Shown("Tut")) << "not even the press reached the ball";

    TapButton(pause->btnClose.get());
    rt.StepSeconds(1.0f);
    ASSERT_EQ(PausePopup(), nullptr);
    PullTo(cue + Vector2{0, -2.0f});
    rt.StepSeconds(0.3f);
    EXPECT_GT(rt.Get<eng::Rigidbody2D>("CueBall")->speed(), 1) << "play goes on once the popup is gone";
}

}  // namespace

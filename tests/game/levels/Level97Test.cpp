// "Level97", basketball, played with the pointer and the clock: a swipe
// throws the resting ball, each basket counts down from 5 and moves the
// hoop, and the fifth wins. A throw that never reaches the rim comes back
// ready; a throw through two triggers scores once.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Module.h"
#include "engine/render/TextMesh.h"
#include "game/levels/numbered/Level97/Level97_Ball.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kPower = 16;
constexpr float kStep = 0.02f;
constexpr float kSwipe = 2.5f;
constexpr float kHoopBelowRim = 0.35f;

class Level97Play : public LevelPlay {
protected:
    void SetUp() override {
        Module::SeedRandom(97);
        StartLevelWithHints("Level97");
    }

    Level97_Ball* Ball() const { return rt.Get<Level97_Ball>("Ball"); }
    eng::Rigidbody2D* Body() const { return rt.Get<eng::Rigidbody2D>("Ball"); }
    std::string Counter() const { return rt.Get<eng::TextMesh>("Count")->text; }

    // The direction that drops a ball thrown from `from` at full power down
    // through `target`, on the highest arc: the fixed steps of the physics
    // world played ahead.
    static Vector2 AimAt(Vector2 from, Vector2 target) {
        const float g = eng::Physics2D::gravity().y;
        float best = 1e9f, bestAngle = 90;
        for (float deg = 30; deg <= 150; deg += 0.05f) {
            const float a = deg * 3.14159265f / 180;
            Vector2 v{kPower * std::cos(a), kPower * std::sin(a)}, p = from;
            float peak = p.y;
            while (v.y > 0 || p.y > target.y) {
                v.y += g * kStep;
                p = p + v * kStep;
                peak = std::fmax(peak, p.y);
            }
            if (peak < Level97_Ball::kRimHeight + 0.5f) continue;
            const float miss = std::fabs(p.x - target.x);
            if (miss < best - 0.01f) best = miss, bestAngle = deg;
        }
        const float a = bestAngle * 3.14159265f / 180;
        return {std::cos(a), std::sin(a)};
    }
    // A swipe from the ball's resting place along `dir`.
    void Swipe(Vector2 dir) {
        const Vector2 from = At("Ball");
        input.Drag(from, from + dir * kSwipe, 6);
        PlayInput();
    }
    void ThrowIntoTheHoop() { Swipe(AimAt(At("Ball"), At("Hoop") + Vector2{0, 0})); }
    // Until the ball is back at rest and the basket has reached its new place.
    bool BackAndSettled() {
        if (!rt.StepUntil([&] { return Ball()->Resting(); }, 8 * 60)) return false;
        rt.StepSeconds(Level97_Basket::kWait + Level97_Basket::kMove);
        return true;
    }

    // The winning input: a swipe aimed at the hoop wherever it is, until the
    // counter reads 0.
    void WinningInput() {
        rt.StepSeconds(0.3f);
        for (int throws = 0; throws < 12 && Counter() != "0"; ++throws) {
            ThrowIntoTheHoop();
            if (!BackAndSettled()) break;
        }
        EXPECT_EQ(Counter(), "0");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level97, Level97Play, WinningInput);

TEST_F(Level97Play, FiveBasketsCountDownAndWinAtTheFifth) {
    ASSERT_TRUE(HintPicturesLoad(1));
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Counter(), "5");
    for (const char* shown : {"4", "3", "2", "1"}) {
        const Vector2 hoop = At("Basket");
        ThrowIntoTheHoop();
        ASSERT_TRUE(rt.StepUntil([&] { return Ball()->IsCollect; }, 4 * 60)) << "the throw scores";
        EXPECT_TRUE(Shown("NetFront")) << "the net's front is over the falling ball";
        ASSERT_TRUE(BackAndSettled());
        EXPECT_EQ(Counter(), shown);
        EXPECT_FALSE(level()->IsWon());
        EXPECT_GT(Vector2::Distance(At("Basket"), hoop), 1e-3f) << "the basket moved";
        EXPECT_LE(std::fabs(Local("Basket").x), Level97_Basket::kMaxX + 1e-4f);
        EXPECT_GE(Local("Basket").y, Level97_Basket::kMinY - 1e-4f);
        EXPECT_LE(Local("Basket").y, Level97_Basket::kMaxY + 1e-4f);
        EXPECT_NEAR(Object("Ball")->transform()->localScale().x, 1, 1e-5f) << "back at full size";
        EXPECT_FALSE(Shown("NetFront"));
    }
    ThrowIntoTheHoop();
    ASSERT_TRUE(rt.StepUntil([&] { return Ball()->IsWin; }, 4 * 60));
    EXPECT_EQ(Counter(), "0");
    ASSERT_TRUE(PlayUntilWon(2));
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level97Play, TheWholeGameIsWonByItsPlayerScript) {
    PlayWinningInput("Level97");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level97Play, ATwoTriggerThrowScoresOnce) {
    rt.StepSeconds(0.3f);
    // A second trigger just under the hoop: the ball falls through both.
    auto* extra = eng::GameObject::Create("SecondHoop");
    extra->transform()->SetParent(Object("Basket")->transform(), false);
    extra->transform()->SetLocalPosition({0, -kHoopBelowRim - 0.6f, 0});
    auto* box = extra->AddComponent<eng::BoxCollider2D>();
    box->SetSize({1.2f, 0.3f});
    box->SetIsTrigger(true);
    rt.StepFrames(2);
    ThrowIntoTheHoop();
    ASSERT_TRUE(BackAndSettled());
    EXPECT_EQ(Counter(), "4");
    EXPECT_EQ(Ball()->Count, 4);
}

TEST_F(Level97Play, ThrowsThatNeverReachTheRimComeBackReady) {
    rt.StepSeconds(0.3f);
    const Vector2 rest = At("Ball");
    struct Case {
        const char* what;
        Vector2 dir;
    };
    for (const Case& c : {Case{"a tap", {0, 0}}, Case{"a flat swipe", {1, 0}}, Case{"a downward swipe", {0.3f, -1}},
                          Case{"a low swipe", {0.87f, 0.5f}}}) {
        SCOPED_TRACE(c.what);
        const Vector2 from = At("Ball");
        if (c.dir.magnitude() == 0) {
            input.Press(from).Release();
        } else {
            input.Drag(from, from + c.dir * kSwipe, 6);
        }
        PlayInput();
        EXPECT_FALSE(Ball()->Resting()) << "the ball is thrown";
        ASSERT_TRUE(rt.StepUntil([&] { return Ball()->Resting(); }, 6 * 60)) << "it comes back";
        EXPECT_NEAR(At("Ball").x, rest.x, 1e-4f);
        EXPECT_NEAR(At("Ball").y, rest.y, 1e-4f);
        EXPECT_EQ(Body()->speed(), 0);
        EXPECT_FALSE(rt.Get<eng::Collider2D>("Ball")->enabled());
        EXPECT_EQ(Counter(), "5");
    }
    ThrowIntoTheHoop();
    ASSERT_TRUE(BackAndSettled());
    EXPECT_EQ(Counter(), "4") << "and the next throw scores";
}

}  // namespace

// "Level153", the claw, played with presses: each press is timed for the
// moment the swinging rope points at a diamond, until three diamonds are
// home. A press on a HUD button does not shoot; on a small mine the claw
// lands however fast it goes, and a shot at something that is no catch
// brings it home as the same kind as the shot before.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level153/Level153_Rope.h"
#include "game/ui/UIControl.h"

namespace {

using levels_test::LevelPlay;

constexpr const char* kSmallMine = "Level940";

// A gold nugget straight below the winch, and a crate behind it.
void BuildSmallMine(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 100}, cam);
    auto pivot = Make("Level153_Rope", level).At(0, 5);
    auto* rope = pivot.Add<Level153_Rope>();
    level->itemGames.emplace_back(rope);
    rope->speedRotate = 0.6f;
    rope->speedMove = 200;  // several units a frame
    rope->speedGold = 200;
    rope->trfCenter = Make("Claw", pivot).At(0, -Level153_Rope::kRest).transform();
    Make("gold", level).At(0, -1).Circle(0.5f);
    Make("Crate", level).At(0, -4).Box(eng::Vector2{1.5f, 1.5f});
}

class Level153Play : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kSmallMine, SceneKind::TestFixture, BuildSmallMine); }

    Level153_Rope& Rope() const { return *rt.Get<Level153_Rope>("Level153_Rope"); }
    float RopeAngle() const {
        float z = Rope().transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // The rope's angle that points from the winch at a world point.
    float AngleTo(eng::Vector2 p) const {
        const eng::Vector3 pivot = Rope().transform()->position();
        return std::atan2(p.x - pivot.x, pivot.y - p.y) * 57.29578f;
    }
    // Waits for the swing to point at `target` and presses the screen.
    ::testing::AssertionResult ShootAt(eng::Vector2 target) {
        const float aim = AngleTo(target);
        for (int frame = 0; frame < 20 * 60; ++frame) {
            if (!Rope().extending && std::fabs(RopeAngle() - aim) <= 1.0f) {
                input.Tap({0, -1});
                PlayInput();
                if (!Rope().extending) return ::testing::AssertionFailure() << "the press did not shoot";
                return ::testing::AssertionSuccess();
            }
            rt.StepFrame();
        }
        return ::testing::AssertionFailure() << "the rope never pointed at " << aim << " degrees";
    }
    bool WaitHome(float seconds) {
        return rt.StepUntil([this] { return !Rope().extending; }, static_cast<int>(seconds * 60));
    }
    // The first diamond still in the mine.
    eng::GameObject* NextDiamond() const {
        for (eng::Transform* c : Object("Catches")->transform()->children())
            if (c->gameObject()->name == "diamond" && c->gameObject()->activeSelf()) return c->gameObject();
        return nullptr;
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        auto* counter = rt.Get<eng::Text>("Counter");
        EXPECT_EQ(counter->text(), "0/3");
        for (int d = 1; d <= 3; ++d) {
            eng::GameObject* diamond = NextDiamond();
            ASSERT_NE(diamond, nullptr);
            const eng::Vector3 p = diamond->transform()->position();
            ASSERT_TRUE(ShootAt({p.x, p.y})) << "diamond " << d;
            ASSERT_TRUE(WaitHome(15)) << "diamond " << d << " never came up";
            EXPECT_FALSE(diamond->activeSelf()) << "a diamond brought home disappears";
            EXPECT_EQ(counter->text(), std::to_string(d) + "/3");
        }
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level153, Level153Play, WinningInput);

TEST_F(Level153Play, ThreeDiamondsPulledUpWinTheLevel) {
    StartLevelWithHints("Level153");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level153");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level153Play, GoldAndStonesCountForNothingAndAPressOnAHudButtonDoesNotShoot) {
    StartLevel("Level153");
    auto* counter = rt.Get<eng::Text>("Counter");
    // The nearest gold, then a stone: each comes home and disappears.
    for (const char* kind : {"gold", "stone"}) {
        eng::GameObject* item = nullptr;
        for (eng::Transform* c : Object("Catches")->transform()->children())
            if (c->gameObject()->name == kind && c->gameObject()->activeSelf()) {
                item = c->gameObject();
                break;
            }
        ASSERT_NE(item, nullptr);
        const eng::Vector3 p = item->transform()->position();
        ASSERT_TRUE(ShootAt({p.x, p.y})) << kind;
        ASSERT_TRUE(WaitHome(15)) << kind;
        EXPECT_FALSE(item->activeSelf()) << kind;
        EXPECT_EQ(counter->text(), "0/3") << kind;
    }

    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHint.get()));
    PlayInput();
    EXPECT_FALSE(Rope().extending) << "the press belongs to the button";
    input.Release();
    PlayInput();
}

TEST_F(Level153Play, AFastClawLandsAndSomethingThatIsNoCatchComesHomeAsTheLastKind) {
    StartLevel(kSmallMine);
    ASSERT_TRUE(ShootAt({0, -1}));
    ASSERT_TRUE(WaitHome(1)) << "the claw never landed on the gold";
    EXPECT_FALSE(Object("gold")->activeSelf());
    EXPECT_EQ(Rope().TypeHit, 1);

    // With the gold gone the same aim meets the crate: it keeps the gold's
    // kind and is carried up and hidden all the same.
    ASSERT_TRUE(ShootAt({0, -4}));
    EXPECT_TRUE(rt.StepUntil([this] { return Rope().HitDone; }, 60)) << "the claw never reached the crate";
    EXPECT_EQ(Rope().TypeHit, 1);
    ASSERT_TRUE(WaitHome(1));
    EXPECT_FALSE(Object("Crate")->activeSelf()) << "the crate is carried off";
    EXPECT_GT(Object("Crate")->transform()->position().y, 2) << "it came up with the claw";
}

}  // namespace

// "Level170", the charge-jump duck, played with held presses: each hop's
// charge is held for the share of a full jump the gap needs, over the bomb,
// to the flag. And the charge: too short a hold does not jump, a hold of
// 0.9 s jumps at (3, 3) and a long one never beyond (5, 5); a press in the
// air charges nothing, and one on a HUD button is no charge; a pit's spikes
// kill the duck, which falls through the islands and comes back at its
// checkpoint 3 s later.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DialogManager.h"
#include "game/levels/numbered/Level170/Level170_Duck.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kFinger{0, -1.0f};  // screen middle, in the camera's view at the start
constexpr float kFullRange = 50 / 9.81f;  // a full charge's jump between two tops of one height

class Level170Play : public LevelPlay {
protected:
    Level170_Duck* Duck() const { return rt.Get<Level170_Duck>("Duck"); }
    eng::Rigidbody2D* Body() const { return rt.Get<eng::Rigidbody2D>("Duck"); }
    // The finger stays down `frames` frames, then lifts.
    void Charge(int frames) {
        input.PressScreen(Screen()).Wait(frames - 1).Release();
        PlayInput();
    }
    static Vector2 Screen() { return eng::test::InputScript::ToScreen(kFinger); }
    bool Landed() {
        return rt.StepUntil([&] { return Duck()->CanJump && !Duck()->IsDie && Body()->speed() < 0.01f; }, 5 * 60);
    }
    // A hop of `dx` along the course: the charge's share is the root of the
    // share of a full jump's length.
    void Hop(float dx) {
        const float r = std::fmin(1.0f, std::sqrt(dx / kFullRange));
        Charge(static_cast<int>(std::lround(r * Duck()->timeMax * 60)));
        EXPECT_TRUE(Landed());
    }
    void TapButton(const eng::Component* button) {
        ASSERT_NE(button, nullptr);
        eng::Vector3 corners[4];
        button->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        input.PressScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}).Release();
        PlayInput();
    }

    void WinningInput() {
        ASSERT_TRUE(Landed()) << "the duck drops onto the first island";
        KeepPicture("Level170_start");
        // Island by island; left of the bomb on the sixth, and the last in
        // two hops, the second onto the flag.
        for (int n = 2; n <= 14; ++n) {
            SCOPED_TRACE("island " + std::to_string(n));
            const float x = At("Island" + std::to_string(n)).x;
            const float target = n == 6 ? At("Boom").x - 2.4f : n == 14 ? x - 1.2f : x;
            Hop(target - At("Duck").x);
            ASSERT_NEAR(At("Duck").x, target, 0.6f);
            if (n == 8) KeepPicture("Level170_course");
        }
        EXPECT_EQ(Duck()->savePoint.x, At("CheckPoint2").x) << "both flags passed";
        // The bar reads the course from x -2 (empty) to 57 (full).
        const float p = (At("Duck").x + 2) / 59;
        EXPECT_NEAR(rt.Get<eng::SpriteRenderer>("ProgressFill")->size().x, 6.4f * p, 1e-3f);
        EXPECT_NEAR(Local("ProgressIcon").x, 6 * p - 3, 1e-3f);
        Hop(At("Hold").x - At("Duck").x);
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level170, Level170Play, WinningInput);

TEST_F(Level170Play, HopsOverThePitsAndTheBombToTheFlag) {
    StartLevelWithHints("Level170");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level170");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level170Play, TheChargeDecidesTheJump) {
    StartLevel("Level170");
    ASSERT_TRUE(Landed());
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("ProgressFill")->size().x, 0) << "empty at the start, x -2";
    struct Case {
        const char* what;
        int frames;
        Vector2 velocity;  // right after the release
    };
    const Case cases[] = {{"0.1 s: below a tenth, no jump", 6, {0, 0}},
                          {"0.9 s: three fifths", 54, {3, 3}},
                          {"2 s: no more than full", 120, {5, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Landed());
        input.PressScreen(Screen()).Wait(c.frames - 1);
        PlayInput();
        EXPECT_TRUE(Shown("PowerJump"));
        input.Release();
        rt.StepFrames(1);
        EXPECT_FALSE(Shown("PowerJump"));
        EXPECT_NEAR(Body()->velocity().x, c.velocity.x, 0.1f);
        EXPECT_NEAR(Body()->velocity().y, c.velocity.y, 0.25f);
        if (c.velocity.x > 0) {
            EXPECT_EQ(Duck()->anim->NameAnimation, "Fly");
            // The charge left from the jump stays; a press in the air starts nothing.
            rt.StepFrames(8);
            ASSERT_FALSE(Duck()->CanJump);
            input.PressScreen(Screen()).Wait(3).Release();
            PlayInput();
            EXPECT_FALSE(Shown("PowerJump"));
        }
        rt.StepSeconds(0.2f);
    }
}

TEST_F(Level170Play, ThePitsSpikesKillAndTheDuckComesBackAtItsCheckpoint) {
    StartLevel("Level170");
    ASSERT_TRUE(Landed());
    Charge(60);  // a half-hearted jump, into the first pit
    ASSERT_TRUE(rt.StepUntil([&] { return Duck()->IsDie; }, 3 * 60));
    EXPECT_NEAR(Body()->velocity().y, 10, 0.3f);
    EXPECT_FALSE(rt.Get<eng::BoxCollider2D>("Duck")->enabled()) << "it falls through the islands";
    EXPECT_EQ(Duck()->anim->NameAnimation, "Die");
    Charge(30);
    EXPECT_FALSE(Shown("PowerJump")) << "no input while dead";
    rt.StepSeconds(1.9f);
    EXPECT_LT(At("Duck").y, -4.5f) << "thrown up, then down through the islands";
    rt.StepSeconds(0.7f);
    EXPECT_FALSE(Duck()->IsDie);
    EXPECT_NEAR(At("Duck").x, -2, 0.1f) << "back at the start's checkpoint";
    EXPECT_TRUE(Landed());
    EXPECT_EQ(Duck()->anim->NameAnimation, "Idle");
}

TEST_F(Level170Play, ATapOnAHudButtonChargesNothing) {
    StartLevel("Level170");
    ASSERT_TRUE(Landed());
    ASSERT_NE(UIControl::Instance, nullptr);
    TapButton(UIControl::Instance->btnHome.get());
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    EXPECT_FALSE(Shown("PowerJump"));
    EXPECT_EQ(Duck()->TimePower(), 0);
    TapButton(pause->btnClose.get());
    rt.StepSeconds(1.0f);
    EXPECT_FALSE(Shown("PowerJump"));
    EXPECT_EQ(Duck()->TimePower(), 0);
    EXPECT_EQ(Body()->speed(), 0);
}

}  // namespace

// "Level171", red light, green light, played with the held pointer: walk
// while the guard looks away, stand while its cone watches, to the end of
// the street. And the guard: its cone blinks in 1.5 s before it watches; a
// walker seen walking is caught ("Action" once, then "Win"), each "Hit"
// stuns 2 s and takes 20 s, and the first stun's end frees the walker even
// after a second hit; a hedge in front hides the walker; a held game
// freezes walker, guard and cone; a tap on a HUD button is no step.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DialogManager.h"
#include "game/levels/numbered/Level171/Level171_Capu.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kGuardFinger{0, -0.5f};  // anywhere on the street

class Level171Play : public LevelPlay {
protected:
    Level171_Capu* Walker() const { return rt.Get<Level171_Capu>("Capu"); }
    Level171_TungTung* Guard() const { return rt.Get<Level171_TungTung>("TungTung"); }
    Level171_FieldOfView* Cone() const { return rt.Get<Level171_FieldOfView>("FieldOfView"); }
    float Street() const { return At("Background").x; }
    float TimeLeft() const { return level()->GetCurrentTimePlay(); }
    const std::string& GuardAnim() const { return Guard()->anim->NameAnimation; }
    void Press() {
        input.Press(kGuardFinger).Wait(1);
        PlayInput();
    }
    void Lift() {
        input.Release().Wait(1);
        PlayInput();
    }
    void TapButton(const eng::Component* button) {
        ASSERT_NE(button, nullptr);
        eng::Vector3 corners[4];
        button->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        input.PressScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}).Release();
        PlayInput();
    }
    bool Watching() const { return Guard()->State == Level171_State::Action; }

    // The winning input, played as the level's player script: walk on
    // every green, stand from the cone's blink until it is gone.
    void WinningInput() {
        KeepPicture("Level171_start");
        for (int round = 0; round < 12 && !level()->IsWon(); ++round) {
            Press();
            rt.StepUntil([&] { return Shown("FieldOfView") || level()->IsWon(); }, 10 * 60);
            Lift();
            if (round == 1) KeepPicture("Level171_red");
            rt.StepUntil([&] { return !Shown("FieldOfView") || level()->IsWon(); }, 10 * 60);
            EXPECT_FALSE(Walker()->IsStun) << "never caught";
        }
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
        // The street's end reports once: the walker stops and shows full.
        EXPECT_FALSE(Walker()->enabled());
        EXPECT_FALSE(Shown("Capu"));
        EXPECT_NEAR(rt.Get<eng::SpriteRenderer>("ProgressFill")->size().x, 6.4f, 1e-4f);
        EXPECT_NEAR(Local("ProgressIcon").x, 3, 1e-4f);
    }
};

PLAYER_SCRIPT(Level171, Level171Play, WinningInput);

TEST_F(Level171Play, WalkingOnTheGreensReachesTheEndOfTheStreet) {
    StartLevelWithHints("Level171");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level171");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level171Play, TheConeBlinksInBeforeTheGuardWatchesAndGoesWithIt) {
    StartLevel("Level171");
    rt.StepSeconds(3.4f);
    EXPECT_FALSE(Shown("FieldOfView"));
    rt.StepSeconds(0.2f);
    ASSERT_TRUE(Shown("FieldOfView")) << "1.5 s before the watch";
    EXPECT_FALSE(Cone()->Watching()) << "a blinking cone catches nothing";
    rt.StepSeconds(1.45f);
    EXPECT_TRUE(Watching());
    EXPECT_TRUE(Cone()->Watching());
    EXPECT_EQ(GuardAnim(), "Idle");
    EXPECT_NEAR(Cone()->mat->color().a, 0.4f, 1e-3f) << "the blink ends red";
    ASSERT_EQ(Cone()->Mesh()->vertexCount(), 52) << "the origin and 51 ray ends";
    EXPECT_EQ(Cone()->Mesh()->vertices()[0], (eng::Vector3{0, 5, 0}));
    rt.StepSeconds(5.0f);
    EXPECT_FALSE(Watching());
    EXPECT_FALSE(Shown("FieldOfView"));
    EXPECT_EQ(GuardAnim(), "Lose");
}

TEST_F(Level171Play, ACaughtWalkerIsStunnedTwoSecondsAfterTheFirstOfTwoHits) {
    StartLevel("Level171");
    rt.StepSeconds(5.2f);
    ASSERT_TRUE(Watching());
    const float before = TimeLeft();
    Press();  // seen walking
    ASSERT_TRUE(rt.StepUntil([&] { return Guard()->State == Level171_State::Happy; }, 30));
    EXPECT_EQ(GuardAnim(), "Action");
    EXPECT_FALSE(Shown("FieldOfView"));
    ASSERT_TRUE(rt.StepUntil([&] { return Walker()->IsStun; }, 60)) << "the first hit";
    const float street = Street();
    EXPECT_NEAR(before - TimeLeft(), 20, 1);
    rt.StepSeconds(1.05f);
    EXPECT_EQ(GuardAnim(), "Win");
    EXPECT_NEAR(before - TimeLeft(), 40, 2) << "the second hit takes 20 s again";
    rt.StepSeconds(0.85f);
    EXPECT_TRUE(Walker()->IsStun);
    EXPECT_EQ(Street(), street) << "a stunned walker does not move, held or not";
    rt.StepSeconds(0.15f);
    EXPECT_FALSE(Walker()->IsStun) << "2 s after the first hit, not the second";
    EXPECT_EQ(Walker()->anim->NameAnimation, "Walk") << "still held: walking again at once";
    EXPECT_LT(Street(), street);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Guard()->State, Level171_State::Sad) << "one pass of Win, then back to looking away";
    EXPECT_EQ(GuardAnim(), "Lose");
    Lift();
}

TEST_F(Level171Play, AHedgeInFrontHidesTheWalker) {
    StartLevel("Level171");
    Press();
    ASSERT_TRUE(rt.StepUntil([&] { return Street() <= -13.3f; }, 4 * 60));
    Lift();
    ASSERT_TRUE(rt.StepUntil([&] { return Watching(); }, 4 * 60));
    rt.StepFrames(2);
    Press();
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(Watching()) << "unseen behind the hedge";
    EXPECT_FALSE(Walker()->IsStun);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Guard()->State, Level171_State::Happy) << "out in the open";
    Lift();
}

TEST_F(Level171Play, AHeldGameFreezesWalkerGuardAndConeAndAHudTapIsNoStep) {
    StartLevel("Level171");
    rt.StepSeconds(4.0f);
    ASSERT_TRUE(Shown("FieldOfView"));
    ASSERT_NE(UIControl::Instance, nullptr);
    TapButton(UIControl::Instance->btnHome.get());
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    EXPECT_EQ(Street(), 0) << "the tap on the pause button was no step";
    const float timer = Guard()->TimeLeft();
    const auto version = Cone()->Mesh()->version();
    Press();
    rt.StepSeconds(2.0f);
    EXPECT_EQ(Street(), 0);
    EXPECT_EQ(Guard()->TimeLeft(), timer);
    EXPECT_EQ(Cone()->Mesh()->version(), version) << "the cone keeps its last shape";
    Lift();
    TapButton(pause->btnClose.get());
    rt.StepSeconds(1.0f);
    ASSERT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_EQ(Street(), 0) << "nor the tap that closed the popup";
    EXPECT_LT(Guard()->TimeLeft(), timer);
}

}  // namespace

// "Level20", the garden clean-up, played with the pointer: each worm let go
// while the finger still moves is flicked off the lawn; then the scissors
// trim one twig per release; then the tap opens the hose, whose spray paints
// the clean patio back over the mud. Tools used out of order cost a wrong
// action, and so does every release of the gnome.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::RubReach;
using levels_test::Rows;

constexpr float kCut = 1;
const Vector2 kSprayOffset{-1.1f, -0.525f};  // the spray point from the finger, left of the middle

class Level20Play : public LevelPlay {
protected:
    // Presses the worm and lets go in the middle of a quick move sideways.
    void Flick(const std::string& worm, float dx) {
        const Vector2 at = At(worm);
        input.PressObject(worm);
        for (int f = 1; f <= 4; ++f) input.MoveTo(at + Vector2{dx * static_cast<float>(f), 0});
        input.Release();
        PlayInput();
    }
    void Trim(int twig) {
        const Vector2 tip{0, 0.88f};  // the tip of the held (1.1 times) scissors
        DragTo("Scissors", At("Twig" + std::to_string(twig)) - tip);
        rt.StepSeconds(kCut + 0.05f);
    }
    void SprayPatio() {
        const LevelPlay::Box patio = SpriteBox("Mud");
        DragAlong("Nozzle", Rows(patio.centre, patio.size, 0.5f, 0.3f, RubReach{.tip = kSprayOffset}), 3);
    }
    // The winning input: the worms, the twigs, the tap, the patio.
    void CleanUp() {
        Flick("Worm1", -0.5f);
        Flick("Worm2", 0.5f);
        for (int i = 1; i <= 3; ++i) Trim(i);
        Tap("Tap");
        SprayPatio();
    }
    bool AngryFired() {
        eng::Animator* a = EmojiControl::Instance ? EmojiControl::Instance->anim.get() : nullptr;
        const bool fired = a && a->GetTrigger("Angry");
        if (a) a->ResetTrigger("Angry");
        return fired;
    }
    bool TakesTouch(const std::string& name) { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.1f);  // the patio is muddy
        CleanUp();
    EXPECT_FALSE(AngryFired()) << "nothing out of turn";
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Twig" + std::to_string(i)));
    EXPECT_TRUE(Shown("RunningWater"));
    EXPECT_LE(Rubbed("Patio"), 0.1f) << "painted back";
    EXPECT_FALSE(Shown("Mud"));
    rt.StepSeconds(1);
    EXPECT_NEAR(At("Worm1").x, -20, 1e-3f);
    EXPECT_NEAR(At("Worm2").x, 20, 1e-3f);
    EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level20, Level20Play, WinningInput);

TEST_F(Level20Play, WormsTwigsTapAndHoseInTurnWin) {
    StartLevelWithHints("Level20");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level20");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level20Play, AWormLetGoAfterTheFingerStoodStillGoesHome) {
    StartLevel("Level20");
    const Vector2 home = At("Worm1");
    input.PressObject("Worm1");
    for (int f = 1; f <= 4; ++f) input.MoveTo(home + Vector2{0.6f * static_cast<float>(f), 0});
    input.Wait(1);  // one still frame
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Worm1").x, home.x, 1e-3f);
    EXPECT_TRUE(TakesTouch("Worm1"));
    EXPECT_EQ(level()->GetCountItem(), 5);
}

TEST_F(Level20Play, ToolsOutOfTurnAndTheGnomeCostAWrongAction) {
    StartLevel("Level20");
    Trim(1);
    EXPECT_TRUE(AngryFired()) << "the scissors before the worms";
    EXPECT_TRUE(Shown("Twig1"));
    rt.StepSeconds(2.1f);
    Tap("Tap");
    EXPECT_TRUE(AngryFired()) << "the tap before the twigs";
    EXPECT_TRUE(TakesTouch("Tap"));
    rt.StepSeconds(2.1f);
    DragTo("Gnome", {0, 0});
    EXPECT_TRUE(AngryFired()) << "the gnome";

    // During a cut the scissors' bridge is off, which opens the tap for that second.
    Flick("Worm1", -0.5f);
    Flick("Worm2", 0.5f);
    DragTo("Scissors", At("Twig1") - Vector2{0, 0.88f});
    rt.StepSeconds(0.3f);
    Tap("Tap");
    EXPECT_FALSE(TakesTouch("Tap")) << "opened mid-cut";
}

}  // namespace

// "Level21", the pizza, played with the pointer: the towel tapped off, the
// knife at each spot turned until its aim line is green and let go cuts;
// let go on red it only costs a wrong action; let go on the white line of
// an untouched arrival it cuts too. The sliced pizza goes up into the oven,
// comes out baked and is served on the plate, which wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kTravel = 1, kBlade = 1;
constexpr float kSliced = 0.5f, kOvenComes = 2.5f + 0.5f + 0.5f, kBake = 3.0f + 0.5f;

class Level21Play : public LevelPlay {
protected:
    void Uncover() {
        Tap("Towel");
        rt.StepSeconds(kTravel + 0.05f);
    }
    // Presses the knife and turns it toward `to`, then lets go.
    void TurnAndLetGo(Vector2 to) {
        input.PressObject("Knife");
        for (int f = 0; f < 3; ++f) input.MoveTo(to);
        input.Release();
        PlayInput();
    }
    void CutAtTheCentre() {
        TurnAndLetGo(At("PizzaCenter"));
        rt.StepSeconds(kBlade + kTravel + 0.1f);
    }
    // The winning input: both cuts, the pizza into the oven, then served.
    void CutBakeAndServe() {
        Uncover();
        CutAtTheCentre();
        CutAtTheCentre();
        rt.StepSeconds(kSliced + kOvenComes + 0.1f);
        DragTo("Pizza", At("OvenGlow"));  // the lowered hood's glow: the oven's mouth
        rt.StepSeconds(0.5f + kBake + 0.1f);
        DragTo("Pizza", At("ServePlate"));
    }
    bool Cut(int i) { return Shown("CutMark" + std::to_string(i)); }
    bool KnifeTakesTouch() { return rt.Get<TouchSpriteRenderer>("Knife")->enabled(); }
    bool AngryFired() {
        eng::Animator* a = EmojiControl::Instance ? EmojiControl::Instance->anim.get() : nullptr;
        const bool fired = a && a->GetTrigger("Angry");
        if (a) a->ResetTrigger("Angry");
        return fired;
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        CutBakeAndServe();
    EXPECT_TRUE(Cut(1));
    EXPECT_TRUE(Cut(2));
    EXPECT_FALSE(Shown("WholePizza"));
    EXPECT_TRUE(Shown("BakedPizza"));
    EXPECT_FALSE(Shown("RawPizza"));
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Pizza")->enabled()) << "served";
    EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level21, Level21Play, WinningInput);

TEST_F(Level21Play, TwoCutsTheOvenAndTheServedPizzaWin) {
    StartLevelWithHints("Level21");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_FALSE(KnifeTakesTouch()) << "not before it reaches its first spot";
    PlayWinningInput("Level21");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level21Play, ALetGoOffTheCentreCostsAWrongActionAndTheWhiteLineCuts) {
    StartLevel("Level21");
    Uncover();
    ASSERT_TRUE(KnifeTakesTouch());
    const Vector2 knife = At("Knife"), centre = At("PizzaCenter");
    // 10 degrees to the side of the centre, as seen from the knife.
    const Vector2 d = centre - knife;
    const float a = 10 / 57.29578f;
    const Vector2 off = knife + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    TurnAndLetGo(off);
    EXPECT_TRUE(AngryFired()) << "one wrong action";
    EXPECT_TRUE(KnifeTakesTouch()) << "the knife stays to be aimed again";
    EXPECT_FALSE(Cut(1));
    rt.StepSeconds(kBlade + 0.1f);
    EXPECT_NEAR(At("Knife").x, knife.x, 1e-4f);
    EXPECT_NEAR(At("Knife").y, knife.y, 1e-4f);

    // Aimed within 3 degrees it cuts.
    TurnAndLetGo(centre);
    rt.StepSeconds(0.1f);  // the cut's animation marks it
    EXPECT_TRUE(Cut(1));
    EXPECT_FALSE(KnifeTakesTouch()) << "out of reach while the blade runs and the knife travels";
    rt.StepSeconds(kBlade + kTravel);
    ASSERT_TRUE(KnifeTakesTouch()) << "at the second spot";

    // A tap at the new spot leaves the line white: that cuts too.
    Tap("Knife");
    EXPECT_FALSE(AngryFired());
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Cut(2));
    rt.StepSeconds(kBlade);
    EXPECT_FALSE(Shown("WholePizza")) << "the last cut: the sliced pizza shows";
    EXPECT_EQ(level()->GetCountItem(), 1) << "the knife's bridge going off wins nothing";
}

TEST_F(Level21Play, ARawPizzaAwayFromTheOvenGoesHomeAndABakedOneIsNotTakenBackIn) {
    StartLevel("Level21");
    Uncover();
    CutAtTheCentre();
    CutAtTheCentre();
    rt.StepSeconds(kSliced + kOvenComes + 0.1f);
    const Vector2 home = At("Pizza");
    DragTo("Pizza", {3.5f, -1.0f});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Pizza").x, home.x, 1e-3f) << "raw, away from the oven: home";
    DragTo("Pizza", {0.27f, 5.39f});
    EXPECT_FALSE(rt.Get<eng::Collider2D>("Pizza")->enabled()) << "in the oven, out of reach";
    rt.StepSeconds(0.5f + kBake + 0.1f);
    EXPECT_TRUE(rt.Get<eng::Collider2D>("Pizza")->enabled());
    const Vector2 baked = At("Pizza");
    DragTo("Pizza", {0.27f, 5.0f});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Pizza").y, baked.y, 1e-3f) << "the target is the plate now: it goes back";
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Pizza")->enabled());
    EXPECT_EQ(level()->GetCountItem(), 1);
}

}  // namespace

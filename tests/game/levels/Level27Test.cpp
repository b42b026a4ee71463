// "Level27", popcorn, played with the pointer and the clock (seeded): the
// cob rubbed until its kernels are in the bowl, the bare cob tapped, the
// corn into the machine, power and lever, then the flavour screen's bowl,
// switch and lever until the three boxes fill and the level is won.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level27/Level27_Popcorn.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level27Play : public LevelPlay {
protected:
    void SetUp() override {
        Module::SeedRandom(27);
        StartLevelWithHints("Level27");
    }

    bool Off(const char* name) const { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    Level27_Phase1* Rubbing() const { return rt.Get<Level27_Phase1>("Phase1"); }
    int Kernels() const {
        int n = 0;
        const eng::Transform* t = Rubbing()->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name == "Corn") ++n;
        return n;
    }

    // Back and forth over the whole cob, row by row, with the finger held.
    void RubCob() {
        const Vector2 cob = At("CobKernels");
        input.Press({cob.x - 1.6f, cob.y + 2.8f}).Wait(1);
        for (int row = 0; row <= 15; ++row) {
            const float y = cob.y + 2.8f - 0.38f * static_cast<float>(row);
            const float x = (row % 2 == 0) ? 1.6f : -1.6f;
            input.MoveTo({cob.x + x * 0.5f, y}).Wait(1).MoveTo({cob.x + x, y}).Wait(1);
        }
        input.Release();
        PlayInput();
    }
    void PassScreen() { rt.StepSeconds(4.6f); }
    // The cob rubbed and tapped bare: the machine's screen is in.
    void ToTheMachine() {
        rt.StepSeconds(0.2f);
        RubCob();
        PassScreen();
        Tap("BareCob");
        PlayInput();
        rt.StepSeconds(2.0f);
        PassScreen();
    }
    void TipCorn() {
        DragTo("Corncob", At("Hopper"));
        rt.StepSeconds(2.4f);  // tipped, poured, and taken away
    }

    // The winning input.
    void WinningInput() {
        ToTheMachine();
        TipCorn();
        Tap("PowerButton");
        PlayInput();
        rt.StepSeconds(0.6f);
        Tap("Lever");
        PlayInput();
        PassScreen();
        Tap("KernelBowl");
        PlayInput();
        rt.StepSeconds(1.2f);
        Tap("Switch");
        PlayInput();
        rt.StepSeconds(0.4f);
        Tap("Lever2");
        PlayInput();
        EXPECT_TRUE(PlayUntilWon(8));
    }
};

PLAYER_SCRIPT(Level27, Level27Play, WinningInput);

TEST_F(Level27Play, CobMachineAndFlavoursWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level27");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("PlainBox"));
    EXPECT_TRUE(Shown("CaramelBox"));
    EXPECT_NEAR(At("Screen4_Flavours").x, 0, 1e-3f) << "the flavour screen slid in";
    if (const char* dir = std::getenv("VELTRA_SHOT_DIR"))
        EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/level27_flavours.png"));
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level27Play, OneLongStrokeMakesAKernelForEveryFortyEighthRubbed) {
    rt.StepSeconds(0.2f);
    const Vector2 cob = At("CobKernels");
    // The finger crosses the whole cob in one frame: one report, many 48ths.
    input.Press({cob.x - 1.6f, cob.y}).Wait(1).MoveTo({cob.x + 1.6f, cob.y}).Wait(1);
    PlayInput();
    const float p = Rubbing()->progress;
    const int owed = static_cast<int>(p * Level27_Phase1::kKernelsPerSurface);
    ASSERT_GE(owed, 2) << "the stroke is several 48ths";
    EXPECT_EQ(Kernels(), owed);
    EXPECT_EQ(Rubbing()->Count2, owed);
    input.Release();
    PlayInput();
}

TEST_F(Level27Play, TheCobIsNotRubbedUnderAPopup) {
    rt.StepSeconds(0.2f);
    const Vector2 cob = At("CobKernels");
    input.Press({cob.x - 1.6f, cob.y + 2.0f}).Wait(2);
    PlayInput();
    const float before = Rubbing()->progress;
    const int kernels = Kernels();
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get()), 1).Release(1);
    PlayInput();
    ASSERT_TRUE(PendingGame());
    for (int row = 0; row < 6; ++row)
        input.MoveTo({cob.x + ((row % 2 == 0) ? 1.6f : -1.6f), cob.y + 2.0f - 0.5f * static_cast<float>(row)}).Wait(2);
    PlayInput();
    EXPECT_EQ(Kernels(), kernels) << "nothing came off the cob while the popup showed";
    EXPECT_FLOAT_EQ(Rubbing()->progress, before);
    input.Release();
    PlayInput();
}

TEST_F(Level27Play, PowerAndLeverBeforeTheCornDoNothing) {
    ToTheMachine();
    ASSERT_NEAR(At("Screen3_Machine").x, 0, 1e-3f);
    const float light = rt.Get<eng::SpriteRenderer>("MachineLight")->color().a;
    Tap("PowerButton");
    PlayInput();
    Tap("Lever");
    PlayInput();
    rt.StepSeconds(0.6f);
    EXPECT_FALSE(Off("PowerButton"));
    EXPECT_FALSE(Off("Lever"));
    EXPECT_FLOAT_EQ(rt.Get<eng::SpriteRenderer>("MachineLight")->color().a, light);
    EXPECT_FALSE(rt.Get<eng::Animator>("Machine")->enabled());
    // With the corn in, the lever still waits for the power button.
    TipCorn();
    Tap("Lever");
    PlayInput();
    EXPECT_FALSE(Off("Lever"));
    Tap("PowerButton");
    PlayInput();
    EXPECT_TRUE(Off("PowerButton"));
    Tap("Lever");
    PlayInput();
    EXPECT_TRUE(Off("Lever"));
    EXPECT_TRUE(rt.Get<eng::Animator>("Machine")->enabled());
}

}  // namespace

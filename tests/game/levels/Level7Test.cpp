// Level 7 played by pointer: four dishes, each foamed with the liquid and
// wiped with the sponge (the first) or the pad (the others); the sink's
// screen reports when the last dish is done.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level7/Level7_Phase2.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kDish{0, 1.4f}, kFoamSize{3.8f, 3.8f};
constexpr Vector2 kLiquidTip{0, 2};

class Level7Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level7");
        rt.StepSeconds(1.1f);  // the first dish is readied
    }
    void TearDown() override {
        GameConfig::Data.VolumeSound = true;
        LevelPlay::TearDown();
    }
    Level7_Phase2* Control() const { return Object("Washer")->GetComponent<Level7_Phase2>(); }
    std::string Foam(int dish) const { return "Dish" + std::to_string(dish + 1) + "Foam"; }
    const char* Wiper(int dish) const { return dish == 0 ? "Sponge" : "Pad"; }

    void Foam() {
        DragAlong("Liquid", Rows(kDish, kFoamSize, 0.5f, 0.4f, {.marginY = 0.2f, .tip = kLiquidTip}), 5);
        rt.StepSeconds(1.3f);  // the wiping tool comes in
    }
    void Wipe(int dish) {
        DragAlong(Wiper(dish), Rows(kDish, kFoamSize, 0.5f, 0.4f, {.marginY = 0.2f}), 5);
        rt.StepSeconds(2.9f);  // the sparkle, then the next dish
    }
    // The winning input: four dishes, foamed and wiped.
    void WinningInput() {
        WaitForScene(1.1f);  // the first dish is readied
        for (int dish = 0; dish < 4; ++dish) {
            SCOPED_TRACE(dish);
            EXPECT_EQ(Control()->Index, 2 * dish);
            EXPECT_NEAR(At("Dish" + std::to_string(dish + 1)).x, 0, 1e-3f) << "in the sink";
            Foam();
            EXPECT_EQ(Control()->Index, 2 * dish + 1);
            EXPECT_NEAR(Local(Wiper(dish)).x, 0, 1e-3f);
            Wipe(dish);
            EXPECT_EQ(Control()->Index, 2 * dish + 2);
            EXPECT_TRUE(Shown("Dish" + std::to_string(dish + 1) + "Sparkle"));
        }
        EXPECT_NEAR(Local("Sponge").x, -20, 1e-3f) << "parked after the first dish";
        EXPECT_FALSE(Shown("Liquid"));
        EXPECT_FALSE(Control()->touch->enabled());
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level7, Level7Play, WinningInput);

TEST_F(Level7Play, FourDishesThroughTheirEightStagesWinTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level7");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level7Play, AfterADishChangeATapWithTheLiquidOrThePadEndsNoStage) {
    Foam();
    Wipe(0);
    ASSERT_EQ(Control()->Index, 2);
    for (int dish = 1; dish < 4; ++dish) {
        SCOPED_TRACE(dish);
        Tap("Liquid");
        rt.StepSeconds(0.4f);
        EXPECT_EQ(Control()->Index, 2 * dish) << "nothing painted: the stage stays";
        EXPECT_TRUE(Object("Liquid")->GetComponent<TouchSpriteRenderer>()->enabled());
        Foam();
        ASSERT_EQ(Control()->Index, 2 * dish + 1);
        Tap("Pad");
        rt.StepSeconds(0.4f);
        EXPECT_EQ(Control()->Index, 2 * dish + 1) << "nothing wiped: the stage stays";
        Wipe(dish);
        ASSERT_EQ(Control()->Index, 2 * dish + 2);
    }
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// The foam shows over all of the card its meter counts, out to the card's
// corners: wiping what the player sees of it is wiping what is counted (a
// round foam on a square card left a tenth and more of the count where
// nothing showed, and the stage waited on a dish that looked clean).
TEST_F(Level7Play, TheFoamShowsOverAllTheCardItsMeterCountsAndTheDishesWin) {
    const Vector2 half = kFoamSize * 0.45f;
    const Vector2 spots[] = {kDish, kDish + half, kDish - half, kDish + Vector2{half.x, -half.y},
                             kDish + Vector2{-half.x, half.y}};
    const WindowPicture bare = Picture();
    ASSERT_TRUE(bare.image);
    Foam();
    const WindowPicture foamed = Picture();
    ASSERT_TRUE(foamed.image);
    for (const Vector2 at : spots)
        EXPECT_FALSE(Near(foamed.At(at), bare.At(at), 20)) << "foam shows at " << at.x << ", " << at.y;
    for (int dish = 0; dish < 4; ++dish) {
        SCOPED_TRACE(dish);
        if (dish > 0) Foam();
        Wipe(dish);
        ASSERT_EQ(Control()->Index, 2 * dish + 2);
    }
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

using Level7Start = LevelPlay;

TEST_F(Level7Start, ALiquidTapBeforeTheFirstDishIsReadyEndsNoStage) {
    StartLevel("Level7");
    Tap("Liquid");
    rt.StepSeconds(0.4f);
    auto* control = Object("Washer")->GetComponent<Level7_Phase2>();
    EXPECT_EQ(control->Index, 0);
    EXPECT_TRUE(Object("Liquid")->GetComponent<TouchSpriteRenderer>()->enabled());
    rt.StepSeconds(0.7f);  // readied
    Tap("Liquid");
    rt.StepSeconds(0.4f);
    EXPECT_EQ(control->Index, 0) << "readied, still nothing painted";
}

TEST_F(Level7Play, WithTheSoundSettingOffNoToolSoundPlays) {
    GameConfig::Data.VolumeSound = false;
    auto* liquid = Object("Liquid")->GetComponent<eng::AudioSource>();
    input.PressObject("Liquid");
    for (int f = 0; f < 10; ++f) input.MoveTo(kDish - kLiquidTip);
    PlayInput();
    EXPECT_FALSE(liquid->isPlaying());
    input.Release();
    PlayInput();
    GameConfig::Data.VolumeSound = true;
    input.PressObject("Liquid");
    for (int f = 0; f < 10; ++f) input.MoveTo(kDish - kLiquidTip);
    PlayInput();
    EXPECT_TRUE(liquid->isPlaying()) << "it does play with the setting on";
    input.Release();
    PlayInput();
}

}  // namespace

// "Level72", watering the plant, played with the pointer: the jug over the
// pot, then the mop's head over each wet patch from left to right.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// 1.2 x 1.1 = 1.32 units: for a patch box at y = -3 the finger has to be at y = -1.68.
constexpr float kMopHead = 1.2f * 1.1f;  // the head below the finger, the mop held at 1.1

class Level72Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level72"); }

    void Water() {
        input.PressObject("Jug").MoveTo({0, 0}).Wait(3).MoveTo(At("PotTop")).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.1f);
    }
    void Mop() {
        input.PressObject("Mop").MoveTo({0, -3}).Wait(14);
        // Left to right, the order in which the patches count. The box positions are read while
        // the moves are queued, before PlayInput() runs any of them.
        for (int i = 1; i <= 3; ++i) input.MoveTo(At("Wet" + std::to_string(i) + "Box") + Vector2{0, kMopHead}).Wait(2);
        input.Release();
        PlayInput();
    }

    // The winning input: water, then mop.
    void WinningInput() {
        // The tests that call Water() themselves step 3 frames first; this is the script's own
        // short wait.
        WaitForScene(0.05f);
        Water();
        Mop();
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Wet" + std::to_string(i)));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level72, Level72Play, WinningInput);

TEST_F(Level72Play, WateredAndMoppedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level72");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level72Play, ThePuddleGrowsFromHalfThenSinksIn) {
    rt.StepFrames(3);
    EXPECT_FALSE(Shown("Puddle"));
    Water();
    ASSERT_TRUE(Shown("Puddle"));
    eng::Transform* puddle = rt.Find("Puddle")->transform();
    // Water() already ran 0.1 s after the release, so the scale is a little over its starting
    // half, hence a range and not an exact value.
    EXPECT_GT(puddle->localScale().x, 0.5f);
    EXPECT_LT(puddle->localScale().x, 0.65f) << "it starts at half size";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(puddle->localScale().x, 1, 1e-3f);
    // Reads the material's colour afresh on each call, so the same lambda serves before and after
    // the fade.
    const auto alpha = [&] { return rt.Get<eng::SpriteRenderer>("Puddle")->material()->color().a; };
    EXPECT_GT(alpha(), 0.7f) << "the fade has only begun";
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(alpha(), 0, 1e-3f);
    EXPECT_TRUE(Shown("Wet1")) << "the patches stay to be mopped";
}

TEST_F(Level72Play, PatchesMoppedOutOfOrderDoNotCount) {
    rt.StepFrames(3);
    Water();
    input.PressObject("Mop").MoveTo({0, -3}).Wait(14);
    // Patch 1 is skipped, so neither 3 nor 2 is next in turn and both must stay.
    for (int i : {3, 2}) input.MoveTo(At("Wet" + std::to_string(i) + "Box") + Vector2{0, kMopHead}).Wait(2);
    input.Release();
    PlayInput();
    EXPECT_TRUE(Shown("Wet3"));
    EXPECT_TRUE(Shown("Wet2"));
    // Watering has moved the index to 1. The three patches together make one step: the full pass
    // in order below takes it to 2, which also shows that the wrong order blocks nothing.
    EXPECT_EQ(StepManager::index, 1);
    Mop();
    EXPECT_EQ(StepManager::index, 2);
}

}  // namespace

// "Level40", the storm-battered shed, played with the pointer: each board
// let go on a broken window is nailed there (the hammer shows for one
// stroke) and reports; the bottle let go on a dry plant tilts, pours for
// its pour sound's length, waters it and goes home, and reports after the
// second plant.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kPour = 2.0f;  // the pour sound's length
constexpr float kStroke = 0.8333333f;

class Level40Play : public LevelPlay {
protected:
    void WaterPlant(int i) {
        DragTo("Bottle", At("Dry" + std::to_string(i)));
        rt.StepSeconds(0.2f + kPour + 0.4f + 0.1f);  // tilt, pour, back upright and home
    }
    // The winning input: both boards onto the windows, both plants watered.
    void MendAndWater() {
        DragTo("Board1", At("Broken1"));
        DragTo("Board2", At("Broken2"));
        WaterPlant(1);
        WaterPlant(2);
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        EXPECT_FALSE(Shown("Hammer")) << "it hides itself at load";
        MendAndWater();
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_TRUE(Shown("Boarded" + n));
            EXPECT_FALSE(Shown("Broken" + n));
            EXPECT_TRUE(Shown("Watered" + n));
            EXPECT_FALSE(Shown("Dry" + n));
            EXPECT_FALSE(Shown("Board" + n));
        }
        EXPECT_FALSE(Shown("Bottle")) << "put away after the last plant";
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
    bool BottleTakesTouch() { return rt.Get<eng::Collider2D>("Bottle")->enabled(); }
};
PLAYER_SCRIPT(Level40, Level40Play, WinningInput);

TEST_F(Level40Play, BothWindowsBoardedAndBothPlantsWateredWin) {
    StartLevelWithHints("Level40");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level40");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level40Play, ThePourTakesTheSoundsLengthAndTheBottleIsOutOfReachUntilHome) {
    StartLevel("Level40");
    const Vector2 home = At("Bottle");
    DragTo("Bottle", At("Dry1"));
    EXPECT_FALSE(BottleTakesTouch());
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(Shown("Stream"));
    EXPECT_NEAR(At("Bottle").x, At("Dry1").x + 2.25f, 1e-3f) << "it stands over the spot";
    EXPECT_NEAR(At("Bottle").y, At("Dry1").y + 1.5f, 1e-3f);
    rt.StepSeconds(kPour - 0.1f);
    EXPECT_FALSE(Shown("Watered1")) << "still pouring";
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("Watered1"));
    EXPECT_FALSE(Shown("Stream"));
    EXPECT_FALSE(BottleTakesTouch());
    rt.StepSeconds(0.45f);
    EXPECT_TRUE(BottleTakesTouch()) << "home again";
    EXPECT_NEAR(At("Bottle").x, home.x, 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 3);

    // Let go away from the dry plant, it stays where it was dropped.
    const Vector2 away{2.5f, -1.5f};
    DragTo("Bottle", away);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Bottle").x, away.x, 0.01f);
    EXPECT_TRUE(BottleTakesTouch());
}

TEST_F(Level40Play, ABoardLetGoAwayStaysAndTheHammerHidesOneStrokeAfterTheLastNail) {
    StartLevel("Level40");
    const Vector2 away{0, -1.0f};
    DragTo("Board1", away);
    EXPECT_NEAR(At("Board1").x, away.x, 0.01f) << "left where it was let go";
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Board1")->enabled());

    DragTo("Board1", At("Broken1"));
    EXPECT_TRUE(Shown("Hammer"));
    EXPECT_NEAR(At("Hammer").x, At("Boarded1").x, 1e-4f);
    rt.StepSeconds(0.5f);
    eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->CountPlays("button_click"), 1) << "the stroke's sound, the board's own clip";
    DragTo("Board2", At("Broken2"));  // within the first stroke
    EXPECT_NEAR(At("Hammer").x, At("Boarded2").x, 1e-4f) << "it jumps to the second window";
    rt.StepSeconds(kStroke - 0.1f);
    EXPECT_TRUE(Shown("Hammer")) << "not hidden by the first stroke's end";
    rt.StepSeconds(0.15f);
    EXPECT_FALSE(Shown("Hammer"));
    EXPECT_EQ(level()->GetCountItem(), 1) << "both boards reported";
}

}  // namespace

// "Level39", dress the snowman, played with the pointer: the four real
// things onto their outlines win; the sock and the fish are decoys, each let
// go a wrong action that sends it back. The last real thing brings the
// second phase 0.25 s later, with the decoys shrunk away.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using levels_test::LevelPlay;

const char* const kReal[] = {"Hat", "Scarf", "Nose", "Buttons"};

class Level39Play : public LevelPlay {
protected:
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    void CalmDown() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }

    // The winning input: every real thing onto its outline.
    void DressTheSnowman() {
        for (const char* thing : kReal) DragTo(thing, At(std::string(thing) + "Outline"));
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        DressTheSnowman();
        EXPECT_TRUE(Shown("HatPlaced"));
        EXPECT_FALSE(Shown("Hat"));
        rt.StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(At("Sun").x, 14.5f) << "the second phase waits 0.25 s";
        rt.StepSeconds(0.3f);
        EXPECT_LT(At("Sun").x, 14.5f);
        EXPECT_FALSE(Shown("Sock")) << "the decoys shrank away";
        EXPECT_FALSE(Shown("Fish"));
        rt.StepSeconds(1);
        EXPECT_NEAR(At("Sun").x, 0, 1e-4f);
        EXPECT_NEAR(At("Child").y, -6.45f, 1e-4f);
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level39, Level39Play, WinningInput);

TEST_F(Level39Play, TheRealThingsOnTheSnowmanWinAndBringTheSecondPhase) {
    StartLevelWithHints("Level39");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level39");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level39Play, ADecoyLetGoIsAWrongActionWhereverItGoes) {
    StartLevel("Level39");
    const eng::Vector2 start = At("Sock");
    EXPECT_FALSE(Angry());
    DragTo("Sock", At("HatOutline"));
    EXPECT_TRUE(Angry()) << "let go on a real outline";
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Sock").x, start.x, 1e-4f);
    EXPECT_NEAR(At("Sock").y, start.y, 1e-4f);
    CalmDown();
    EXPECT_FALSE(Angry());
    Tap("Sock");
    EXPECT_TRUE(Angry()) << "not moved at all";
    EXPECT_EQ(level()->GetCountItem(), 4) << "decoys are no tasks";
}

TEST_F(Level39Play, ARealThingJustInsideItsHalfBoxIsPlacedJustOutsideGoesBackWithoutPenalty) {
    StartLevel("Level39");
    DragTo("Hat", At("HatOutline") + eng::Vector2{0.79f, -0.79f});
    EXPECT_TRUE(Shown("HatPlaced"));
    EXPECT_EQ(level()->GetCountItem(), 3);
    const eng::Vector2 start = At("Scarf");
    DragTo("Scarf", At("ScarfOutline") + eng::Vector2{0.85f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Angry());
    EXPECT_FALSE(Shown("ScarfPlaced"));
    EXPECT_NEAR(At("Scarf").x, start.x, 1e-4f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Scarf")->enabled());
}

}  // namespace

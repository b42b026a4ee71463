// "Level8", bees and honey, played with the pointer and the clock: the bees
// led into the hive, the honey scooped into the jar, then the syringe fills
// the jar from both combs and wins.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level8/Level8_Phases.h"
#include "game/ui/UIControl.h"
#include "support/LayoutCheck.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level8Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level8"); }

    bool Off(const char* name) const { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // Presses the bee and leads it, a few frames a step, into the hive.
    void LeadIntoHive(const char* bee) {
        const Vector2 from = At(bee), to = At("Hive");
        input.Press(from).Wait(2);
        PlayInput();
        for (int step = 1; step <= 8; ++step) {
            input.MoveTo(from + (to - from) * (static_cast<float>(step) / 8)).Wait(2);
            PlayInput();
        }
        input.Release();
        PlayInput();
    }
    // The spoon's bowl over `at` and let go; the scoop runs to its end.
    void ScoopAt(Vector2 at) {
        const Vector2 bowl = At("SpoonBowl") - At("Spoon");
        DragTo("Spoon", at - bowl * 1.1f);
        rt.StepSeconds(1.2f);
    }
    void Fill() {
        DragTo("Syringe", At("HoneyJar"));
        rt.StepSeconds(2.6f);
    }

    // The winning input.
    void WinningInput() {
        rt.StepSeconds(0.2f);
        LeadIntoHive("Bee1");
        LeadIntoHive("Bee2");
        ScoopAt(At("Honey2"));
        ScoopAt(At("Honey1"));
        rt.StepSeconds(1.6f);  // the screen slides on
        Fill();
        Fill();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level8, Level8Play, WinningInput);

// A bee flicked past the hive in one step enters it on the way, and a bee
// taken round the hive to the Skip button stays below the top bar where a
// finger takes it again; from either the level is won.
TEST_F(Level8Play, ABeeFlickedPastTheHiveGoesInAndOneTakenOverSkipStaysInReach) {
    const Vector2 skip{4.25f, 8.45f};
    rt.StepSeconds(0.2f);
    input.Press(At("Bee2")).Wait(1);
    input.MoveTo(skip).Wait(3);
    input.Release();
    PlayInput();
    EXPECT_TRUE(Off("Bee2")) << "the flick passed through the hive: the bee went in";

    const Vector2 from = At("Bee1");
    input.Press(from).Wait(2);
    for (const Vector2 to : {Vector2{-3.5f, 2.0f}, Vector2{-3.5f, 8.0f}, skip})
        input.MoveTo(to).Wait(8);
    input.Release();
    PlayInput();
    EXPECT_FALSE(Off("Bee1")) << "round the hive it stays out";
    EXPECT_EQ(eng::test::OutOfReach(At("Bee1")), std::nullopt) << "let go over Skip";
    LeadIntoHive("Bee1");
    EXPECT_TRUE(Off("Bee1"));
    ScoopAt(At("Honey2"));
    ScoopAt(At("Honey1"));
    rt.StepSeconds(1.6f);
    Fill();
    Fill();
    EXPECT_TRUE(PlayUntilWon(4)) << OpenItems();
}

TEST_F(Level8Play, BeesIntoTheHiveHoneyIntoTheJarThenTheSyringeFillsItAndWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level8");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("HoneyJarFill"));
    EXPECT_NEAR(At("HoneyRoom").x, 0, 1e-3f) << "the honey room slid in";
    if (const char* dir = std::getenv("VELTRA_SHOT_DIR"))
        EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/level8_filled.png"));
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level8Play, ABeeInTheHiveReportsAfterItsWaitAndFlight) {
    rt.StepSeconds(0.2f);
    LeadIntoHive("Bee1");
    EXPECT_TRUE(Off("Bee1")) << "its bridge is off once in the hive";
    rt.StepSeconds(Level8_Bee_Phase2::kWait + Level8_Bee_Phase2::kFlight - 0.2f);
    EXPECT_TRUE(Shown("Bee1")) << "still flying in";
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Bee1")) << "in the hive and reported";
    EXPECT_FALSE(level()->IsWon());
}

TEST_F(Level8Play, OfTwoHoneyPiecesInReachTheSpoonTakesTheLaterListed) {
    rt.StepSeconds(0.2f);
    ScoopAt((At("Honey1") + At("Honey2")) * 0.5f);
    EXPECT_TRUE(Off("Honey2"));
    EXPECT_FALSE(Shown("Honey2"));
    EXPECT_FALSE(Off("Honey1"));
    EXPECT_TRUE(Shown("Honey1"));
}

TEST_F(Level8Play, ABeeLetGoUnderAPopupStopsFollowing) {
    rt.StepSeconds(0.2f);
    const Vector2 bee = At("Bee2");
    input.Press(bee).Wait(2);
    PlayInput();
    // A second finger opens the pause popup while the first still holds
    // the bee; the first is let go under the popup, so the bee's own
    // release never comes through: the cut-off press ends its lead.
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get()), 1).Release(1);
    PlayInput();
    ASSERT_TRUE(PendingGame());
    input.Release();
    PlayInput();
    input.Key(eng::KeyCode::Escape);
    PlayInput();
    rt.StepSeconds(0.5f);
    ASSERT_FALSE(PendingGame()) << "the popup is closed again";
    const Vector2 rest = At("Bee2");
    // A press far from the bee must not pull it along.
    input.Press({-3.0f, 3.0f}).Wait(20).Release();
    PlayInput();
    EXPECT_LT(Vector2::Distance(At("Bee2"), rest), 0.01f);
}

}  // namespace

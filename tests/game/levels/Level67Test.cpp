// Level 67 played by pointer: the toys tapped away bring the mop in for the
// mud, the curtain tapped open brings the sponge in for the window; each
// cleaner reports 1.5 s after its dirt is gone.
#include <vector>

#include <gtest/gtest.h>

#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kMud{0, -3.0f}, kMudSize{5.6f, 2.2f};
constexpr Vector2 kSmear{0, 3.7f}, kSmearSize{4.6f, 2.6f};

class Level67Play : public LevelPlay {
protected:
    void Rub(const char* cleaner, Vector2 at, Vector2 size) {
        DragAlong(cleaner, Rows(at, size, 0.5f, 0.6f, {.marginY = 0.3f}), 6);
        rt.StepFrames(2);
    }
    void BringTheMop() {
        for (const char* toy : {"Ball", "Book"})
            if (Shown(toy)) Tap(toy);
        rt.StepSeconds(1.1f);  // it slides in
    }
    void BringTheSponge() {
        if (Shown("Curtain")) Tap("Curtain");
        rt.StepSeconds(1.1f);
    }
    // The winning input: the toys away and the mud mopped, then the curtain
    // open and the window sponged. A cleaner let go on the other one lies
    // under it, and a press there may take the other: whichever dirt still
    // shows is rubbed again once the cleaner over it has left.
    void CleanTheRoom() {
        BringTheMop();
        Rub("Mop", kMud, kMudSize);
        BringTheSponge();
        Rub("Sponge", kSmear, kSmearSize);
        for (int round = 0; round < 3 && (Shown("MudLayer") || Shown("SmearLayer")); ++round) {
            if (Shown("MudLayer")) Rub("Mop", kMud, kMudSize);
            if (Shown("SmearLayer")) Rub("Sponge", kSmear, kSmearSize);
        }
    }
    void WinningInput() {
        CleanTheRoom();
        EXPECT_FALSE(Shown("MudLayer"));
        EXPECT_FALSE(Shown("SmearLayer"));
        EXPECT_TRUE(Shown("MudShine"));
        EXPECT_TRUE(Shown("SmearShine"));
        EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level67, Level67Play, WinningInput);

TEST_F(Level67Play, TidyingAndCleaningBothDirtsWinsTheLevel) {
    StartLevelWithHints("Level67");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(level()->GetCountItem(), 5);
    PlayWinningInput("Level67");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level67Play, ACleanerComesInOnlyWithEveryPrerequisiteButWorksWithoutThem) {
    StartLevel("Level67");
    const float waiting = Local("Mop").x;
    EXPECT_GT(waiting, 6) << "it waits out of view";
    Tap("Ball");
    rt.StepSeconds(1.2f);
    EXPECT_NEAR(Local("Mop").x, waiting, 1e-4f) << "the book is still out";
    Tap("Book");
    rt.StepSeconds(0.5f);
    EXPECT_GT(Local("Mop").x, 0.1f);
    rt.StepSeconds(0.6f);
    EXPECT_NEAR(Local("Mop").x, 0, 1e-4f);

    // The curtain is still shut: the sponge waits out of view.
    EXPECT_LT(Local("Sponge").x, -6);
    // A release short of clean leaves the mop where the finger left it.
    const Vector2 to{-2.0f, 0.5f};
    DragTo("Mop", to);
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(At("Mop").x, to.x, 0.05f);
    EXPECT_NEAR(At("Mop").y, to.y, 0.05f) << "no way home";
}

TEST_F(Level67Play, AMopLetGoOnTheSpongeIsTakenAgainOnceTheSpongeHasLeftAndWins) {
    StartLevel("Level67");
    BringTheSponge();
    BringTheMop();
    DragTo("Mop", At("Sponge"));
    rt.StepSeconds(0.5f);
    ASSERT_LT((At("Mop") - At("Sponge")).magnitude(), 0.1f) << "the mop lies on the sponge";
    CleanTheRoom();
    EXPECT_FALSE(Shown("MudLayer"));
    EXPECT_FALSE(Shown("SmearLayer"));
    EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
}

TEST_F(Level67Play, TheTaskReportsAfterTheFollowUpsAndTheClip) {
    StartLevel("Level67");
    BringTheMop();
    const int open = level()->GetCountItem();
    Rub("Mop", kMud, kMudSize);
    EXPECT_FALSE(Shown("Mop"));
    EXPECT_TRUE(Shown("MudShine")) << "the follow-up is on at the finish";
    EXPECT_TRUE(Shown("MudShineSparkle"));
    rt.StepSeconds(1.4f);
    EXPECT_EQ(level()->GetCountItem(), open) << "not before 1.5 s";
    rt.StepSeconds(0.15f);
    EXPECT_EQ(level()->GetCountItem(), open - 1);
}

}  // namespace

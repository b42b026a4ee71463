// "Level18", the two-stage clean-up, played with the pointer: the toys into
// the box and the lid shut move the first stage aside; the books and the
// sponge empty the first panel of the second stage, which slides away only
// once all of them are done; the flower into the vase wins.
#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

class Level18Play : public levels_test::LevelPlay {
protected:
    float WorldX(const char* name) const { return Object(name)->transform()->position().x; }

    // The winning input, stage by stage.
    void PutTheToysAway() {
        for (const char* toy : {"Ball", "Bear", "Car"}) DragOnto(toy, "ToyBoxSlot");
        Tap("BoxLid");
        rt.StepSeconds(0.5f);
    }
    void ShelveTheBooks() {
        DragOnto("Book1", "Book1Slot");
        DragOnto("Book2", "Book2Slot");
    }
    void WipeTheWindow() { DragOnto("Sponge", "Dirt"); }
    void FillTheVase() {
        rt.StepSeconds(1.2f);  // the last panel slides in
        DragOnto("Flower", "VaseSlot");
    }
    void WinningInput() {
        PutTheToysAway();
        EXPECT_FALSE(Shown("Phase1"));
        EXPECT_TRUE(Shown("Phase2"));
        EXPECT_NEAR(WorldX("Phase1"), -2.2f, 1e-4f) << "the first stage went a little aside before it was hidden";
        KeepPicture("Level18_stage2");

        ShelveTheBooks();
        rt.StepSeconds(1.2f);
        EXPECT_FLOAT_EQ(WorldX("Phase2_1"), 0) << "the dirt is still on the window";
        EXPECT_FLOAT_EQ(WorldX("Phase2_2"), 15);

        WipeTheWindow();
        EXPECT_FALSE(Shown("Dirt"));
        FillTheVase();
        EXPECT_NEAR(WorldX("Phase2_1"), -15, 1e-4f);
        EXPECT_NEAR(WorldX("Phase2_2"), 0, 1e-4f);
        KeepPicture("Level18_vase");
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level18, Level18Play, WinningInput);

TEST_F(Level18Play, TheStagesMoveOnlyWhenTheirItemsAreDoneAndTheFlowerWins) {
    StartLevelWithHints("Level18");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(level()->GetCountItem(), 8);

    Tap("BoxLid");
    EXPECT_TRUE(Shown("BoxLid")) << "the lid waits for the toys";
    PlayWinningInput("Level18");
    ASSERT_TRUE(level()->IsWon()) << OpenItems();
    KeepPicture("Level18_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level18Play, TheSpongeBeforeTheBooksWaitsForTheLastBook) {
    StartLevel("Level18");
    PutTheToysAway();
    WipeTheWindow();
    DragOnto("Book1", "Book1Slot");
    rt.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(WorldX("Phase2_1"), 0) << "one book is still off the shelf";
    DragOnto("Book2", "Book2Slot");
    rt.StepSeconds(1.2f);
    EXPECT_NEAR(WorldX("Phase2_1"), -15, 1e-4f);
}

}  // namespace

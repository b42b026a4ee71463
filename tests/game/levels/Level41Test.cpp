// "Level41", the messy kitchen, played with the pointer: two seconds in the
// face turns cross and the bin slides in; the third piece of trash in
// slides the counter over. The spray covers one stain per drag event under
// its nozzle; let go with a stain left it goes home, and the next pass over
// that stain finishes it: it puts itself away and the cloth, waiting till
// then, wipes the counter and wins.
#include <gtest/gtest.h>

#include <vector>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;

class Level41Play : public levels_test::LevelPlay {
protected:
    float WorldX(const char* name) const { return Object(name)->transform()->position().x; }
    bool TouchOn(const char* name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The finger that puts the nozzle over the stain.
    Vector2 Under(const char* stain) const { return At(stain) - Vector2{0, kNozzleY}; }
    static constexpr float kNozzleY = 1.3f;  // the nozzle above the spray's centre
    // Presses the spray, passes the nozzle over the stains, lets go.
    void Spray(const std::vector<const char*>& stains) {
        std::vector<Vector2> path;
        for (const char* s : stains) {
            path.push_back(Under(s));
            path.push_back(Under(s));
        }
        DragAlong("Spray", path, 6);
    }

    // The winning input.
    void BinTheTrash() {
        rt.StepSeconds(3.1f);  // the bin arrives
        for (const char* trash : {"Peel", "Can", "Paper"}) DragOnto(trash, "BinMouth");
        rt.StepSeconds(1.1f);  // the counter slides in
    }
    void CleanTheCounter() {
        Spray({"Stain1", "Stain2", "Stain3"});
        rt.StepSeconds(0.3f);
        DragOnto("Cloth", "WipeSpot");
    }
};

TEST_F(Level41Play, TheIntroTheBinThenSprayAndWipeWin) {
    StartLevelWithHints("Level41");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_GT(WorldX("Bin"), 5.4f) << "out of view at the start";
    rt.StepSeconds(2.1f);
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(WorldX("Bin"), 3.17f, 1e-3f);

    DragOnto("Peel", "BinMouth");
    DragOnto("Can", "BinMouth");
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(WorldX("Phase2"), 14.5f, 1e-3f) << "a piece of trash is still out";
    DragOnto("Paper", "BinMouth");
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(WorldX("Phase2"), 0, 1e-3f);

    KeepPicture("Level41_counter");
    EXPECT_FALSE(TouchOn("Cloth")) << "the cloth waits for the cleaner";
    Spray({"Stain1", "Stain2"});
    EXPECT_TRUE(Shown("Foam1"));
    EXPECT_TRUE(Shown("Foam2"));
    EXPECT_FALSE(Shown("Foam3"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Spray")) << "a stain is left: home it goes";
    EXPECT_NEAR(At("Spray").x, -3.2f, 1e-3f);
    EXPECT_NEAR(At("Spray").y, -4.6f, 1e-3f);
    Spray({"Stain3"});
    EXPECT_FALSE(Shown("Spray")) << "all sprayed: put away";
    EXPECT_TRUE(TouchOn("Cloth"));
    DragOnto("Cloth", "WipeSpot");
    EXPECT_FALSE(Shown("Mess"));
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    KeepPicture("Level41_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level41Play, TheWinningInputAlone) {
    StartLevel("Level41");
    BinTheTrash();
    CleanTheCounter();
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace

// Level 108 played by pointer: every item is a task that reports when it
// lands on its spot; a near miss leaves it where it fell, turned back.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using levels_test::LevelPlay;

// Packs every item by dragging it to the object that bears its name plus "Spot", and expects the
// task count to fall by one each time. The list gives the dragging order, the object names and the
// expected number of tasks at once. The parametrised test releases one item around its spot to fix
// how far off a drop may be, and the last test looks at an item while it is still held.
const std::vector<std::string> kItems = {"Towel", "Shirt", "Sunglasses", "Camera", "Bottle", "Passport"};

class Level108Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level108"); }
    float Angle(const std::string& name) const { return Object(name)->transform()->localEulerAngles().z; }
    int Order(const std::string& name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), static_cast<int>(kItems.size()));
        for (size_t i = 0; i < kItems.size(); ++i) {
            DragOnto(kItems[i], kItems[i] + "Spot");
            rt.StepSeconds(0.3f);
            // With six items the count goes from 5 after the first (6 - 0 - 1) to 0 after the
            // last, so the unsigned subtraction cannot wrap.
            EXPECT_EQ(level()->GetCountItem(), static_cast<int>(kItems.size() - i - 1)) << kItems[i];
            EXPECT_NEAR(At(kItems[i]).x, At(kItems[i] + "Spot").x, 1e-3f) << kItems[i] << " settles on its spot";
            EXPECT_NEAR(At(kItems[i]).y, At(kItems[i] + "Spot").y, 1e-3f);
            // A packed item stops taking the pointer, so it cannot be dragged out and counted
            // again.
            EXPECT_FALSE(Object(kItems[i])->GetComponent<TouchSpriteRenderer>()->enabled());
        }
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level108, Level108Play, WinningInput);

TEST_F(Level108Play, EachItemPackedIsATaskAndTheLastWins) {
    EXPECT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level108");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct MissCase {
    const char* name;
    eng::Vector2 offset;  // from the spot, where the item is released
    bool placed;
};

class Level108Reach : public Level108Play, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Level108Reach, HalfAUnitFromTheSpotStillCounts) {
    const MissCase& c = GetParam();
    const float startAngle = Angle("Camera");
    // The camera must start tilted, or the checks for upright and turned back could not be told
    // apart.
    ASSERT_GT(std::abs(startAngle), 1.0f);
    const eng::Vector2 drop = At("CameraSpot") + c.offset;
    DragTo("Camera", drop);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(level()->GetCountItem(), c.placed ? 5 : 6);
    if (c.placed) {
        EXPECT_NEAR(At("Camera").x, At("CameraSpot").x, 1e-3f);
        EXPECT_NEAR(Angle("Camera"), 0, 1e-3f) << "packed upright";
        return;
    }
    EXPECT_NEAR(At("Camera").x, drop.x, 0.01f) << "a missed item stays where it was dropped";
    EXPECT_NEAR(At("Camera").y, drop.y, 0.01f);
    EXPECT_NEAR(Angle("Camera"), startAngle, 0.01f) << "and turns back to how it lay";
    // A held item is drawn at order 2 and scale 1.1; a miss must undo both.
    EXPECT_EQ(Order("Camera"), 0);
    EXPECT_NEAR(Object("Camera")->transform()->localScale().x, 1.0f, 1e-3f);
}

// Offsets of 0.49 count and 0.56 do not, so the limit lies between them on each axis. Diagonal
// drops are not covered.
INSTANTIATE_TEST_SUITE_P(Releases, Level108Reach,
                         ::testing::Values(MissCase{"InsideX", {0.49f, 0}, true}, MissCase{"InsideY", {0, -0.49f}, true},
                                           MissCase{"OutsideX", {0.56f, 0}, false},
                                           MissCase{"OutsideY", {0, 0.56f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level108Play, APickedItemGrowsAndStandsUpright) {
    input.PressObject(*Object("Bottle"));
    input.Wait(20);
    // Plays the press without a release, so the checks below see the item in the hand. The release
    // is played afterwards as a second batch.
    PlayInput();
    EXPECT_NEAR(Object("Bottle")->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_NEAR(Angle("Bottle"), 0, 1e-3f);
    EXPECT_EQ(Order("Bottle"), 2);
    input.Release();
    PlayInput();
}

}  // namespace

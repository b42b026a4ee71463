// "Level157", breakfast, played by pointer: the tea bag into the cup and
// the jam onto the bread make the tea and the jam toast where they met;
// those, the spoon (only once the tea is placed) and the flower go onto
// their places on the tray, and the four placed items win the level.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const Vector2 kTeaPlace{-2.9f, 2.4f};
const Vector2 kSpoonPlace{-1.45f, 2.4f};
const Vector2 kToastPlace{0.6f, 2.4f};
const Vector2 kFlowerPlace{3.0f, 2.4f};

class Level157Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level157"); }
    bool Off(const std::string& item) const { return !rt.Get<TouchSpriteRenderer>(item)->enabled(); }
    float Angle(const std::string& item) const { return Object(item)->transform()->localEulerAngles().z; }
    int Order(const std::string& item) const { return rt.Get<eng::SpriteRenderer>(item)->sortingOrder(); }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    // Where it was let go, to half a pixel (a mouse in the window points
    // at a pixel's centre).
    void ExpectAt(const std::string& item, Vector2 at) const {
        EXPECT_NEAR(At(item).x, at.x, 0.011f) << item;
        EXPECT_NEAR(At(item).y, at.y, 0.011f) << item;
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 4) << "tea, toast, spoon and flower";
        EXPECT_FALSE(Shown("Tea"));
        EXPECT_FALSE(Shown("JamToast"));

        const Vector2 cup = At("Cup");
        const Vector2 nearCup{cup.x + 0.3f, cup.y - 0.3f};  // within half the tea bag's box
        Drop("TeaBag", nearCup);
        EXPECT_FALSE(Shown("TeaBag"));
        EXPECT_FALSE(Shown("Cup"));
        ASSERT_TRUE(Shown("Tea"));
        ExpectAt("Tea", nearCup);
        EXPECT_EQ(level()->GetCountItem(), 4) << "a mix reports nothing";

        Drop("Jam", At("Bread"));
        EXPECT_FALSE(Shown("Jam"));
        EXPECT_FALSE(Shown("Bread"));
        ASSERT_TRUE(Shown("JamToast"));

        struct Step {
            const char* item;
            Vector2 place;
            int layer;
        };
        const Step steps[] = {
            {"Tea", kTeaPlace, 1}, {"Spoon", kSpoonPlace, 2}, {"JamToast", kToastPlace, 1}, {"Flower", kFlowerPlace, 1}};
        int left = 4;
        for (const Step& s : steps) {
            Drop(s.item, s.place);
            EXPECT_TRUE(Off(s.item)) << s.item;
            ExpectAt(s.item, s.place);
            EXPECT_EQ(Order(s.item), s.layer) << s.item;
            EXPECT_NEAR(Angle(s.item), 0, 0.01f) << s.item << " stands upright in its place";
            if (--left > 0) {
                EXPECT_EQ(level()->GetCountItem(), left) << s.item;
            }
        }
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level157, Level157Play, WinningInput);

TEST_F(Level157Play, MixingBothPairsAndPlacingEverythingWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level157");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level157Play, AMixingItemDroppedOffItsPartnerStaysWhereReleasedAndTurnsBack) {
    const float resting = Angle("TeaBag");
    ASSERT_NEAR(resting, 20, 0.01f);
    const Vector2 cup = At("Cup");
    const Vector2 beside{cup.x + 1.2f, cup.y};  // past half the tea bag's box
    Drop("TeaBag", beside);
    EXPECT_TRUE(Shown("TeaBag"));
    EXPECT_TRUE(Shown("Cup"));
    EXPECT_FALSE(Shown("Tea"));
    ExpectAt("TeaBag", beside);
    EXPECT_NEAR(Angle("TeaBag"), resting, 0.01f);
    EXPECT_EQ(Order("TeaBag"), 0);
    // Picked up again from there it still mixes.
    Drop("TeaBag", cup);
    EXPECT_TRUE(Shown("Tea"));
}

TEST_F(Level157Play, TheSpoonWaitsForTheTeaEvenWhenDroppedOnItsPlace) {
    const float resting = Angle("Spoon");
    ASSERT_NEAR(resting, 40, 0.01f);
    Drop("Spoon", kSpoonPlace);
    EXPECT_FALSE(Off("Spoon")) << "the tea is not placed yet";
    ExpectAt("Spoon", kSpoonPlace);  // left where released
    EXPECT_NEAR(Angle("Spoon"), resting, 0.01f);
    EXPECT_EQ(Order("Spoon"), 0);
    EXPECT_EQ(level()->GetCountItem(), 4);

    // A placing item without a prerequisite dropped off its place stays too.
    Drop("Flower", {kFlowerPlace.x, kFlowerPlace.y - 1.5f});
    EXPECT_FALSE(Off("Flower"));
    ExpectAt("Flower", {kFlowerPlace.x, kFlowerPlace.y - 1.5f});
    EXPECT_NEAR(Angle("Flower"), 340, 0.01f);

    Drop("TeaBag", At("Cup"));
    Drop("Tea", kTeaPlace);
    ASSERT_TRUE(Off("Tea"));
    Drop("Spoon", kSpoonPlace);
    EXPECT_TRUE(Off("Spoon")) << "placed once the tea is";
    EXPECT_EQ(Order("Spoon"), 2);
    EXPECT_EQ(level()->GetCountItem(), 2);
}

}  // namespace

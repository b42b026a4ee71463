// "Level13", the dog walk, played with the pointer and the clock: an item
// let go over the basket's place before the basket is there slides back,
// turned back; the basket dropped within reach of its place gives way to
// the placed basket; then the same drop shrinks the item into it and hides
// it in 0.5 s. The tapped dog plays "Action", reports at once and walks to
// the door in 1.5 s, hidden when it arrives.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/SkeletonAnimation.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kItems[] = {"Ball", "Bone", "Bowl"};

class Level13Play : public LevelPlay {
protected:
    std::string DogAnimation() const {
        auto* skeleton = rt.Get<eng::SkeletonAnimation>("Dog");
        auto entry = skeleton->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    // The winning input: the basket in its place, the items in it, the dog off.
    void PackAndWalk() {
        DragTo("Basket", At("BasketPlace"));
        rt.StepSeconds(0.25f);
        for (const char* item : kItems) {
            DragTo(item, At("BasketPlace"));
            rt.StepFrames(2);
        }
        input.TapObject("Dog");
        PlayInput();
    }
    void WinningInput() {
        PackAndWalk();
        EXPECT_FALSE(Shown("Basket"));
        EXPECT_TRUE(Shown("PlacedBasket"));
        EXPECT_EQ(DogAnimation(), "Action");
        EXPECT_TRUE(Shown("Dog"));
        EXPECT_TRUE(PlayUntilWon(0.2f)) << "the dog reports at the tap";
    }
};

PLAYER_SCRIPT(Level13, Level13Play, WinningInput);

TEST_F(Level13Play, TheBasketThenTheItemsThenTheDog) {
    StartLevelWithHints("Level13");
    EXPECT_EQ(DogAnimation(), "Idle");

    // Before the basket is placed an item slides back.
    const Vector2 start = At("Bone");
    const float angle = Object("Bone")->transform()->eulerAngles().z;
    DragTo("Bone", At("BasketPlace"));
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Bone"), start), 1e-3f);
    EXPECT_NEAR(Object("Bone")->transform()->eulerAngles().z, angle, 0.5f);
    EXPECT_FALSE(Shown("PlacedBasket"));

    PlayWinningInput("Level13");
    ASSERT_TRUE(level()->IsWon());
    rt.StepSeconds(0.6f);
    for (const char* item : kItems) EXPECT_FALSE(Shown(item)) << item << " dropped into the basket";
    rt.StepSeconds(0.7f);
    EXPECT_TRUE(Shown("Dog")) << "still on its 1.5 s walk";
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("Dog")) << "gone at the door";
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

}  // namespace

// The basin by pointer and clock: items join it in their step and are
// washed, are stacked in depth by joining order, and once washed go onto
// their places; an item that misses its place goes back into the basin.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

class BasinPlay : public StepDragPlay {
protected:
    void SetUp() override { StartLevel(kBasin); }
    void Drop(const std::string& item, Vector2 at) {
        input.PressObject(item).MoveTo({at.x, at.y - 1}).Wait(2).MoveTo(at).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.4f);
    }
    ItemDrag_Clear_SP5* Item(const std::string& name) { return Of<ItemDrag_Clear_SP5>(name); }
    float LocalZ(const std::string& name) { return Get(name)->transform()->localPosition().z; }
    // The winning input: each item washed, then put on its place.
    void PlayWinningInput() {
        Drop("Cup", At("Basin") + Vector2{-0.6f, 0});
        Drop("Plate", At("Basin") + Vector2{0.6f, 0});
        for (const char* item : {"Cup", "Plate"}) Drop(item, At(std::string(item) + "Place"));
        Drop("Spoon", At("Basin"));
        Drop("Spoon", At("SpoonPlace"));
    }
};

TEST_F(BasinPlay, EachItemWashedThenPlacedWins) {
    PlayWinningInput();
    for (const char* item : {"Cup", "Plate", "Spoon"}) {
        EXPECT_TRUE(Item(item)->isClear) << item;
        EXPECT_TRUE(Item(item)->isDone) << item;
    }
    rt.StepSeconds(1.6f);
    EXPECT_NEAR(Of<eng::SpriteRenderer>("CupDirt")->color().a, 0, 1e-4f) << "the dirt faded";
    EXPECT_TRUE(PlayUntilWon(2));
}

TEST_F(BasinPlay, ThreeJoinsStackInDepthAndAnItemOfAnotherStepJoinsUnwashed) {
    Drop("Cup", At("Basin"));
    Drop("Plate", At("Basin") + Vector2{0.5f, 0});
    Drop("Spoon", At("Basin") + Vector2{-0.5f, 0});
    EXPECT_NEAR(LocalZ("Cup"), 0, 1e-6f);
    EXPECT_NEAR(LocalZ("Plate"), -0.001f, 1e-6f);
    EXPECT_NEAR(LocalZ("Spoon"), -0.003f, 1e-6f);
    EXPECT_TRUE(Item("Cup")->isClear);
    EXPECT_FALSE(Item("Spoon")->isClear) << "not its step";

    Drop("Cup", At("CupPlace"));
    Drop("Plate", At("PlatePlace"));
    ASSERT_EQ(StepManager::index, 1);
    EXPECT_FALSE(Item("Spoon")->isClear);
    Drop("Spoon", At("Basin"));
    EXPECT_TRUE(Item("Spoon")->isClear) << "dropped in again in its own step";
}

TEST_F(BasinPlay, AnItemOutsideTheRingIsPulledInAndAWashedMissGoesBackIntoTheBasin) {
    const Vector2 basin = At("Basin");
    Drop("Cup", basin + Vector2{1.8f, 0});  // in the box, outside the ring
    EXPECT_LT(Near(At("Cup"), basin + Vector2{1, 0}), 1e-3f) << "pulled in to the ring's edge";
    ASSERT_TRUE(Item("Cup")->isClear);

    Drop("Cup", {-3, 2.5f});  // nowhere near its place
    EXPECT_LT(Near(At("Cup"), basin + Vector2{1, 0}), 1e-3f) << "back into the basin";
    Drop("Cup", At("CupPlace"));
    EXPECT_TRUE(Item("Cup")->isDone);
}

// The ring and a place's reach are circles: on a diagonal an item just
// inside stays or is placed, one just outside (though within the radius on
// each axis) is pulled in or refused.
TEST_F(BasinPlay, OnADiagonalTheRingAndThePlacesReachAreDistances) {
    const Vector2 basin = At("Basin");
    Drop("Cup", basin + Vector2{0.68f, 0.68f});  // 0.96 from the centre
    EXPECT_LT(Near(At("Cup"), basin + Vector2{0.68f, 0.68f}), 1e-3f) << "inside the ring it stays";
    Drop("Plate", basin + Vector2{-0.75f, 0.75f});  // 1.06 from the centre
    const float edge = 1 / std::sqrt(2.0f);
    EXPECT_LT(Near(At("Plate"), basin + Vector2{-edge, edge}), 1e-3f) << "pulled in to the ring's edge";
    ASSERT_TRUE(Item("Cup")->isClear && Item("Plate")->isClear);

    Drop("Cup", At("CupPlace") + Vector2{0.37f, 0.37f});  // 0.523 from its place, reach 0.5
    EXPECT_FALSE(Item("Cup")->isDone) << "just outside the place's reach";
    Drop("Cup", At("CupPlace") + Vector2{0.34f, -0.34f});  // 0.481
    EXPECT_TRUE(Item("Cup")->isDone) << "just inside it";
}

TEST_F(BasinPlay, AnUnwashedItemOutsideTheBasinGoesHomeAndATakenPlaceRefuses) {
    Drop("Cup", {-3, 2.5f});
    EXPECT_LT(Near(At("Cup"), {-3, -4}), 1e-3f);
    EXPECT_FALSE(Item("Cup")->isClear);
    Drop("Cup", At("Basin") + Vector2{-0.6f, 0});
    Drop("Plate", At("Basin") + Vector2{0.6f, 0});
    Drop("Cup", At("CupPlace"));
    ASSERT_TRUE(Item("Cup")->isDone);
    Item("Plate")->ObjTarget = Get("CupPlace");
    Item("Plate")->itemTarget = Of<ItemTarget_LvlSp5>("CupPlace");
    Drop("Plate", At("CupPlace"));
    EXPECT_FALSE(Item("Plate")->isDone) << "the place is taken";
}

}  // namespace

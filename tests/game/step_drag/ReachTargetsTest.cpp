// The reach tools and the scraper by pointer and clock: the tools' tips
// reach targets within their radius, one target per drag event, and a
// step holding two tools waits for both.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "game/levels/special/SPCLV18/Nao_LvSp2.h"
#include "game/levels/step_drag/Level133/ItemDrag_Items_Lvl133.h"
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

class ReachPlay : public StepDragPlay {
protected:
    void SetUp() override { StartLevel(kReach); }
    bool Reached(const std::string& target) { return Of<ItemTarget_Lv133>(target)->isDone; }
    // Counts the runs of a tool's own completion list.
    int* CountDones(const std::string& tool) {
        auto* t = Of<ItemDrag_Targets_Lv133>(tool);
        t->EventDonesNew.emplace_back();
        t->EventDonesNew.back().AddListener([this] { ++dones_; });
        return &dones_;
    }
    // The finger where a tool's tip (1 above its middle) comes to the point.
    static Vector2 TipAt(Vector2 point) { return point - Vector2{0, 1}; }

private:
    int dones_ = 0;
};

TEST_F(ReachPlay, OneTargetPerDragEventAndWithoutTheLastFlagTheCompletionRunsAtEach) {
    int* dones = CountDones("Brush");
    input.PressObject("Brush").MoveTo(TipAt({-2, 2.2f}));  // both marks within 0.3
    PlayInput();
    EXPECT_TRUE(Reached("Mark0"));
    EXPECT_FALSE(Reached("Mark1")) << "the first in list order only";
    EXPECT_TRUE(Shown("Mark0Mark"));
    input.MoveTo(TipAt({-2, 2.21f}));
    PlayInput();
    EXPECT_TRUE(Reached("Mark1")) << "the second on a later event";
    EXPECT_EQ(*dones, 2);
    input.Release();
    PlayInput();
    EXPECT_EQ(StepManager::index, 0) << "the comb's knots are still open";
}

TEST_F(ReachPlay, WithTheLastFlagTheCompletionRunsOnceAndTheStepWaitsForBothTools) {
    int* dones = CountDones("Comb");
    input.PressObject("Comb").MoveTo(TipAt({2, 2})).Wait(2).MoveTo(TipAt({2.5f, 2})).Wait(2);
    PlayInput();
    EXPECT_TRUE(Reached("Knot0"));
    EXPECT_FALSE(Reached("Knot1")) << "0.5 away is out of reach";
    EXPECT_EQ(*dones, 0);
    input.MoveTo(TipAt({3.2f, 2.2f})).Wait(2).Release();
    PlayInput();
    EXPECT_TRUE(Reached("Knot1"));
    EXPECT_EQ(*dones, 1);
    EXPECT_EQ(StepManager::index, 0) << "the brush's marks keep the step open";

    input.PressObject("Brush").MoveTo(TipAt({-2, 2})).Wait(2).MoveTo(TipAt({-2, 2.4f})).Wait(2).Release();
    PlayInput();
    EXPECT_EQ(StepManager::index, 1) << "every target of both tools reached";
}

TEST_F(ReachPlay, APieceOutOfItsStepOrAwayFromItsPlaceGoesHomeAndOnItFliesInAndHides) {
    input.PressObject("Piece").MoveTo({0, 4.5f}).Wait(2).Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(At("Piece"), {3, -4}), 1e-3f) << "out of its step it goes home";
    EXPECT_FALSE(Reached("Place0"));

    input.PressObject("Brush").MoveTo(TipAt({-2, 2})).Wait(2).MoveTo(TipAt({-2, 2.4f})).Wait(2).Release();
    input.PressObject("Comb").MoveTo(TipAt({2, 2})).Wait(2).MoveTo(TipAt({3, 2})).Wait(2).Release();
    PlayInput();
    ASSERT_EQ(StepManager::index, 1);

    input.PressObject("Piece").MoveTo({1.5f, 1}).Wait(2).Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(At("Piece"), {3, -4}), 1e-3f) << "away from its place it goes home";
    input.PressObject("Piece").MoveTo({0.2f, 4.25f}).Wait(2).Release();  // 0.32 from its place
    PlayInput();
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("Piece")) << "still flying";
    rt.StepSeconds(0.2f);
    EXPECT_LT(Near(At("Piece"), {0, 4.5f}), 1e-3f);
    EXPECT_FALSE(Shown("Piece"));
    EXPECT_TRUE(Shown("Place0"));
    EXPECT_TRUE(PlayUntilWon(2));
}

// The reach is a distance: on the diagonals just inside it a target is
// reached, just outside (though within the radius on each axis) it is not.
TEST_F(ReachPlay, ATargetOnADiagonalIsReachedJustInsideTheRadiusAndNotJustOutside) {
    const struct {
        Vector2 offset;  // from "Mark0", the brush's reach 0.3
        bool reached;
    } cases[] = {
        {{0.205f, -0.205f}, true},    // 0.290 away
        {{-0.205f, -0.205f}, true},
        {{0.22f, -0.22f}, false},     // 0.311 away, 0.22 on each axis
        {{-0.25f, -0.25f}, false},
        {{0, -0.29f}, true},
    };
    for (const auto& c : cases) {
        StartLevel(kReach);
        input.PressObject("Brush").MoveTo(TipAt(At("Mark0") + c.offset)).Wait(2);
        PlayInput();
        EXPECT_EQ(Reached("Mark0"), c.reached) << "the tip at (" << c.offset.x << ", " << c.offset.y << ")";
        EXPECT_FALSE(Reached("Mark1"));
        input.Release();
        PlayInput();
    }
}

TEST_F(ReachPlay, TheScraperClearsEverySpotStrictlyWithinReachOnOneEventAndTheyFade) {
    input.PressObject("Scraper").MoveTo(At("Scraper") + Vector2{0.05f, 0}).Wait(2);
    PlayInput();
    // 0.19 in reach, exactly 0.2 not; the reach is a circle, so a spot on a
    // diagonal 0.15 away on each axis (0.212 in all) stays.
    const bool expected[] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        const std::string n = "Spot" + std::to_string(i);
        EXPECT_EQ(!Of<ItemTarget_LvSp2>(n)->isAlive, expected[i]) << n;
        EXPECT_EQ(Shown(n), expected[i]) << n;
    }
    input.Release();
    PlayInput();
    auto* spr = Of<eng::SpriteRenderer>("Spot0");
    rt.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(spr->color().a, 1) << "the fade waits half a second";
    rt.StepSeconds(2.3f);
    EXPECT_NEAR(spr->color().a, 0, 1e-4f);
}

}  // namespace

// The standalone drag items played through by pointer and clock.
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScratchScenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragDropAnyTarget.h"
#include "game/toolkit/DragDropItem.h"
#include "game/toolkit/DragDropScratch.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "support/LevelFixture.h"

using namespace toolkit_test;
using eng::Vector2;

namespace {

// Plays single drag items in small scenes from press to release and checks what a landing, a miss
// or a refusal leaves behind. The tests that need a level start it, queue pointer steps on input,
// run them with PlayInput and step the clock so that slides can end before places are compared.
// The helpers find objects by name and read sorting order and touch, and the scene's Counter
// object tallies completions and failures. The last test needs no level and feeds two overlap
// functions directly.
class DragItemsPlay : public eng::test::LevelFixture {
protected:
    // A fixture is built anew for each test, so this runs repeatedly and the registration has to
    // bear repeats.
    DragItemsPlay() { RegisterScratchScenes(); }
    eng::GameObject* Get(const char* name) {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    int Order(const char* name) { return Get(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
    bool On(const char* name) { return Get(name)->GetComponent<TouchSpriteRenderer>()->enabled(); }
    Level958_Counter& Counter() { return *Get("Counter")->GetComponent<Level958_Counter>(); }
    // Rows across the card from below it to `toY`, holding the tool.
    std::vector<Vector2> Rows(float toY) {
        // Builds a zigzag: cross at y, climb 0.5, cross back. Rows(-1) makes eight crossings from
        // y -4.5 to -1 and ends at (-5, -0.5); Rows(4) makes eighteen and ends at (-5, 4.5).
        std::vector<Vector2> path{{-5, -4.5f}};
        bool right = true;
        for (float y = -4.5f; y <= toY + 1e-4f; y += 0.5f) {
            path.push_back({right ? 5.0f : -5.0f, y});
            path.push_back({right ? 5.0f : -5.0f, y + 0.5f});
            right = !right;
        }
        return path;
    }
};

TEST_F(DragItemsPlay, ScratchToolGoesHomeBelowItsThresholdAndFinishesOnceTheCardIsClean) {
    StartLevel(kScratchTool);
    auto* tool = Get("Sponge")->GetComponent<DragDropScratch>();
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    EXPECT_FALSE(card->IsAction) << "no scratching before the tool is held";
    // The sponge rests at (5, -6), so this stroke over the card presses nothing and must leave the
    // coverage at exactly 0.
    input.Drag({-3, 0}, {3, 0}, 8);  // the finger over the card, not on the tool
    PlayInput();
    EXPECT_EQ(card->RenderTexture->Coverage(), 0.0);

    DragAlong("Sponge", Rows(-1), 6);  // about half the card
    rt.StepSeconds(0.3f);
    EXPECT_GT(tool->progress, 0.2f);
    EXPECT_LT(tool->progress, 0.9f);
    EXPECT_TRUE(Get("Sponge")->activeSelf());
    EXPECT_TRUE(Get("Dirt")->activeSelf());
    EXPECT_EQ(eng::Vector2(Get("Sponge")->transform()->localPosition()), Vector2(5, -6)) << "back home";
    EXPECT_FALSE(card->IsAction);

    // Reaching 0.9 ends the job without further clock time: tool and dirt go, the sparkle shows
    // and one completion is counted.
    DragAlong("Sponge", Rows(4), 6);
    EXPECT_GE(tool->progress, 0.9f);
    EXPECT_FALSE(Get("Sponge")->activeSelf());
    EXPECT_FALSE(Get("Dirt")->activeSelf());
    EXPECT_TRUE(Get("Sparkle")->activeSelf());
    EXPECT_EQ(Counter().done, 1);
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(DragItemsPlay, ScratchToolBehindAnOpenRequirementScratchesNothingAndCostsAPenalty) {
    StartLevel(kScratchToolLocked);
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    // Left without a release, so the swapped image and the absence of a penalty are both seen
    // before the release brings one.
    input.PressObject("Sponge").MoveTo({0, 0}).MoveTo({1, 0});
    PlayInput();
    EXPECT_TRUE(Get("SpongeWet")->activeSelf()) << "the held image shows";
    EXPECT_FALSE(Get("SpongeDry")->activeSelf());
    auto* face = rt.Get<eng::Animator>("Emoji");
    EXPECT_FALSE(face->GetTrigger("Angry"));
    input.MoveTo({2, 0}).Release();
    PlayInput();
    EXPECT_TRUE(face->GetTrigger("Angry")) << "the release costs a penalty";
    EXPECT_EQ(card->RenderTexture->Coverage(), 0.0);
    EXPECT_TRUE(Get("SpongeDry")->activeSelf());
    EXPECT_EQ(Counter().done, 0);
}

TEST_F(DragItemsPlay, AnyTargetTakesTheEarlierFreeSlotThenTheNextAndMissesWhenBothAreFull) {
    StartLevel(kAnyTarget);
    auto* slotA = Get("SlotA")->GetComponent<TransformTargetDrop>();
    auto* slotB = Get("SlotB")->GetComponent<TransformTargetDrop>();

    // All three items are dropped on one point, within reach of SlotA at (0, 2) and SlotB at (0.5,
    // 2), so what differs between the drops is which slots are taken.
    input.DragObject("Item1", {0.2f, 2.1f}, 10);
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(slotA->HasItem());
    EXPECT_FALSE(slotB->HasItem());
    EXPECT_EQ(Order("Item1"), 5);
    EXPECT_EQ(Vector2(Get("Item1")->transform()->localPosition()), Vector2(0, 2));
    EXPECT_NEAR(Get("Item1")->transform()->eulerAngles().z, 0, 1e-3) << "an upright slot starts no turn";
    EXPECT_FALSE(On("Item1"));

    input.DragObject("Item2", {0.2f, 2.1f}, 10);
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(slotB->HasItem());
    EXPECT_EQ(Order("Item2"), 6);
    EXPECT_EQ(Vector2(Get("Item2")->transform()->localPosition()), Vector2(0.5f, 2));
    EXPECT_NEAR(Get("Item2")->transform()->eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(Counter().done, 2);

    // With both slots taken the drop counts as a failure: order and angle return to their first
    // values, while the place does not.
    input.DragObject("Item3", {0.2f, 2.1f}, 10);
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_EQ(Counter().fails, 1);
    EXPECT_EQ(Order("Item3"), 2) << "back to its first sorting order";
    EXPECT_NEAR(Get("Item3")->transform()->eulerAngles().z, 90, 1e-3) << "turned back";
    EXPECT_TRUE(On("Item3"));
    EXPECT_NEAR(Get("Item3")->transform()->position().x, 0.2f, 0.05f) << "stays where it was let go";
    EXPECT_THAT(OpenItems(), ::testing::HasSubstr("Item3"));
}

TEST_F(DragItemsPlay, DropItemNeedsItsRequirementOffAndItsTallTarget) {
    StartLevel(kDropItems);
    input.DragObject("Plug", {0, 3}, 10);  // 3 above the socket: inside 1 x 4
    PlayInput();
    rt.StepSeconds(0.2f);
    // The same drop lands at the end of this test, so here the switch alone stands in the way.
    EXPECT_TRUE(On("Plug")) << "the switch is still on: a plain miss";
    EXPECT_EQ(Order("Plug"), 0);

    Tap("Switch");
    input.DragObject("Plug", {3, 0}, 10);  // 3 to the right: outside
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(On("Plug"));

    input.DragObject("Plug", {0, 3}, 10);
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(On("Plug"));
    EXPECT_EQ(Order("Plug"), 7);
    EXPECT_TRUE(Get("Bulb")->activeSelf());
    EXPECT_TRUE(On("Lamp"));
    EXPECT_EQ(Vector2(Get("Plug")->transform()->localPosition()), Vector2(0, 0));
    EXPECT_THAT(OpenItems(), ::testing::Not(::testing::HasSubstr("Plug"))) << "never a task";
}

TEST_F(DragItemsPlay, DecorSnapsOntoItsPlaceFromHalfAColliderAway) {
    StartLevel(kDropItems);
    input.DragObject("Star", {2.2f, 3}, 10);  // 0.8 away: a miss
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(On("Star"));
    EXPECT_FALSE(Get("StarShadow")->activeSelf());
    // Being 0.5 off on x and 0.2 on y from the place at (3, 3) is a hit, while 0.8 off on x was
    // not.
    input.DragObject("Star", {3.5f, 3.2f}, 12);  // half the 1-unit collider away on x
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(On("Star"));
    EXPECT_TRUE(Get("StarShadow")->activeSelf());
    EXPECT_EQ(Vector2(Get("Star")->transform()->position()), Vector2(3, 3));
    EXPECT_EQ(Order("Star"), 4);
    EXPECT_THAT(OpenItems(), ::testing::Not(::testing::HasSubstr("Star")));
}

TEST(DragRectangle, InclusiveOnEveryEdge) {
    struct Case {
        Vector2 p, s, d, t;
        bool hit;
    } cases[] = {
        {{0, 3}, {1, 1}, {0, 0}, {1, 4}, true},    // 3 above a 1 x 4 target
        {{3, 0}, {1, 1}, {0, 0}, {1, 4}, false},   // 3 to the right
        {{1, 0}, {1, 1}, {0, 0}, {1, 1}, true},    // touching on the right edge
        {{-1, 0}, {1, 1}, {0, 0}, {1, 1}, true},   // touching on the left edge
        {{0, -1.01f}, {1, 1}, {0, 0}, {1, 1}, false},
    };
    // Both functions get the same rows and must agree. A distance of 3 hits a target 4 tall,
    // although the half heights, 0.5 and 2, add up to only 2.5. The rows fit a reach equal to the
    // target's full size on each axis, edge included: at size 1 a distance of 1 hits and 1.01
    // misses.
    for (const Case& c : cases) {
        EXPECT_EQ(DragDropAnyTarget::RectOverlaps(c.p, c.s, c.d, c.t), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(DragDropItem::RectOverlaps(c.p, c.s, c.d, c.t), c.hit) << c.p.x << "," << c.p.y;
    }
}

}  // namespace

// The toolkit's companions on their own: the slot set, the counting box
// given reports it does not expect, and the drop rectangle's comparisons.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/DropItemCount.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "support/ConsoleCapture.h"
#include "engine/render/SpriteRenderer.h"

namespace toolkit_test {
namespace {

// Calls the slot set, the counting box, the drop rectangle and the drop target directly, and
// compares what they return with what they leave in their public fields. Each test starts a level
// first, then either looks up one of its objects by name or puts a component on a fresh object and
// fills its fields by hand. Only the last test goes through the pointer, dragging an item and
// playing on to the win.
class Pieces : public ToolkitFixture {
protected:
    // No frame is stepped here, so fields set right after the call are in place before the
    // component's first frame. The small-target test further down depends on that.
    template <class T>
    T* Add(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(Pieces, SlotsMatchInclusivelyAndTheLaterMatchWins) {
    StartLevel(kEdgeScene);
    struct Case {
        const char* what;
        eng::Vector3 at;
        bool remove;
        bool found;
        eng::Vector3 result;
        float angle;
        size_t left;
    };
    // With a reach of 1, x = 1.5 lies 0.5 from the slots at 1 and 2, and the later one wins. The
    // point (0, 1, 5) is 1 away on x and on y, about 1.41 in a straight line and 5 off in z, yet
    // it matches: the axes are compared one by one and z is left out. At x = -0.01 the gap to the
    // first slot is 1.01, a miss.
    const Case cases[] = {
        {"between both: the later", {1.5f, 0, 0}, false, true, {2, 0, 0}, 20, 3},
        {"exactly 1 away on x and y", {0, 1, 5}, false, true, {1, 0, 0}, 10, 3},
        {"just past 1", {-0.01f, 0, 0}, false, false, {9, 9, 9}, 0, 3},
        {"removed when asked", {1.5f, 0, 0}, true, true, {2, 0, 0}, 20, 2},
        {"no match removes nothing", {20, 20, 0}, true, false, {9, 9, 9}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new slot set for each row, because a row that removes a slot would otherwise leave the
        // next one with two.
        auto* slots = Add<MultiPositionControl>("Slots");
        slots->localPositions = {{1, 0, 0}, {2, 0, 0}, {8, 8, 0}};
        slots->rotates = {10, 20, 30};
        slots->IsRemove = c.remove;
        // Both outputs start at values no slot holds. A miss leaves the position at (9, 9, 9) but
        // still writes the angle, which turns from -1 to 0.
        float angle = -1;
        eng::Vector3 result{9, 9, 9};
        EXPECT_EQ(slots->GetPositionByDistance(c.at, 1, angle, result), c.found);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(angle, c.angle);
        EXPECT_EQ(slots->localPositions.size(), c.left);
        EXPECT_EQ(slots->rotates.size(), c.left);
        // Taking out index 1 moves the third slot down into its place, so the order of the
        // remaining slots is kept.
        if (c.remove && c.found) EXPECT_EQ(slots->localPositions[1], (eng::Vector3{8, 8, 0})) << "the matched one left";
    }
}

TEST_F(Pieces, ASlotWithoutItsAngleGetsZeroInsteadOfReadingPastTheList) {
    StartLevel(kEdgeScene);
    auto* slots = Add<MultiPositionControl>("Slots");
    slots->localPositions = {{0, 0, 0}, {3, 0, 0}};
    // One angle for two positions: the match is index 1, which has no angle. The result is 0, and
    // the removal shortens only the positions, so both lists end with one entry.
    slots->rotates = {45};
    slots->IsRemove = true;
    float angle = -1;
    eng::Vector3 result;
    EXPECT_TRUE(slots->GetPositionByDistance({3, 0, 0}, 1, angle, result));
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(slots->localPositions.size(), 1u);
    EXPECT_EQ(slots->rotates.size(), 1u);
}

TEST_F(Pieces, TakingPositionsInOrderAndFromAnEmptyList) {
    StartLevel(kEdgeScene);
    auto* slots = Add<MultiPositionControl>("Slots");
    slots->localPositions = {{1, 2, 3}, {4, 5, 6}};
    slots->rotates = {1, 2};
    // Each call takes the front entry off the list. An empty list yields the zero vector, which a
    // caller can't tell from a slot at the origin.
    EXPECT_EQ(slots->GetPosition(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(slots->GetPosition(), (eng::Vector3{4, 5, 6}));
    EXPECT_EQ(slots->GetPosition(), (eng::Vector3{0, 0, 0}));
    EXPECT_TRUE(slots->GetLocalPositions().empty());
    EXPECT_EQ(slots->rotates.size(), 2u) << "angles are not taken";
}

TEST_F(Pieces, TheBoxIgnoresAReportFromAnItemItDoesNotHoldAndWorksWithoutAFace) {
    StartLevel(kCountScene);
    auto* box = Object("Box")->GetComponent<DropItemCount>();
    auto* stranger = Add<DragDropActiveDrop>("Stranger");
    // The box must hold the same number of items after a report from an unknown item and after a
    // null one.
    const size_t held = box->drags.size();
    box->OnActive(stranger);
    box->OnActive(nullptr);
    EXPECT_EQ(box->drags.size(), held);
    EXPECT_FALSE(EmojiControl::Instance->IsLove) << "no praise for nothing";

    // The face gone, the count still runs to full.
    eng::DestroyImmediate(EmojiControl::Instance->gameObject());
    // The destruction takes effect within the call, so the box is already without a face when the
    // reports below begin.
    ASSERT_FALSE(EmojiControl::Instance);
    // The pointers are copied first because each report takes its item out of drags, and looping
    // over drags itself would walk a list that is changing.
    std::vector<DragDropActiveDrop*> toys;
    for (const auto& d : box->drags) toys.push_back(d.get());
    for (DragDropActiveDrop* toy : toys) box->OnActive(toy);
    EXPECT_TRUE(box->drags.empty());
    EXPECT_EQ(Object("BoxFull")->transform()->localScale().x, 1);
    // The list is empty by now, so this item is no longer held and the report must change nothing.
    box->OnActive(toys.back());  // a repeated report
    EXPECT_TRUE(box->drags.empty());
}

TEST_F(Pieces, TheDropRectangleIsInclusiveOnEveryEdgeAndNeverHitsNaN) {
    StartLevel(kEdgeScene);
    auto* item = Object("EdgeRightHit")->GetComponent<DragDropNormal>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        eng::Vector2 p, s, d, t;
        bool hit;
    };
    // Two unit squares 1 apart share an edge and count as a hit; at 1.001 they miss. The NaN rows
    // hold because a comparison with NaN is false, so the test has to ask for overlap rather than
    // rule out a gap.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {1, 0}, {1, 1}, true},      {{0, 0}, {1, 1}, {1.001f, 0}, {1, 1}, false},
        {{2, 0}, {1, 1}, {1, 0}, {1, 1}, true},      {{2.001f, 0}, {1, 1}, {1, 0}, {1, 1}, false},
        {{0, 0}, {1, 1}, {0, 1}, {1, 1}, true},      {{0, 2}, {1, 1}, {0, 1}, {1, 1}, true},
        {{0, 2.001f}, {1, 1}, {0, 1}, {1, 1}, false}, {{nan, 0}, {1, 1}, {0, 0}, {1, 1}, false},
        {{0, 0}, {1, 1}, {0, 0}, {nan, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(item->RectOverlaps(c.p, c.s, c.d, c.t), c.hit) << c.p.x << "," << c.p.y;
    item->offsetDrop = {-0.5f, 0};  // the offset shrinks the far side
    // The far limit is 1 + 1 - 0.5 = 1.5, so a rectangle at 2, a hit without the offset, now
    // misses and one at 1.5 just touches.
    EXPECT_FALSE(item->RectOverlaps({2, 0}, {1, 1}, {1, 0}, {1, 1}));
    EXPECT_TRUE(item->RectOverlaps({1.5f, 0}, {1, 1}, {1, 0}, {1, 1}));
}

TEST_F(Pieces, TheFirstFrameRaisesASmallTargetToOneUnitAndKeepsTheOffset) {
    StartLevel(kEdgeScene);
    auto* item = Add<DragDropNormal>("Late");
    item->sizeDrop = {0.5f, 3};
    item->offsetDrop = {-0.25f, -4};
    // Size, offset and angle are set before the first frame, which is when the item reads them.
    // Each axis of the size is raised to at least 1 on its own, so (0.5, 3) becomes (1, 3), and
    // -90 degrees is stored as 270.
    item->transform()->SetLocalEulerAngles({0, 0, -90});
    rt.StepFrame();
    EXPECT_EQ(item->sizeDrop, (eng::Vector2{1, 3}));
    EXPECT_EQ(item->offsetDrop, (eng::Vector2{-0.25f, -4}));
    EXPECT_NEAR(item->rotateBegin, 270, 1e-3f) << "its start angle in [0, 360)";
}

TEST_F(Pieces, UpdateReferencesFillsTheValuesFromTheItemsOwnParts) {
    StartLevel(kEdgeScene);
    auto* item = Object("EdgeTopHit")->GetComponent<DragDropNormal>();
    // Both references are cleared so that finding them set afterwards proves the call looked them
    // up again.
    item->render = nullptr;
    item->touch = nullptr;
    Object("EdgeTopHit")->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(4);
    item->UpdateReferences();
    EXPECT_EQ(item->render.get(), Object("EdgeTopHit")->GetComponent<eng::SpriteRenderer>());
    EXPECT_EQ(item->touch.get(), Object("EdgeTopHit")->GetComponent<TouchSpriteRenderer>());
    EXPECT_EQ(item->LayerDrop, 4);
    EXPECT_EQ(item->localPositionDrop, Object("EdgeTopHitSlot")->transform()->localPosition());
    EXPECT_EQ(item->sizeDrop, (eng::Vector2{1, 1}));
    EXPECT_EQ(item->offsetDrop, (eng::Vector2{-0.5f, -0.5f}));
}

TEST_F(Pieces, ATargetOnceFilledStaysFilledAndReadsItsSpritesOrderNow) {
    StartLevel(kEdgeScene);
    eng::GameObject* slot = Object("EdgeRightHitSlot");
    auto* target = slot->AddComponent<TransformTargetDrop>();
    EXPECT_FALSE(target->HasItem());
    target->SetHasItem();
    // The second call shows that this sets a flag and does not toggle it.
    target->SetHasItem();
    EXPECT_TRUE(target->HasItem());
    // The order changes after the target was added, so 7 can only come from reading the sprite at
    // the time of the call.
    slot->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(7);
    EXPECT_EQ(target->LayerDrop(), 7);
}

TEST_F(Pieces, AChainWithStageListsOfDifferentLengthsSaysSoAndUsesTheStagesItHas) {
    // Opened before the level starts, so that a message written during loading is caught as well.
    eng::test::ConsoleCapture console;
    StartLevel(kUnevenChainScene);
    EXPECT_TRUE(eng::Log::Contains("[DragDropMultiDrop] OddBrush"));
    DragOnto("OddBrush", "OddStage1");
    EXPECT_TRUE(PlayUntilWon(3)) << "one stage, reached";
}

}  // namespace
}  // namespace toolkit_test

/*
 * Plays scripted presses through full engine frames and checks which object's handler is told of
 * them, and in what order. The script calls only queue a gesture. Run then steps as many frames as
 * are queued plus one, so objects must be built before it and checks come after it. Every object
 * from Item carries a log of its messages, and most checks compare that log or count entries in
 * it. The parameterized part repeats one overlap test over a table of positions and sorting keys
 * to fix the picking rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/content/Resources.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PickOrder.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Writes down the pointer messages its object receives, with the frame.
class PointerLog : public Component, public IPointerHandler {
public:
    // Kept in order of arrival, so comparing the whole vector also proves that nothing extra came
    // in between.
    std::vector<std::string> events;
    // Grows in step with the "drag" entries of events, one frame number for each.
    std::vector<int> dragFrames;
    // Called after the message is written down, so a hook that disables or destroys its object
    // still leaves that message counted. Both start empty, and calling an empty std::function
    // throws, hence the test before each call.
    std::function<void()> onDown, onDrag;
    void OnMouseDown() override {
        events.push_back("down");
        if (onDown) onDown();
    }
    void OnMouseDrag() override {
        events.push_back("drag");
        dragFrames.push_back(Time::frameCount());
        if (onDrag) onDrag();
    }
    void OnMouseUp() override { events.push_back("up"); }
    void OnMouseUpAsButton() override { events.push_back("button"); }
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};

class ColliderPointerTest : public test::RuntimeTest {
protected:
    // A box collider with a pointer log at (x, y, z).
    PointerLog* Item(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // With the default size the box reaches 0.5 to each side of the object's position. Many
        // tests below aim just inside or outside that edge.
        go->AddComponent<BoxCollider2D>(size);
        return go->AddComponent<PointerLog>();
    }
    // The pending count is read once, before any stepping. The additional frame gives a stray
    // message after the last scripted event a chance to show up in the log.
    void Run() { rt.StepFrames(input.PendingFrames() + 1); }
    test::InputScript input;
};

// The script lasts 7 frames (press, 5 moves, release) and yields 7 messages. There is no "button"
// because the release at (3, 3) is not over the pressed collider.
TEST_F(ColliderPointerTest, PressDragsEveryFrameAndReleasesOutsideTheCollider) {
    PointerLog* item = Item("Item", {0, 0, 0});
    input.Drag({0, 0}, {3, 3}, 5);  // ends well outside the 1 x 1 box
    Run();
    std::vector<std::string> expected = {"down", "drag", "drag", "drag", "drag", "drag", "up"};
    EXPECT_EQ(item->events, expected);
    // Fatal on purpose: with fewer than two entries the loop below would compare nothing and pass.
    ASSERT_EQ(item->dragFrames.size(), 5u);
    for (size_t i = 1; i < item->dragFrames.size(); ++i) EXPECT_EQ(item->dragFrames[i], item->dragFrames[i - 1] + 1);
    EXPECT_EQ(ColliderPointer::Pressed(), nullptr);
}

TEST_F(ColliderPointerTest, ALoadFinishingInAFrameCompletesBeforeThatFramesPointerMessages) {
    // Input is used first here, content second: the frame's order must not
    // follow which of the two the process happened to use first.
    PointerLog* item = Item("Item", {0, 0, 0});
    // Misses the item, so input has run for some frames without adding anything to the log.
    input.Tap({5, 5});
    Run();
    std::vector<std::pair<std::string, int>> order;
    item->onDown = [&] { order.emplace_back("down", Time::frameCount()); };
    Resources::Register<TextAsset>("input-order/probe", TextAsset{"probe", "x"});
    auto request = Resources::LoadAsync<TextAsset>("input-order/probe");
    request->OnCompleted([&] { order.emplace_back("loaded", Time::frameCount()); });
    // Stepping once before queuing the press brings the load's completion and the press into the
    // same later frame.
    rt.StepFrame();  // the asking frame's successor: the load is not due yet
    ASSERT_TRUE(order.empty());
    input.Press({0, 0});
    rt.StepFrame();
    const int frame = Time::frameCount();
    // Equal frame numbers show that both happened in one frame, and the position in the vector
    // shows that the load callback ran first.
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"loaded", frame}, {"down", frame}}));
}

// Drag messages come from the pointer being held, not from it moving: 4 frames at one point give 4
// drags.
TEST_F(ColliderPointerTest, HoldingStillStillDragsEveryFrame) {
    PointerLog* item = Item("Item", {0, 0, 0});
    input.Hold({0.2f, 0.2f}, 4);
    Run();
    EXPECT_EQ(item->Count("drag"), 4);
    EXPECT_EQ(item->Count("up"), 1);
    EXPECT_EQ(item->Count("button"), 1) << "released over the pressed collider";
}

// The receiver is settled at the press. A held pointer that later arrives over a collider is not
// adopted by it.
TEST_F(ColliderPointerTest, PressOnNothingDeliversNothing) {
    PointerLog* item = Item("Item", {0, 0, 0});
    input.Drag({3, 3}, {0, 0}, 3);  // ends on the item, but began elsewhere
    Run();
    EXPECT_TRUE(item->events.empty());
}

// Here only the collider's enabled state counts, not the handler's. The pointer ends at x = 1,
// past the edge at 0.5, so "button" is absent.
TEST_F(ColliderPointerTest, DisabledComponentIsStillToldOfItsColliderPress) {
    PointerLog* item = Item("Item", {0, 0, 0});
    item->SetEnabled(false);
    input.Drag({0, 0}, {1, 0}, 2);
    Run();
    EXPECT_EQ(item->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

TEST_F(ColliderPointerTest, DisabledColliderOrInactiveObjectGetsNothing) {
    PointerLog* off = Item("Off", {0, 0, 0});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    PointerLog* hidden = Item("Hidden", {2, 0, 0});
    hidden->gameObject()->SetActive(false);
    // The boxes cover x from -0.5 to 0.5 and from 1.5 to 2.5, so each tap could reach just one of
    // them.
    input.Tap({0, 0}).Tap({2, 0});
    Run();
    EXPECT_TRUE(off->events.empty());
    EXPECT_TRUE(hidden->events.empty());
}

TEST_F(ColliderPointerTest, ColliderDisabledMidGestureSilencesItUntilEnabledAgain) {
    PointerLog* item = Item("Item", {0, 0, 0});
    auto* box = item->GetComponent<BoxCollider2D>();
    int drags = 0;
    item->onDrag = [&] {
        // Disabled from inside the first drag, so the later held frames must add no further drag.
        if (++drags == 1) box->SetEnabled(false);
    };
    input.Press({0, 0}).Wait(3);
    // Steps exactly the queued press and three waits, leaving the finger down while the collider
    // is switched back on.
    rt.StepFrames(input.PendingFrames());
    EXPECT_EQ(item->Count("drag"), 1);
    box->SetEnabled(true);
    input.Release();
    rt.StepFrames(2);
    EXPECT_EQ(item->Count("up"), 1) << "the release still belongs to the gesture";
}

TEST_F(ColliderPointerTest, ObjectDestroyedMidDragEndsTheGestureSafely) {
    PointerLog* item = Item("Item", {0, 0, 0});
    PointerLog* other = Item("Other", {3, 3, 0});
    // Tells after the destruction whether the object is still there. The raw item pointer must not
    // be used from then on, which is also why drags is counted in a local variable.
    Ref<GameObject> go(item->gameObject());
    int drags = 0;
    item->onDrag = [&] {
        if (++drags == 2) Destroy(go.get());
    };
    input.Drag({0, 0}, {3, 3}, 6);  // the release lands on Other
    Run();
    EXPECT_FALSE(go) << "destroyed at the end of its frame";
    EXPECT_EQ(drags, 2);
    EXPECT_TRUE(other->events.empty()) << "the gesture does not move on to another collider";
    EXPECT_EQ(ColliderPointer::Pressed(), nullptr);
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

// A width of 0.2 reaches only to x = 0.1, so the tap at 0.4 misses. With width 1 the edge is at
// 0.5 and the same tap hits.
TEST_F(ColliderPointerTest, ColliderEnlargedAtRunTimeIsHitInItsNewSize) {
    PointerLog* item = Item("Item", {0, 0, 0}, {0.2f, 0.2f});
    input.Tap({0.4f, 0});
    Run();
    EXPECT_TRUE(item->events.empty());
    item->GetComponent<BoxCollider2D>()->SetSize({1, 1});
    input.Tap({0.4f, 0});
    Run();
    EXPECT_EQ(item->Count("down"), 1);
}

TEST_F(ColliderPointerTest, ColliderFollowsItsTransformAndScale) {
    PointerLog* item = Item("Item", {0, 0, 0});
    item->transform()->SetPosition({2, 1, 0});
    item->transform()->SetLocalScale({3, 1, 1});
    // Half the width times the scale is 0.5 * 3 = 1.5, which puts the right edge at 2 + 1.5 = 3.5.
    // Unscaled it would be at 2.5.
    input.Tap({3.3f, 1});  // inside only because of the scale
    Run();
    EXPECT_EQ(item->Count("down"), 1);
}

struct PickCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Vector3 a, b;          // positions (z matters)
    // The first number outranks the second: {1, 0} wins over {0, 9}.
    SortingKey sortA, sortB;
    const char* expected;  // which one takes the press
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickTable : public ColliderPointerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTable, OverlappingCollidersPickByZThenSortingThenCreation) {
    const PickCase& c = GetParam();
    PointerLog* a = Item("A", c.a);
    PointerLog* b = Item("B", c.b);
    // The source is shared by all picking and holds references to this test's locals, so it has to
    // be removed before the test returns.
    PickOrder::SetSortingSource([&](const GameObject& go) { return go.name == "A" ? c.sortA : c.sortB; });
    input.Tap({0, 0});
    Run();
    PickOrder::SetSortingSource(nullptr);
    PointerLog* winner = std::string(c.expected) == "A" ? a : b;
    PointerLog* loser = winner == a ? b : a;
    EXPECT_EQ(winner->Count("down"), 1);
    EXPECT_TRUE(loser->events.empty());
}

// Depth decides first: z 0.49 beats 0.5 although the other has order 9. A is created before B, so
// B winning a full tie shows that the later object is on top. In the last case the boxes span x
// from -0.1 to 0.9 and from -0.9 to 0.1, so both contain the tap at 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, PickTable,
    ::testing::Values(PickCase{"nearer_z_wins", {0, 0, -1}, {0, 0, 0}, {}, {0, 5}, "A"},
                      PickCase{"nearer_z_wins_over_sorting", {0, 0, 0.5f}, {0, 0, 0.49f}, {0, 9}, {}, "B"},
                      PickCase{"same_z_higher_order", {0, 0, 0}, {0, 0, 0}, {0, 3}, {0, 2}, "A"},
                      PickCase{"same_z_higher_layer", {0, 0, 0}, {0, 0, 0}, {0, 9}, {1, 0}, "B"},
                      PickCase{"all_equal_later_created", {0, 0, 0}, {0, 0, 0}, {}, {}, "B"},
                      PickCase{"offset_still_overlaps", {0.4f, 0, 0}, {-0.4f, 0, 2}, {}, {}, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderPointerTest, DisabledColliderOnTopLetsThePressThrough) {
    PointerLog* below = Item("Below", {0, 0, 1});
    PointerLog* top = Item("Top", {0, 0, 0});
    // Top has the smaller z and would win if its collider were enabled.
    top->GetComponent<BoxCollider2D>()->SetEnabled(false);
    input.Tap({0, 0});
    Run();
    EXPECT_EQ(below->Count("down"), 1);
    EXPECT_TRUE(top->events.empty());
}

TEST_F(ColliderPointerTest, IgnoreRaycastLayerIsNotPicked) {
    PointerLog* item = Item("Item", {0, 0, 0});
    item->gameObject()->layer = LayerMask::kIgnoreRaycastLayer;
    input.Tap({0, 0});
    Run();
    EXPECT_TRUE(item->events.empty());
}

TEST_F(ColliderPointerTest, MessagesReachTheColliderObjectNotItsBodyParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    // The parent listens too, so a message sent to the body's object would be noticed. The child
    // has no body of its own.
    PointerLog* parentLog = parent->AddComponent<PointerLog>();
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<CircleCollider2D>(0.5f);
    PointerLog* childLog = child->AddComponent<PointerLog>();
    input.Tap({0, 0});
    Run();
    EXPECT_EQ(childLog->Count("down"), 1);
    EXPECT_TRUE(parentLog->events.empty());
}

TEST_F(ColliderPointerTest, SecondFingerDoesNotStartAnotherGesture) {
    PointerLog* a = Item("A", {-2, 0, 0});
    PointerLog* b = Item("B", {2, 0, 0});
    // Finger 1 goes down and up entirely while finger 0 holds A. B stays silent, and lifting
    // finger 1 does not end A's gesture.
    input.Press({-2, 0}, 0).Press({2, 0}, 1).Release(1).Release(0);
    Run();
    EXPECT_EQ(a->Count("down"), 1);
    EXPECT_EQ(a->Count("up"), 1);
    EXPECT_TRUE(b->events.empty());
}

TEST_F(ColliderPointerTest, MouseDrivesTheSameRoute) {
    test::InputScript mouse(true);
    PointerLog* item = Item("Item", {0, 0, 0});
    mouse.Drag({0, 0}, {2, 0}, 2);
    // Stepped by hand because Run counts the frames of the fixture's touch script, not of this
    // one.
    rt.StepFrames(mouse.PendingFrames() + 1);
    EXPECT_EQ(item->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace

// Pointer events of scene objects through the 2D physics raycaster: the
// events a collider's object receives, in what order, and how UI above it
// blocks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InputScript.h"
#include "support/PointerEventLog.h"
#include "support/TestRuntime.h"
#include "engine/input/Input.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/input/PointerView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

using Recorder = test::PointerEventLog;

class WorldPointerEvents : public test::RuntimeTest {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        // The link between colliders and the event system. With it disabled, objects in the scene
        // receive nothing.
        raycaster = cam->AddComponent<Physics2DRaycaster>();
    }
    Recorder* Item(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>(size);
        // All recorders write into the one shared log, so the order between objects is kept too.
        // Of picks out the entries of a single object.
        return go->AddComponent<Recorder>(&log);
    }
    void Run() { rt.StepFrames(input.PendingFrames() + 1); }
    // Events of one object, in order, without the object's name; the drag
    // bookkeeping the route does at every press is left out.
    std::vector<std::string> Of(const std::string& name) const {
        auto events = Recorder::Of(log, name);
        // Works on the filtered copy, so the shared log keeps its "potential" entries.
        std::erase(events, "potential");
        return events;
    }
    using Events = std::vector<std::string>;
    Physics2DRaycaster* raycaster = nullptr;
    std::vector<std::string> log;
    test::InputScript input;
};

TEST_F(WorldPointerEvents, TapGivesDownUpClickAndExitWithThePointerId) {
    Recorder* item = Item("Item", {0, 0, 0});
    input.Tap({0, 0}, 3);
    Run();
    EXPECT_EQ(Of("Item"), (Events{"enter", "down", "up", "click", "exit"}));
    // A single id for all five events, and it is the finger number given to Tap.
    EXPECT_EQ(item->pointerIds, (std::vector<int>{3}));
}

TEST_F(WorldPointerEvents, DragGoesToThePressedObjectAndDropsOnTheOneUnderThePointer) {
    Recorder* chip = Item("Chip", {-1, 0, 0});
    Item("Slot", {2, 0, 1});
    input.Drag({-1, 0}, {2, 0}, 6);
    Run();
    Events chipEvents = Of("Chip");
    // Fatal, because the lines below index into the list without a further check.
    ASSERT_GE(chipEvents.size(), 6u);
    EXPECT_EQ(chipEvents[0], "enter");
    EXPECT_EQ(chipEvents[1], "down");
    EXPECT_EQ(chipEvents[2], "begin");
    // One for each of the 6 moves. "begin" comes in addition to the first of them and does not
    // replace it.
    EXPECT_EQ(std::count(chipEvents.begin(), chipEvents.end(), "drag"), 6);
    EXPECT_EQ(std::count(chipEvents.begin(), chipEvents.end(), "click"), 0) << "a drag is no tap";
    EXPECT_EQ(chipEvents.back(), "end");
    Events slot = Of("Slot");
    // Searched for anywhere in the list, as the slot may also receive other events while the
    // pointer is over it.
    EXPECT_NE(std::find(slot.begin(), slot.end(), "drop"), slot.end());
    EXPECT_EQ(GameObject::Find("Slot")->GetComponent<Recorder>()->droppedName, "Chip");
    // Every drag carries its screen movement: 3 world units over 6 frames.
    float perFrame = 3.0f * PointerView::kDefaultScreenHeight / (2 * PointerView::kDefaultOrthographicSize) / 6;
    ASSERT_FALSE(chip->dragDeltas.empty());
    // The screen height spans twice the orthographic size in world units, which gives the pixels
    // per unit. Each frame covers 3 / 6 = 0.5 units, so the expected delta is half of that.
    EXPECT_NEAR(chip->dragDeltas.back().x, perFrame, 1e-2f);
}

TEST_F(WorldPointerEvents, LeavingTheObjectWhileHeldGivesExit) {
    Item("Item", {0, 0, 0});
    // The first move to x = 0.3 stays within the edge at 0.5 and must give no exit. The second
    // leaves the box, and neither the wait nor the release outside may add another exit or a
    // click.
    input.Press({0, 0}).MoveTo({0.3f, 0}).MoveTo({3, 3}).Wait(1).Release();
    Run();
    Events e = Of("Item");
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[0], "enter");
    EXPECT_EQ(e[1], "down");
    EXPECT_EQ(std::count(e.begin(), e.end(), "exit"), 1);
    EXPECT_EQ(std::count(e.begin(), e.end(), "click"), 0);
}

TEST_F(WorldPointerEvents, NearestColliderTakesThePressAndMasksFilter) {
    Item("Back", {0, 0, 1});
    Item("Front", {0, 0, -1});
    input.Tap({0, 0});
    Run();
    EXPECT_TRUE(Of("Back").empty());
    EXPECT_FALSE(Of("Front").empty());
    log.clear();
    GameObject::Find("Front")->layer = 8;
    // All bits set except bit 8, the layer Front was just moved to. Front is still nearer, but it
    // is filtered out before the choice and no longer covers Back.
    raycaster->SetEventMask(~(1 << 8));
    input.Tap({0, 0});
    Run();
    EXPECT_TRUE(Of("Front").empty());
    EXPECT_FALSE(Of("Back").empty());
}

TEST_F(WorldPointerEvents, DisabledRaycasterOrHandlerOrColliderGetsNothing) {
    Recorder* item = Item("Item", {0, 0, 0});
    // Each entry turns one switch off or on again. Unlike the collider messages of
    // ColliderPointer, these events also stop when only the handler component is disabled.
    struct Case {
        const char* name;
        std::function<void(bool)> off;
    } cases[] = {
        {"raycaster", [&](bool off) { raycaster->SetEnabled(!off); }},
        {"handler", [&](bool off) { item->SetEnabled(!off); }},
        {"collider", [&](bool off) { item->GetComponent<BoxCollider2D>()->SetEnabled(!off); }},
    };
    for (const auto& c : cases) {
        log.clear();
        c.off(true);
        input.Tap({0, 0});
        Run();
        EXPECT_TRUE(Of("Item").empty()) << c.name;
        // Restored before the next round, so each case tests its own switch alone.
        c.off(false);
    }
    // With everything back on the same tap gets through, which shows that the silence came from
    // the switches and not from a missed aim.
    input.Tap({0, 0});
    Run();
    EXPECT_FALSE(Of("Item").empty());
}

TEST_F(WorldPointerEvents, UiAboveBlocksTheObjectBelow) {
    Item("Item", {0, 0, 0});
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    Canvas* canvas = canvasGo->AddComponent<Canvas>();
    canvas->Refresh();
    RectTransform* panel = RectTransform::Create("Panel", canvasGo->GetComponent<RectTransform>());
    panel->SetSizeDelta({200, 200});  // centred on the screen, over the item
    panel->gameObject()->AddComponent<Image>();
    input.Tap({0, 0});
    Run();
    EXPECT_TRUE(Of("Item").empty());
    // Once the panel is inactive the same tap gives the full sequence, so being blocked earlier
    // leaves nothing behind in the pointer's state.
    panel->gameObject()->SetActive(false);
    input.Tap({0, 0});
    Run();
    EXPECT_EQ(Of("Item"), (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(WorldPointerEvents, TwoFingersAreTwoPointers) {
    Recorder* a = Item("A", {-1, 0, 0});
    Recorder* b = Item("B", {1, 0, 0});
    // Finger 1 goes down while finger 0 is still held, and both presses arrive, each with its own
    // id. ColliderPointer, in contrast, follows one gesture at a time.
    input.Press({-1, 0}, 0).Press({1, 0}, 1).Release(0).Release(1);
    Run();
    EXPECT_EQ(a->pointerIds, (std::vector<int>{0}));
    EXPECT_EQ(b->pointerIds, (std::vector<int>{1}));
    EXPECT_EQ(Of("A").back(), "exit");
    EXPECT_EQ(Of("B").back(), "exit");
}

TEST_F(WorldPointerEvents, ObjectDestroyedMidDragGetsNothingMore) {
    Item("Chip", {0, 0, 0});
    input.Drag({0, 0}, {2, 0}, 4);
    // Plays the press and 2 of the 4 moves, so the object disappears with a drag under way. The
    // remaining moves and the release then run against a pressed object that no longer exists, and
    // must log no error.
    rt.StepFrames(3);
    Destroy(GameObject::Find("Chip"));
    Run();
    EXPECT_EQ(rt.ErrorCount(), 0u);
    EXPECT_EQ(GameObject::Find("Chip"), nullptr);
}

}  // namespace

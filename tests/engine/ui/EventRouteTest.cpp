// The UI event route: which element receives a pointer, in what order the
// events arrive, how canvas groups, masks and canvas order take part, and
// how it lives beside the collider route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/UiClicks.h"
#include "support/InputScript.h"
#include "support/PointerEventLog.h"
#include "support/TestRuntime.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

using Recorder = test::PointerEventLog;

// Scripted presses, moves and releases are played frame by frame through the running engine, and
// the tests compare what comes out with exact event sequences or click counts. SetUp builds one
// canvas; a test hangs recorders or buttons on it, queues input on a script and steps the runtime
// until the script is used up. Recorders on different elements append to one shared log, so its
// order is the order of delivery across elements. Counts and log entries carry over from tap to
// tap within a test unless it clears them, so later expectations are running totals.
class EventRouteTest : public test::RuntimeTest {
protected:
    void SetUp() override { canvas = kit::MakeCanvas(); }
    RectTransform* root() { return canvas->rectTransform(); }
    // A recording image: its centre is at (270 + pos.x, 480 + pos.y) on screen.
    Recorder* Element(RectTransform* parent, const std::string& name, Vector2 pos, Vector2 size) {
        // The image gives the object something a ray can hit; the recorder alone would not be
        // found. The recorder holds a pointer to the fixture's log and does not own it.
        Image* img = kit::MakeImage(parent, name, {.pos = pos, .size = size});
        return img->gameObject()->AddComponent<Recorder>(&log);
    }
    void Tap(Vector2 screen) {
        input.PressScreen(screen).Release();
        Run();
    }
    // Steps the frames still queued in `input`, plus one. It knows nothing of a second script, so
    // the mouse tests step the runtime by their own script's count instead.
    void Run() { rt.StepFrames(input.PendingFrames() + 1); }

    Canvas* canvas = nullptr;
    std::vector<std::string> log;
    test::InputScript input;
};

// Middle of the 540 x 960 screen, where an element at pos {0, 0} under the root is centred.
const Vector2 kRouteCenter{270, 480};

TEST_F(EventRouteTest, TapDeliversPressReleaseAndClickInOrder) {
    Recorder* a = Element(root(), "A", {0, 0}, {100, 100});
    Tap(kRouteCenter);
    // A touch does not hover, so enter arrives with the press and exit follows once the finger has
    // lifted. The potential-drag event belongs to the press itself and shows up even when no drag
    // follows.
    std::vector<std::string> expected = {"A:enter", "A:down", "A:potential", "A:up", "A:click", "A:exit"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(a->pointerIds.size(), 1u);
    EXPECT_EQ(a->pointerIds[0], 0) << "a touch's pointer id is its finger id";
}

TEST_F(EventRouteTest, DragGoesToThePressedElementAndDropsOnTheOneUnderThePointer) {
    // A covers screen x 50..150, B covers 250..350, both at y 50..150.
    Recorder* a = Element(root(), "A", {100 - 270, 100 - 480}, {100, 100});
    Recorder* b = Element(root(), "B", {300 - 270, 100 - 480}, {100, 100});
    input.PressScreen({100, 100});
    // The steps land on both facing edges: x 150 is A's right edge and still counts as A, x 250 is
    // B's left edge and already counts as B. So A is left on the move to 200 and B is entered on
    // the move to 250.
    for (float x : {150.f, 200.f, 250.f, 300.f}) input.MoveToScreen({x, 100});
    input.Release();
    Run();
    // Leaving A does not end its drag: A keeps the drag events while B gets only enter, drop and
    // exit. When one move changes the hovered element and drags as well, the exit or enter comes
    // before the drag. The release gives up, drop, end, and no click.
    std::vector<std::string> expected = {
        "A:enter", "A:down",  "A:potential", "A:begin", "A:drag", "A:exit", "A:drag", "B:enter",
        "A:drag",  "A:drag",  "A:up",        "B:drop",  "A:end",  "B:exit",
    };
    EXPECT_EQ(log, expected);
    // Four moves, four drags: the first move sends begin and a drag with its full 50 px, so no
    // distance is lost to the threshold.
    ASSERT_EQ(a->dragDeltas.size(), 4u);
    for (Vector2 d : a->dragDeltas) EXPECT_EQ(d, Vector2(50, 0));
    EXPECT_EQ(b->droppedName, "A");
}

TEST_F(EventRouteTest, SmallMovesStayATapAndAnyDragCancelsTheClick) {
    Element(root(), "A", {0, 0}, {200, 200});
    input.PressScreen(kRouteCenter).MoveToScreen(kRouteCenter + Vector2(6, 0)).Release();
    Run();
    EXPECT_NE(std::find(log.begin(), log.end(), "A:click"), log.end()) << "6 px is under the drag threshold";
    EXPECT_EQ(std::find(log.begin(), log.end(), "A:begin"), log.end());

    // Without this the click logged by the first tap would still be found by the last check.
    log.clear();
    // Out and back again: a drag happened, so releasing over it is no tap.
    input.PressScreen(kRouteCenter).MoveToScreen(kRouteCenter + Vector2(60, 0)).MoveToScreen(kRouteCenter).Release();
    Run();
    EXPECT_NE(std::find(log.begin(), log.end(), "A:begin"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "A:click"), log.end());
}

TEST_F(EventRouteTest, ReleaseOverAnotherElementIsNoClick) {
    int clicksA = 0, clicksB = 0;
    test::CountClicks(kit::MakeButton(root(), "A", {.pos = {-100, 0}, .size = {100, 100}}), clicksA);
    test::CountClicks(kit::MakeButton(root(), "B", {.pos = {100, 0}, .size = {100, 100}}), clicksB);
    // A plain tap on A first, to show that the button does click; it accounts for the single click
    // expected below.
    input.PressScreen(kRouteCenter + Vector2(-100, 0)).Wait(1).Release();
    input.PressScreen(kRouteCenter + Vector2(-100, 0));
    // Jump straight onto B and lift there.
    input.MoveToScreen(kRouteCenter + Vector2(100, 0)).Release();
    Run();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(EventRouteTest, PressBubblesToTheNearestParentThatListens) {
    int clicks = 0;
    Button* button = test::CountClicks(kit::MakeButton(root(), "Button", {.size = {200, 80}}), clicks);
    // The label covers the button and is what the pointer hits.
    RectTransform* label = kit::Panel(kit::RectOf(button), "Label", {.size = {200, 80}});
    // The text is the label's graphic. Without it the ray would hit the button's own image and
    // nothing would have to bubble.
    label->gameObject()->AddComponent<Text>()->SetText("Play");
    // Pins that the label is the object hit, so the click counted below can only have come up
    // through the parent.
    EXPECT_EQ(EventSystem::Raycast(kRouteCenter).gameObject.get(), label->gameObject());
    Tap(kRouteCenter);
    EXPECT_EQ(clicks, 1);
}

// Button clicks with canvas groups and a panel above the button.
struct GroupCase {
    const char* name;
    bool panelAbove;           // a full-screen image over the button
    bool panelBlocksRaycasts;  // the panel's canvas group
    bool buttonInteractable;   // the button's canvas group
    bool buttonBlocksRaycasts;
    // Expected clicks from one tap in the centre. Zero for both buttons means something took the
    // hit without producing a click.
    int buttonClicks;
    int underClicks;  // a button below the first one, covering the same spot
};

TEST_F(EventRouteTest, CanvasGroupsDecideWhoGetsTheClick) {
    const GroupCase cases[] = {
        {"plain button", false, true, true, true, 1, 0},
        {"panel above blocks the button", true, true, true, true, 0, 0},
        {"panel that lets rays through", true, false, true, true, 1, 0},
        {"group not interactable: no click, still blocks", false, true, false, true, 0, 0},
        {"group not blocking: the button below gets it", false, true, true, false, 0, 1},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0, under = 0;
        RectTransform* page = kit::Panel(root(), c.name, {.size = {540, 960}});
        // Creation order is stacking order here: Under, then Button, then the optional Panel on
        // top of both.
        test::CountClicks(kit::MakeButton(page, "Under", {.size = {200, 200}}), under);
        Button* button = test::CountClicks(kit::MakeButton(page, "Button", {.size = {200, 200}}), clicks);
        // The group is added in every case; with both flags true it changes nothing, as the plain
        // row shows.
        auto* group = button->gameObject()->AddComponent<CanvasGroup>();
        group->interactable = c.buttonInteractable;
        group->blocksRaycasts = c.buttonBlocksRaycasts;
        if (c.panelAbove) {
            Image* panel = kit::MakeImage(page, "Panel", {.size = {540, 960}});
            panel->color = Color::clear();  // invisible, still a target
            // The panel's image stays a raycast target in either case; the group's flag alone
            // decides whether the ray stops at it.
            panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = c.panelBlocksRaycasts;
        }
        Tap(kRouteCenter);
        EXPECT_EQ(clicks, c.buttonClicks);
        EXPECT_EQ(under, c.underClicks);
        // The click listeners write to counters that live only for this pass of the loop, and the
        // next page covers the same spot, so the page has to go before the pass ends.
        DestroyImmediate(page->gameObject());
    }
}

TEST_F(EventRouteTest, GroupThatIgnoresItsParentsTakesInputUnderABlockedParent) {
    int clicks = 0;
    RectTransform* page = kit::Panel(root(), "Page", {.size = {540, 960}});
    // The flag reaches down the hierarchy: the button has no group of its own yet and still does
    // not click.
    page->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Button* button = test::CountClicks(kit::MakeButton(page, "Button", {.size = {200, 200}}), clicks);
    Tap(kRouteCenter);
    EXPECT_EQ(clicks, 0);
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    // The page's group stays non-interactable. Cutting the link to it is enough, because the
    // button's own group keeps its default flags.
    own->ignoreParentGroups = true;
    Tap(kRouteCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouteTest, UiClickStaysOffTheUiBelowWhileTheColliderRouteStillFires) {
    // A world object right under the screen centre, with a collider.
    class WorldTap : public Component, public IPointerHandler {
    public:
        int down = 0, asButton = 0;
        void OnMouseDown() override { ++down; }
        void OnMouseUpAsButton() override { ++asButton; }
    };
    GameObject* world = GameObject::Create("World");
    // A 1 x 1 box around the world origin, which the assertion below ties to the tapped pixel.
    world->AddComponent<BoxCollider2D>(Vector2{1, 1});
    auto* tapWorld = world->AddComponent<WorldTap>();
    // Guards the set-up: if the origin did not project onto the tap point, the collider counts
    // would fail for a reason unrelated to the UI.
    ASSERT_EQ(test::InputScript::ToScreen({0, 0}), kRouteCenter);

    int top = 0, below = 0;
    // Below is made first and is larger, so Top lies over its middle and both are under the tap.
    test::CountClicks(kit::MakeButton(root(), "Below", {.size = {300, 300}}), below);
    test::CountClicks(kit::MakeButton(root(), "Top", {.size = {100, 100}}), top);
    Tap(kRouteCenter);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 0) << "the UI above blocks the UI below";
    EXPECT_EQ(tapWorld->down, 1) << "the UI does not block the collider route";
    EXPECT_EQ(tapWorld->asButton, 1);
}

TEST_F(EventRouteTest, HigherCanvasAndLaterSiblingAreOnTop) {
    int lowClicks = 0, highClicks = 0;
    // Sorting order 10 puts this canvas over the fixture's one, which keeps its default order.
    Canvas* high = kit::MakeCanvas("High", {.sortingOrder = 10});
    test::CountClicks(kit::MakeButton(high->rectTransform(), "High", {.size = {100, 100}}), highClicks);
    // Created later and in the lower canvas: still below.
    test::CountClicks(kit::MakeButton(root(), "Low", {.size = {100, 100}}), lowClicks);
    Tap(kRouteCenter);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // The order is read live: with -1 the same two buttons swap places for the next tap, without
    // rebuilding anything.
    high->sortingOrder = -1;
    Tap(kRouteCenter);
    EXPECT_EQ(lowClicks, 1);

    // A canvas whose raycaster is off is drawn but not hit.
    high->sortingOrder = 10;
    // One tap with the raycaster enabled comes first, so that the later miss can be put down to
    // switching it off.
    auto* raycaster = high->gameObject()->AddComponent<GraphicRaycaster>();
    Tap(kRouteCenter);
    EXPECT_EQ(highClicks, 2);
    raycaster->SetEnabled(false);
    Tap(kRouteCenter);
    // The total stays at 2 while Low goes from 1 to 2: the ray passes the switched-off canvas and
    // goes on to the one below.
    EXPECT_EQ(highClicks, 2);
    EXPECT_EQ(lowClicks, 2);
    DestroyImmediate(high->gameObject());

    // Within a canvas the later sibling wins; moving it first puts it below.
    int first = 0, second = 0;
    test::CountClicks(kit::MakeButton(root(), "First", {.size = {100, 100}}), first);
    Button* b2 = test::CountClicks(kit::MakeButton(root(), "Second", {.size = {100, 100}}), second);
    Tap(kRouteCenter);
    EXPECT_EQ(second, 1);
    // The sibling order becomes Second, Low, First. Low is still there from above, but it lies
    // under First and takes nothing.
    b2->transform()->SetAsFirstSibling();
    Tap(kRouteCenter);
    EXPECT_EQ(first, 1);
}

TEST_F(EventRouteTest, MaskStopsHitsOutsideItAndNonTargetsLetThePointerThrough) {
    int inside = 0, behind = 0;
    // Heights relative to the screen centre: Behind covers 100 to 200, the viewport -100 to 100,
    // and Inside -50 to 250. The tap at 50 is within Inside and the mask; the tap at 150 is within
    // Inside but past the mask, so it falls to Behind.
    test::CountClicks(kit::MakeButton(root(), "Behind", {.pos = {0, 150}, .size = {300, 100}}), behind);
    RectTransform* viewport = kit::Panel(root(), "Viewport", {.size = {200, 200}});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // A tall button sticking out of the viewport at the top.
    test::CountClicks(kit::MakeButton(viewport, "Inside", {.pos = {0, 100}, .size = {100, 300}}), inside);
    Tap(kRouteCenter + Vector2(0, 50));
    EXPECT_EQ(inside, 1);
    Tap(kRouteCenter + Vector2(0, 150));  // on the button's part outside the mask
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(behind, 1);

    // Made last and as large as the screen, so it would take the tap if it were a target.
    Image* cover = kit::MakeImage(root(), "Cover", {.size = {540, 960}});
    cover->raycastTarget = false;
    Tap(kRouteCenter + Vector2(0, 50));
    EXPECT_EQ(inside, 2) << "a graphic that is no raycast target does not block";
}

TEST_F(EventRouteTest, InactiveAndDisabledElementsAreNotHit) {
    int clicks = 0, under = 0;
    test::CountClicks(kit::MakeButton(root(), "Under", {.size = {100, 100}}), under);
    Button* b = test::CountClicks(kit::MakeButton(root(), "Button", {.size = {100, 100}}), clicks);
    b->gameObject()->SetActive(false);
    Tap(kRouteCenter);
    b->gameObject()->SetActive(true);
    // The object is active again but its image is off. The image is what the ray hits, so this tap
    // also goes to Under, making two.
    b->GetComponent<Image>()->SetEnabled(false);
    Tap(kRouteCenter);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 2);
    b->GetComponent<Image>()->SetEnabled(true);
    // The opposite split: the image is hit again and keeps the tap from Under, while the button
    // component does not answer.
    b->SetEnabled(false);
    Tap(kRouteCenter);
    EXPECT_EQ(clicks, 0) << "a disabled button's image still blocks, the button does nothing";
    EXPECT_EQ(under, 2);
}

TEST_F(EventRouteTest, ReceiverGoneOrHiddenMidPressGetsNothingMore) {
    Recorder* a = Element(root(), "A", {0, 0}, {100, 100});
    input.PressScreen(kRouteCenter);
    // Plays the press alone. The finger stays down over the following steps, so the object
    // disappears in the middle of the press.
    Run();
    // `a` dangles from here on; the test reads only the log.
    DestroyImmediate(a->gameObject());
    input.MoveToScreen(kRouteCenter + Vector2(50, 0)).MoveToScreen(kRouteCenter + Vector2(100, 0)).Release();
    Run();
    std::vector<std::string> expected = {"A:enter", "A:down", "A:potential"};
    EXPECT_EQ(log, expected);

    log.clear();
    Recorder* b = Element(root(), "B", {0, 0}, {100, 100});
    input.PressScreen(kRouteCenter);
    Run();
    // Hidden this time, not destroyed: the component still exists and could be called, yet it must
    // get no exit, drag or up.
    b->gameObject()->SetActive(false);
    input.MoveToScreen(kRouteCenter + Vector2(50, 0)).Release();
    Run();
    expected = {"B:enter", "B:down", "B:potential"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventRouteTest, TwoFingersAreTwoPointers) {
    Recorder* left = Element(root(), "L", {-150, 0}, {100, 100});
    Recorder* right = Element(root(), "R", {150, 0}, {100, 100});
    input.PressScreen(kRouteCenter + Vector2(-150, 0), 0);
    input.PressScreen(kRouteCenter + Vector2(150, 0), 1);
    // Both fingers are down before either lifts, so the two presses overlap in time.
    input.Release(0).Release(1);
    Run();
    ASSERT_EQ(left->pointerIds.size(), 1u);
    ASSERT_EQ(right->pointerIds.size(), 1u);
    EXPECT_EQ(left->pointerIds[0], 0);
    EXPECT_EQ(right->pointerIds[0], 1);
    // Counted per element, not compared as one list, so the test does not fix how the events of
    // two fingers interleave.
    EXPECT_EQ(std::count(log.begin(), log.end(), "L:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R:click"), 1);
}

// Answers the pointer's enter by asking the route again from inside the
// delivery: a raycast, and a focus change that delivers Select to another
// object. The outer delivery must still reach every receiver after it.
class NestedAsker : public Component, public IPointerEnterHandler {
public:
    NestedAsker(std::vector<std::string>* log, GameObject* focus) : log_(log), focus_(focus) {}
    void OnPointerEnter(PointerEventData& e) override {
        // The raycast runs while the outer enter event is still being delivered. The front entry
        // of the result is the topmost hit.
        auto hits = EventSystem::RaycastAll(e.position);
        log_->push_back(name() + ":asked " + std::to_string(hits.size()) + " " +
                        (hits.empty() ? "" : hits.front().gameObject->name));
        // Select is delivered inside this call, before it returns, so its log entries land in the
        // middle of the outer enter delivery.
        EventSystem::SetSelectedGameObject(focus_);
    }

private:
    std::vector<std::string>* log_;
    GameObject* focus_;
};

class SelectLog : public Component, public ISelectHandler {
public:
    explicit SelectLog(std::vector<std::string>* log) : log_(log) {}
    void OnSelect() override { log_->push_back(name() + ":select"); }

private:
    std::vector<std::string>* log_;
};

TEST_F(EventRouteTest, AHandlerThatAsksTheRouteAgainDoesNotCutTheDeliveryShort) {
    test::InputScript mouse(true);
    // Inner is a child of Outer, so one pointer arrival enters both, the child first.
    RectTransform* outer = RectTransform::Of(*Element(root(), "Outer", {0, 0}, {200, 200})->gameObject());
    Recorder* inner = Element(outer, "Inner", {0, 0}, {100, 100});
    GameObject* focus = kit::MakeImage(root(), "Focus", {.pos = {200, 0}, .size = {10, 10}})->gameObject();
    // More receivers than the outer delivery has, so a nested delivery
    // that shared its list would have to grow it under the outer loop.
    constexpr int kSelectReceivers = 6;
    // Six receivers against the four of the outer delivery: two recorders and the asker on Inner,
    // and one recorder on Outer.
    for (int i = 0; i < kSelectReceivers; ++i) focus->AddComponent<SelectLog>(&log);
    // Between the inner object's two recorders, so the second one is reached
    // only if the nested delivery left the outer receiver list alone.
    inner->gameObject()->AddComponent<NestedAsker>(&log, focus);
    inner->gameObject()->AddComponent<Recorder>(&log);
    // The mouse starts away from the elements, so that reaching the centre is a fresh enter. Focus
    // sits 200 px to the side and is not among the two hits.
    mouse.MoveToScreen(kRouteCenter + Vector2(300, 0)).MoveToScreen(kRouteCenter);
    rt.StepFrames(mouse.PendingFrames() + 1);
    // Both Inner recorders log the same text; the second Inner:enter and the Outer:enter after the
    // selects are the proof that the outer loop went on.
    std::vector<std::string> expected = {"Inner:enter", "Inner:asked 2 Inner"};
    expected.insert(expected.end(), kSelectReceivers, "Focus:select");
    expected.insert(expected.end(), {"Inner:enter", "Outer:enter"});
    EXPECT_EQ(log, expected);
}

TEST_F(EventRouteTest, MouseHoversAndClicks) {
    test::InputScript mouse(true);
    Element(root(), "A", {0, 0}, {100, 100});
    // Enter here comes from hovering, before the button goes down, and exit comes from the move
    // away, not from the release. The log still reads like a touch tap.
    mouse.MoveToScreen(kRouteCenter + Vector2(200, 0)).MoveToScreen(kRouteCenter).Wait(1).PressScreen(kRouteCenter).Release();
    mouse.MoveToScreen(kRouteCenter + Vector2(200, 0));
    rt.StepFrames(mouse.PendingFrames() + 1);
    std::vector<std::string> expected = {"A:enter", "A:down", "A:potential", "A:up", "A:click", "A:exit"};
    EXPECT_EQ(log, expected);
    // The left mouse button has pointer id -1. Its data outlives the click, and after the last
    // move over empty space its current hit is invalid.
    const PointerEventData* data = EventSystem::PointerData(-1);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->pointerCurrentRaycast.isValid());
}

}  // namespace

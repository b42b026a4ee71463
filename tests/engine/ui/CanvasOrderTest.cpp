// The order of canvases, bottom to top: it must follow every change of what
// decides it (sorting order, sibling order, parent, scene, a canvas replaced
// by a new one) even though it is only sorted again when one of them changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Each test names its canvases with single letters, joins the names from bottom to top into one
// string, and compares that string after a change. The first test is one long chain in which every
// step starts from the state the step before left, so its steps cannot be reordered or run alone.
// The second counts sorts, to show that the order is reused until something it depends on changes.
class CanvasOrderTest : public test::RuntimeTest {
protected:
    std::string Order() {
        std::string names;
        for (Canvas* c : Canvas::SortedBottomToTop()) names += (names.empty() ? "" : " ") + c->gameObject()->name;
        return names;
    }
};

TEST_F(CanvasOrderTest, FollowsEveryChangeOfWhatDecidesIt) {
    Canvas* a = eng::kit::MakeCanvas("A");
    Canvas* b = eng::kit::MakeCanvas("B");
    // The steps capture these pointers by reference: holder and d stay null until a step sets
    // them, and after the replacement step a points to canvas C.
    GameObject* holder = nullptr;
    Canvas* d = nullptr;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* order;
    };
    const std::vector<Step> steps = {
        {"nothing: later root on top", [] {}, "A B"},
        {"A moved last among the roots", [&] { a->transform()->SetAsLastSibling(); }, "B A"},
        {"B given a higher sorting order", [&] { b->sortingOrder = 1; }, "A B"},
        {"B back to 0", [&] { b->sortingOrder = 0; }, "B A"},
        {"B under a root made after A",
         [&] {
             // B now takes its place from its root, which comes after A, so the order turns
             // although B's own sorting order is still 0.
             holder = GameObject::Create("Holder");
             b->transform()->SetParent(holder->transform());
         },
         "A B"},
        {"the holder moved first", [&] { holder->transform()->SetAsFirstSibling(); }, "B A"},
        {"A replaced by a new canvas C made last",
         [&] {
             // The order is read right after this step with no frame in between, so the old canvas
             // must be gone at once.
             DestroyImmediate(a->gameObject());
             a = eng::kit::MakeCanvas("C");
         },
         "B C"},
        {"the holder moved last again", [&] { holder->transform()->SetAsLastSibling(); }, "C B"},
        {"C kept across loads: the kept scene comes after the loaded one",
         [&] { DontDestroyOnLoad(a->gameObject()); }, "B C"},
        {"B nested in C, then given its own sorting", [&] {
             // With its own sorting on, a nested canvas is listed separately, and -1 puts it below
             // its parent. The next step leaves the -1 in place, yet B drops out of the list.
             b->transform()->SetParent(a->transform());
             b->overrideSorting = true;
             b->sortingOrder = -1;
         },
         "B C"},
        {"B's own sorting dropped: it draws with C", [&] { b->overrideSorting = false; }, "C"},
        {"a camera canvas D with a higher sorting order: below the overlay",
         [&] {
             // By sorting order alone, 5 would put D above C, so the render mode must count first.
             // Once the camera is off, the same 5 puts D on top.
             d = eng::kit::MakeCanvas("D");
             d->renderMode = RenderMode::ScreenSpaceCamera;
             d->worldCamera = camera;
             d->sortingOrder = 5;
         },
         "D C"},
        {"D's camera switched off: D becomes an overlay", [&] { camera->SetEnabled(false); }, "C D"},
        {"D switched off", [&] { d->SetEnabled(false); }, "C"},
    };
    for (const Step& s : steps) {
        s.apply();
        EXPECT_EQ(Order(), s.order) << s.change;
        // Asked again with nothing changed, the answer holds.
        EXPECT_EQ(Order(), s.order) << s.change << " (asked twice)";
    }
}

TEST_F(CanvasOrderTest, SteadyFramesKeepTheOrderWithoutSortingAgain) {
    Canvas* a = eng::kit::MakeCanvas("A");
    Canvas* b = eng::kit::MakeCanvas("B");
    eng::kit::MakeImage(eng::kit::Root(a), "Panel", {.size = {200, 200}});
    test::InputScript mouse(true);
    mouse.MoveToScreen({100, 100}).MoveToScreen({270, 480}).MoveToScreen({300, 500});
    // These frames come before the count is taken, so that sorts caused by the setup are not
    // charged to the steady frames.
    rt.StepFrames(2);
    const uint64_t sorts = detail::CanvasOrderSorts();
    // Pointer passes and the frame's own work change nothing the order
    // depends on.
    rt.StepFrames(mouse.PendingFrames() + 3);
    EXPECT_EQ(Order(), "A B");
    EXPECT_EQ(detail::CanvasOrderSorts(), sorts);
    // No frame runs between this change and the read, so reading the order is enough to pick it
    // up, at the cost of exactly one sort.
    b->sortingOrder = -1;
    EXPECT_EQ(Order(), "B A");
    EXPECT_EQ(detail::CanvasOrderSorts(), sorts + 1);
}

}  // namespace

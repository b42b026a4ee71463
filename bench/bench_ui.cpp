// A popup-heavy screen: 10 overlay canvases stacked by sorting order, 300
// graphics in all (a panel, buttons with labels' images, nested boxes),
// with the pointer moving over them every frame: the event route's raycast
// and hover changes, and the render list with the canvases' items.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace eng;

constexpr int kCanvases = 10;
constexpr int kGraphicsPerCanvas = 30;

RectTransform* Box(RectTransform* parent, const std::string& name, Vector2 pos, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

void BuildPopups() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    for (int c = 0; c < kCanvases; ++c) {
        GameObject* go = GameObject::Create("Popup" + std::to_string(c));
        go->AddComponent<RectTransform>();
        Canvas* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = c;
        canvas->Refresh();
        RectTransform* root = go->GetComponent<RectTransform>();
        // A dimmer and a panel, then rows of buttons and icons in nested boxes.
        RectTransform* panel = Box(root, "Panel", {float(c) * 4, 0}, {420, 700});
        panel->gameObject()->AddComponent<Image>();
        Box(root, "Dim", {0, 0}, {540, 960})->gameObject()->AddComponent<Image>()->raycastTarget = false;
        for (int i = 2; i < kGraphicsPerCanvas; i += 2) {
            RectTransform* row = Box(panel, "Row", {0, 300 - float(i) * 20}, {400, 36});
            RectTransform* button = Box(row, "Button", {-100, 0}, {160, 32});
            button->gameObject()->AddComponent<Image>();
            button->gameObject()->AddComponent<Button>();
            Box(row, "Icon", {100, 0}, {32, 32})->gameObject()->AddComponent<Image>();
        }
    }
}

void BM_PopupScreenPointerMove(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime runtime;
    runtime.BuildScene("Popups", [](Scene&) { BuildPopups(); });
    RenderList list;
    const float dt = 1.0f / 60;
    int frame = 0;
    auto step = [&] {
        // Back and forth across the buttons, so hover moves in and out.
        const float x = 100 + float(frame % 40) * 8;
        InputFeed::MouseMove({x, 480 + float(frame % 7) * 20});
        ++frame;
        runtime.Step(dt);
        list.Build(Camera::main());
    };
    for (int i = 0; i < 60; ++i) step();  // steady capacities
    long allocations = 0;
    for (auto _ : state) {
        const long before = benchalloc::Count();
        step();
        allocations += benchalloc::Count() - before;
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = double(list.size());
    state.counters["allocations_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_PopupScreenPointerMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

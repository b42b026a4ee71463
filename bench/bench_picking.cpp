// Pointer picking among many colliders: the collider route's press (the
// input phase with a press, then with its release), and a point query.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputFrame.h"
#include "engine/input/PointerView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace eng;

// The pointer handler that every field item carries, so a press over a collider has a receiver to
// call.
class Pressable : public Component, public IPointerHandler {
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

// `count` overlapping colliders over the visible area (10 x 17.8 units),
// boxes and circles, at different depths; about one in ten moves every frame
// when `moving` is set.
struct Field {
    Runtime runtime;
    std::vector<Transform*> movers;
    std::vector<Vector2> points;
    Field(int count, bool moving) {
        // The seed is fixed and `moving` draws no numbers, so the still and the moving runs get
        // the same layout and the same query points.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-5, 5), size(0.3f, 1.2f), z(-1, 1);
        // With 1,000 items centred over 5.6 by 10 units and a mean area near 0.53, about nine
        // colliders overlap a typical point, so a press usually has several candidates.
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Item");
            go->transform()->SetPosition({x(rng), y(rng), z(rng)});
            if (i % 2)
                go->AddComponent<BoxCollider2D>(Vector2(size(rng), size(rng)));
            else
                go->AddComponent<CircleCollider2D>(size(rng) * 0.5f);
            go->AddComponent<Pressable>();
            // Multiples of ten are even, so the movers are all circles: 100 of them for a count of
            // 1,000.
            if (moving && i % 10 == 0) movers.push_back(go->transform());
        }
        for (int i = 0; i < 256; ++i) points.push_back({x(rng), y(rng)});
    }
    void Move(int frame) {
        // Odd frames step right and even ones step back, so the movers sway by 0.01 units instead
        // of drifting out of the field.
        float dx = (frame % 2) ? 0.01f : -0.01f;
        for (Transform* t : movers) t->Translate({dx, 0, 0});
    }
};

void BM_PressAndRelease(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), state.range(1) != 0);
    int i = 0;
    for (auto _ : state) {
        Vector2 p = field.points[static_cast<size_t>(i++) % field.points.size()];
        Vector2 screen(PointerView::WorldToScreen(Vector3(p)));
        field.Move(i);
        // Press and release each get their own input phase, so one iteration times two phases plus
        // the point conversion and the move. Without the release, the next press would begin with
        // touch 0 still down.
        InputFeed::TouchDown(0, screen);
        detail::RunInputPhase();
        InputFeed::TouchUp(0, screen);
        detail::RunInputPhase();
        benchmark::DoNotOptimize(ColliderPointer::Pressed());
    }
    state.SetLabel(state.range(1) ? "10% moving" : "still");
}
BENCHMARK(BM_PressAndRelease)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

void BM_OverlapPoint(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), false);
    int i = 0;
    for (auto _ : state) {
        // The index wraps around the 256 prepared points, so no random numbers are drawn inside
        // the timed loop.
        Vector2 p = field.points[static_cast<size_t>(i++) % field.points.size()];
        benchmark::DoNotOptimize(Physics2D::OverlapPoint(p));
    }
}
BENCHMARK(BM_OverlapPoint)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

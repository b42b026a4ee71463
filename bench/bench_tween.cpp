// Tween library hot paths: one frame's update of 10,000 running tweens, and
// starting and finishing tweens in steady state, with heap allocations
// counted per tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

using namespace eng;

constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60;

// 10,000 float tweens through a getter and a setter, looping without end.
void BM_Update10kValueTweens(benchmark::State& state) {
    Tween::KillAll();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f + static_cast<float>(i % 7), 1.0f + (i % 5) * 0.25f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Tween::Update(kDt, kDt);  // every tween started
    for (auto _ : state) {
        Tween::Update(kDt, kDt);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = Tween::TotalActive();
    Tween::KillAll();
}
BENCHMARK(BM_Update10kValueTweens)->Unit(benchmark::kMicrosecond);

// 10,000 local moves of transforms (one per object), with the default ease.
void BM_Update10kTransformMoves(benchmark::State& state) {
    Tween::KillAll();
    std::vector<GameObject*> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        GameObject* go = GameObject::Create("Mover");
        objects.push_back(go);
        Tween::LocalMoveTo(*go->transform(), {static_cast<float>(i % 100), 5, 0}, 2).SetLoops(-1, LoopType::Yoyo);
    }
    Tween::Update(kDt, kDt);
    for (auto _ : state) {
        Tween::Update(kDt, kDt);
        benchmark::DoNotOptimize(objects.back()->transform()->localPosition());
    }
    state.counters["tweens"] = Tween::TotalActive();
    Tween::KillAll();
    for (GameObject* go : objects) DestroyImmediate(go);
}
BENCHMARK(BM_Update10kTransformMoves)->Unit(benchmark::kMicrosecond);

// Steady state: each iteration starts 100 tweens with small callbacks (a
// move with an OnComplete capturing two pointers, a delayed call) that end
// within the iteration's updates, so their slots are recycled.
void BM_StartAndFinishTweens(benchmark::State& state) {
    Tween::KillAll();
    GameObject* go = GameObject::Create("Box");
    Transform& t = *go->transform();
    int done = 0;
    float value = 0;
    auto batch = [&] {
        for (int i = 0; i < 50; ++i) {
            Tween::LocalMoveTo(t, {1, 2, 0}, 0.01f).SetEase(Ease::OutBack).OnComplete([&done, &t] {
                ++done;
                (void)t;
            });
            Tween::DelayedCall(0.01f, [&done] { ++done; });
        }
        Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.01f);
        Tween::Update(kDt, kDt);  // everything above completes
        Tween::Update(kDt, kDt);  // and its slots are recycled
    };
    for (int i = 0; i < 20; ++i) batch();  // warm-up: pool and lists at their size
    const long before = benchalloc::Count();
    long tweens = 0;
    for (auto _ : state) {
        batch();
        tweens += 101;
    }
    const long allocations = benchalloc::Count() - before;
    state.counters["allocs_per_tween"] =
        benchmark::Counter(tweens ? static_cast<double>(allocations) / static_cast<double>(tweens) : 0);
    state.counters["tweens_per_s"] = benchmark::Counter(static_cast<double>(tweens), benchmark::Counter::kIsRate);
    // 100 callbacks per batch show every tween ran to its end.
    state.counters["callbacks_per_batch"] =
        benchmark::Counter(static_cast<double>(done) / static_cast<double>(tweens / 101 + 20));
    Tween::KillAll();
    DestroyImmediate(go);
}
BENCHMARK(BM_StartAndFinishTweens)->Unit(benchmark::kMicrosecond);

// A sequence per iteration: its step list lives in the pooled slot, so it
// allocates nothing once warm either.
void BM_StartAndFinishSequences(benchmark::State& state) {
    Tween::KillAll();
    float a = 0, b = 0;
    int done = 0;
    auto one = [&] {
        Sequence s = Sequence::Create();
        s.Append(Tween::Value(0, 1, 0.01f, [&a](float v) { a = v; }))
            .Join(Tween::Value(0, 1, 0.01f, [&b](float v) { b = v; }))
            .AppendCallback([&done] { ++done; });
        Tween::Update(kDt, kDt);
        Tween::Update(kDt, kDt);
    };
    for (int i = 0; i < 20; ++i) one();
    const long before = benchalloc::Count();
    long sequences = 0;
    for (auto _ : state) {
        one();
        ++sequences;
    }
    state.counters["allocs_per_sequence"] =
        benchmark::Counter(sequences ? static_cast<double>(benchalloc::Count() - before) / static_cast<double>(sequences) : 0);
    // One callback per sequence shows every sequence ran to its end.
    state.counters["callbacks_per_sequence"] =
        benchmark::Counter(sequences ? static_cast<double>(done) / static_cast<double>(sequences + 20) : 0);
    Tween::KillAll();
}
BENCHMARK(BM_StartAndFinishSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

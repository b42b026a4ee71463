// The frame loop's hot paths: a steady frame over many updating components,
// creating and destroying many objects, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * eng::Time::deltaTime(); }
};

class Ticker : public eng::Component {
public:
    int ticks = 0;
    void Start() override {
        InvokeRepeating([this] { ++ticks; }, 0.0f, 1.0f);
        StartCoroutine(Wait());
    }
    eng::Routine Wait() {
        while (true) co_await eng::WaitForSeconds(0.5f);
    }
};

void BuildSpinners(eng::Runtime& rt, int count) {
    rt.BuildScene("Bench", [count](eng::Scene&) {
        for (int i = 0; i < count; ++i) eng::GameObject::Create("Spinner")->AddComponent<Spinner>();
    });
    rt.Step(1.0f / 60.0f);  // first frames (Start) out of the way
}

// One frame over 10,000 active components with an Update.
void BM_FrameWith10kUpdates(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Runtime rt;
    BuildSpinners(rt, 10000);
    for (auto _ : state) rt.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Creating 10,000 objects with a component, then destroying them all (the
// end-of-frame destruction included).
void BM_CreateAndDestroy10k(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Runtime rt;
    rt.BuildScene("Bench", [](eng::Scene&) {});
    std::vector<eng::GameObject*> objects;
    objects.reserve(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Item");
            go->AddComponent<Spinner>();
            objects.push_back(go);
        }
        for (eng::GameObject* go : objects) eng::Destroy(go);
        objects.clear();
        rt.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CreateAndDestroy10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Heap allocations made by one steady frame: updates, a repeating call and
// a waiting routine on every object, nothing created or destroyed.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Runtime rt;
    rt.BuildScene("Bench", [](eng::Scene&) {
        for (int i = 0; i < 1000; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Item");
            go->AddComponent<Spinner>();
            go->AddComponent<Ticker>();
        }
    });
    for (int i = 0; i < 120; ++i) rt.Step(1.0f / 60.0f);  // reach steady capacities
    long allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const long before = benchalloc::Count();
        rt.Step(1.0f / 60.0f);
        allocations += benchalloc::Count() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

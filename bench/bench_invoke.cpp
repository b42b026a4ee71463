// Delayed calls: 10,000 pending Invokes of which 100 fall due each frame
// (every call schedules itself again 100 frames later, so the number
// pending stays put), with the heap allocations of a frame counted.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kFramesApart = 100;

class Caller : public eng::Component {
public:
    long calls = 0;
    int perObject = 0;
    void Start() override {
        for (int k = 0; k < perObject; ++k) Invoke([this] { Call(); }, static_cast<float>(k % kFramesApart + 1) * kDt);
    }
    void Call() {
        ++calls;
        Invoke([this] { Call(); }, kFramesApart * kDt);
    }
};

void BM_PendingInvokes(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const int pending = static_cast<int>(state.range(0));
    const int objects = 100;
    eng::Runtime rt;
    std::vector<Caller*> callers;
    rt.BuildScene("Bench", [&](eng::Scene&) {
        for (int i = 0; i < objects; ++i) {
            auto* c = eng::GameObject::Create("Caller")->AddComponent<Caller>();
            c->perObject = pending / objects;
            callers.push_back(c);
        }
    });
    for (int i = 0; i < 2 * kFramesApart; ++i) rt.Step(kDt);  // every call has run and rescheduled
    auto total = [&] {
        long n = 0;
        for (Caller* c : callers) n += c->calls;
        return n;
    };
    const long callsBefore = total();
    long allocations = 0;
    for (auto _ : state) {
        const long before = benchalloc::Count();
        rt.Step(kDt);
        allocations += benchalloc::Count() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["calls_per_frame"] = static_cast<double>(total() - callsBefore) / frames;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_PendingInvokes)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

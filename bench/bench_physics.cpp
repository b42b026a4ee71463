// The physics step: 300 dynamic bodies piled in a box, all in contact and
// kept awake, stepped by the fixed step, with and without contact callbacks
// on every body, with the heap allocations of a steady step counted; and
// unloading a scene of many colliders.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace eng;

class Counter : public Component, public ICollisionHandler, public ITriggerHandler {
public:
    long calls = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++calls; }
    void OnCollisionStay2D(const Collision2D&) override { ++calls; }
    void OnCollisionExit2D(const Collision2D&) override { ++calls; }
};

struct Pile {
    Runtime runtime;
    std::vector<Rigidbody2D*> bodies;
    Pile(int count, bool handlers) {
        auto wall = [](Vector3 at, Vector2 size) {
            GameObject* go = GameObject::Create("Wall");
            go->transform()->SetPosition(at);
            go->AddComponent<BoxCollider2D>(size);
        };
        wall({0, -5, 0}, {6, 0.5f});
        wall({-3, 0, 0}, {0.5f, 10.5f});
        wall({3, 0, 0}, {0.5f, 10.5f});
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Body");
            float x = -2.4f + 0.34f * float(i % 15), y = -4.5f + 0.34f * float(i / 15);
            go->transform()->SetPosition({x, y, 0});
            if (i % 2)
                go->AddComponent<CircleCollider2D>(0.16f);
            else
                go->AddComponent<BoxCollider2D>(Vector2(0.3f, 0.3f));
            bodies.push_back(go->AddComponent<Rigidbody2D>());
            if (handlers) go->AddComponent<Counter>();
        }
        // Let the pile settle so every body rests on others.
        for (int i = 0; i < 150; ++i) {
            Physics2D::Simulate(0.02f);
            Physics2D::DeliverContacts();
        }
    }
    void Wake() {
        for (Rigidbody2D* b : bodies) b->WakeUp();
    }
};

void BM_StepPile(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        pile.Wake();
        Physics2D::Simulate(0.02f);
        Physics2D::DeliverContacts();
    }
}
BENCHMARK(BM_StepPile)->Arg(300)->Unit(benchmark::kMicrosecond);

long Calls(const Pile& pile) {
    long n = 0;
    for (Rigidbody2D* b : pile.bodies) n += b->GetComponent<Counter>()->calls;
    return n;
}

void BM_StepPileWithCallbacks(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), true);
    long before = Calls(pile);
    for (auto _ : state) {
        pile.Wake();
        Physics2D::Simulate(0.02f);
        Physics2D::DeliverContacts();
    }
    // Each touching pair calls both of its bodies (walls have no counter).
    state.counters["callbacks_per_step"] = double(Calls(pile) - before) / double(state.iterations());
}
BENCHMARK(BM_StepPileWithCallbacks)->Arg(300)->Unit(benchmark::kMicrosecond);

// Heap allocations of a steady step with callbacks: the contact buffers and
// the handler lists are reused from step to step.
void BM_StepPileAllocations(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), true);
    for (int i = 0; i < 20; ++i) {  // reach steady capacities
        pile.Wake();
        Physics2D::Simulate(0.02f);
        Physics2D::DeliverContacts();
    }
    const long callsBefore = Calls(pile);
    long allocations = 0;
    for (auto _ : state) {
        pile.Wake();
        const long before = benchalloc::Count();
        Physics2D::Simulate(0.02f);
        Physics2D::DeliverContacts();
        allocations += benchalloc::Count() - before;
    }
    const double steps = double(state.iterations());
    state.counters["allocations_per_step"] = double(allocations) / steps;
    state.counters["callbacks_per_step"] = double(Calls(pile) - callsBefore) / steps;
}
BENCHMARK(BM_StepPileAllocations)->Arg(300)->Unit(benchmark::kMicrosecond);

// Unloading a scene of N colliders (a quarter of them with kinematic
// bodies), the load itself untimed: the time grows with N, not N squared.
void LoadColliders(Runtime& runtime, int n) {
    runtime.BuildScene("Many", [n](Scene&) {
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("Box");
            go->transform()->SetPosition({float(i % 50) * 0.5f, float(i / 50) * 0.5f, 0});
            go->AddComponent<BoxCollider2D>(Vector2(0.4f, 0.4f));
            if (i % 4 == 0) go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        }
    });
    runtime.Step(0.02f);
}

void BM_UnloadColliders(benchmark::State& state) {
    Log::SetEcho(false);
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    for (auto _ : state) {
        state.PauseTiming();
        LoadColliders(runtime, n);
        state.ResumeTiming();
        runtime.BuildScene("Empty", [](Scene&) {});
        runtime.Step(0.02f);
    }
    state.counters["colliders_left"] = Physics2D::colliderCount();
}
BENCHMARK(BM_UnloadColliders)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Loading the same scenes, the unload untimed: the time grows with N (a
// collider whose object also has a body waits for the body to wake and is
// built once, on it; a static body of its own made first and torn down then
// made the physics library look through every proxy made since the last
// step, N squared in all).
void BM_LoadColliders(benchmark::State& state) {
    Log::SetEcho(false);
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    for (auto _ : state) {
        LoadColliders(runtime, n);
        state.PauseTiming();
        runtime.BuildScene("Empty", [](Scene&) {});
        runtime.Step(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadColliders)->Arg(1000)->Arg(4000)->Arg(16000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The same through the frame loop: one fixed step per frame.
void BM_FramePile(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        pile.Wake();
        pile.runtime.Step(0.02f);
    }
}
BENCHMARK(BM_FramePile)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

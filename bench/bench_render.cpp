// Flattening a scene into the render list: 1,000 sprites over a few
// sorting layers and orders, with a camera.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/kit/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void BuildSprites(int n) {
    // The layers are set before the sprites below name them; the array of names repeats this list
    // and has to stay in step with it.
    eng::SortingLayer::SetLayers({"Default", "Background", "Item", "Top"});
    const char* layers[] = {"Default", "Background", "Item", "Top"};
    auto tex = eng::Texture2D::Create(64, 64);
    auto sprite = eng::Sprite::Create(tex);
    eng::kit::MainCamera();
    eng::GameObject* root = eng::GameObject::Create("Root");
    for (int i = 0; i < n; ++i) {
        // Some sprites sit under parents, as scene objects do.
        eng::Transform* parent = (i % 4 == 0) ? root->transform() : nullptr;
        eng::GameObject* go = eng::GameObject::Create("Sprite", parent);
        // Rows of 40 run from x = -5 to 4.75. 1,000 sprites make 25 rows up to y = 3.2, and 10,000
        // make 250 rows up to y = 70.7. Depth cycles through seven values from 0 to 0.06.
        go->transform()->SetLocalPosition({(i % 40) * 0.25f - 5, (i / 40) * 0.3f - 4, (i % 7) * 0.01f});
        go->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i % 360)});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(sprite);
        // The same i % 4 picks the parent, so the sprites under Root are all on Default and the
        // other three layers hold only unparented ones.
        r->SetSortingLayerName(layers[i % 4]);
        // Gives orders from -11 to 11, scattered so that neighbours arrive unsorted: i = 0, 1, 2,
        // 3 give -11, -4, 3, 10. The product fits an int up to i = 271,181.
        r->SetSortingOrder((i * 7919) % 23 - 11);
    }
}

void BM_FlattenSprites(benchmark::State& state) {
    eng::Runtime runtime;
    const int n = static_cast<int>(state.range(0));
    runtime.BuildScene("Bench", [n](eng::Scene&) { BuildSprites(n); });
    // One frame runs before measuring; the loop below times Build alone, with no further steps.
    runtime.Step(1.0f / 60);
    eng::RenderList list;
    const eng::Camera* cam = eng::Camera::main();
    list.Build(cam);  // the list at its size
    long allocations = 0, builds = 0;
    for (auto _ : state) {
        const long before = benchalloc::Count();
        list.Build(cam);
        allocations += benchalloc::Count() - before;
        ++builds;
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.size());
    // A steady frame allocates nothing: this stays 0.
    state.counters["allocs_per_build"] = static_cast<double>(allocations) / static_cast<double>(builds);
}
BENCHMARK(BM_FlattenSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same after every sprite moved (world placements recomputed).
void BM_FlattenMovingSprites(benchmark::State& state) {
    eng::Runtime runtime;
    const int n = static_cast<int>(state.range(0));
    runtime.BuildScene("Bench", [n](eng::Scene&) { BuildSprites(n); });
    runtime.Step(1.0f / 60);
    eng::RenderList list;
    const eng::Camera* cam = eng::Camera::main();
    // Collected once after the scene is built; the pointers stay good because the loop creates and
    // destroys no objects.
    auto sprites = eng::FindObjectsByType<eng::SpriteRenderer>();
    float dx = 0.001f;
    list.Build(cam);
    long allocations = 0, builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* s : sprites) s->transform()->Translate({dx, 0, 0});
        // Flipping the sign moves the sprites back on the next pass, so the layout stays nearly
        // the same however many iterations run.
        dx = -dx;
        state.ResumeTiming();
        // Read after the untimed moves, so allocations made by Translate are not charged to the
        // build.
        const long before = benchalloc::Count();
        list.Build(cam);
        allocations += benchalloc::Count() - before;
        ++builds;
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["allocs_per_build"] = static_cast<double>(allocations) / static_cast<double>(builds);
}
BENCHMARK(BM_FlattenMovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

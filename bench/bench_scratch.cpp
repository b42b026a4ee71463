// Scratch-mask hot paths: a single brush stamp with its incremental
// coverage, a fast swipe across the mask in one frame (the stamps the
// scratch surface's stroke rule gives), and a full recount.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kMask = 1024;
constexpr int kBrush = 64;

// A soft round brush: alpha falls off from the centre.
eng::Texture2DPtr SoftBrush() {
    auto t = eng::Texture2D::Create(kBrush, kBrush);
    for (int y = 0; y < kBrush; ++y)
        for (int x = 0; x < kBrush; ++x) {
            float dx = (x + 0.5f) / kBrush * 2 - 1, dy = (y + 0.5f) / kBrush * 2 - 1;
            float a = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
            t->SetPixel(x, y, eng::Color(1, 1, 1, a));
        }
    return t;
}

// The brush rectangle of a stamp at an image position (image = mask at the
// high quality), in the mask's unit square.
eng::Rect StampRect(float px, float py) {
    return {(px - kBrush / 2.0f) / kMask, (py - kBrush / 2.0f) / kMask, float(kBrush) / kMask, float(kBrush) / kMask};
}

void BM_StampOne(benchmark::State& state) {
    auto mask = eng::RenderTexture::Create(kMask, kMask);
    auto brush = SoftBrush();
    float x = 100.3f;
    for (auto _ : state) {
        mask->Stamp(*brush, StampRect(x, 500.7f), (int(x) & 1) ? eng::BlendOp::Add : eng::BlendOp::ReverseSubtract);
        x += 1.37f;
        if (x > 900) x = 100.3f;
        benchmark::DoNotOptimize(mask->CoverageSum());
    }
}
BENCHMARK(BM_StampOne)->Unit(benchmark::kMicrosecond);

// A swipe from one side of the mask to the other in one frame: one stamp
// per image pixel of its length (quality 1), the end point excluded.
void Swipe(benchmark::State& state, eng::Vector2 a, eng::Vector2 b) {
    auto mask = eng::RenderTexture::Create(kMask, kMask);
    auto brush = SoftBrush();
    std::vector<eng::Rect> rects;
    eng::Vector2 d = b - a;
    int n = static_cast<int>(d.magnitude());
    for (int i = 0; i < n; ++i) {
        eng::Vector2 p = a + d * (static_cast<float>(i) / n);
        rects.push_back(StampRect(p.x, p.y));
    }
    bool add = true;
    for (auto _ : state) {
        mask->StampMany(*brush, rects.data(), rects.size(), add ? eng::BlendOp::Add : eng::BlendOp::ReverseSubtract);
        add = !add;
        benchmark::DoNotOptimize(mask->CoverageSum());
    }
    state.counters["stamps"] = static_cast<double>(rects.size());
}
void BM_SwipeAcross(benchmark::State& state) { Swipe(state, {0.5f, 512.25f}, {1023.5f, 530.75f}); }
void BM_SwipeDiagonal(benchmark::State& state) { Swipe(state, {10.5f, 20.25f}, {1010.5f, 1000.75f}); }
BENCHMARK(BM_SwipeAcross)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwipeDiagonal)->Unit(benchmark::kMillisecond);

void BM_FullRecount(benchmark::State& state) {
    auto mask = eng::RenderTexture::Create(kMask, kMask);
    mask->Clear(eng::Color(0.5f, 0.5f, 0.5f, 0.5f));
    for (auto _ : state) benchmark::DoNotOptimize(mask->RecountCoverageSum());
}
BENCHMARK(BM_FullRecount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// A frame of a scratch card in play: a 1024 x 1024 card (mask at full
// resolution), a 64-pixel soft brush, a finger moving across the card and
// the meter reading the card's fraction, as in a level's cleaning tool.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerView.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

namespace {

constexpr int kCard = 1024;
constexpr float kPixelsPerUnit = 128;  // 8 x 8 world units

eng::Texture2DPtr SoftBrush(int size) {
    auto t = eng::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            t->SetPixel(x, y, eng::Color(1, 1, 1, std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy))));
        }
    return t;
}

struct Card {
    RubsheetAsset::Rubsheet* sheet = nullptr;
    RubsheetAsset::EraseProgress* meter = nullptr;
    float last = 0;
};

void BM_ScratchCardFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Runtime rt;
    Card card;
    rt.BuildScene("Bench", [&](eng::Scene&) {
        auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->gameObject()->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        auto picture = eng::Texture2D::Create(kCard, kCard);
        auto* go = eng::GameObject::Create("Card");
        auto* sprite = go->AddComponent<eng::SpriteRenderer>();
        sprite->SetSprite(eng::Sprite::Create(picture, {0, 0, kCard, kCard}, {0.5f, 0.5f}, kPixelsPerUnit));
        auto surface = eng::Material::Create("Scratch/Surface");
        surface->SetMainTexture(picture);
        sprite->SetSharedMaterial(surface);
        card.sheet = go->AddComponent<RubsheetAsset::Rubsheet>();
        card.sheet->MainCamera = cam;
        card.sheet->Surface = go->transform();
        card.sheet->ScratchSurface = surface;
        card.sheet->Eraser = eng::Material::Create("Scratch/Brush");
        card.sheet->Eraser->SetMainTexture(SoftBrush(64));
        card.sheet->Progress = eng::Material::Create("Scratch/Progress");
        card.meter = go->AddComponent<RubsheetAsset::EraseProgress>();
        card.meter->Card = card.sheet;
    });
    auto screen = [](float x, float y) { return eng::Vector2(eng::PointerView::WorldToScreen({x, y, 0})); };
    float x = -3, y = -3;
    eng::InputFeed::TouchDown(0, screen(x, y));
    rt.Step(1.0f / 60.0f);
    // Each frame the finger moves 16 picture pixels, back and forth in rows,
    // alternating erase and restore so the mask never saturates.
    for (auto _ : state) {
        x += 16 / kPixelsPerUnit;
        if (x > 3) {
            x = -3;
            y = y > 3 ? -3 : y + 0.25f;
            card.sheet->SetMode(card.sheet->Mode() == RubsheetAsset::Rubsheet::ScratchMode::Erase
                                    ? RubsheetAsset::Rubsheet::ScratchMode::Restore
                                    : RubsheetAsset::Rubsheet::ScratchMode::Erase);
        }
        eng::InputFeed::TouchMove(0, screen(x, y));
        rt.Step(1.0f / 60.0f);
        card.last = card.meter->GetProgress();  // the fraction a tool keeps
        benchmark::DoNotOptimize(card.last);
    }
    state.counters["fraction"] = card.last;
    eng::InputFeed::TouchUp(0, screen(x, y));
    rt.Step(1.0f / 60.0f);
}
BENCHMARK(BM_ScratchCardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

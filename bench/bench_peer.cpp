// The peer workload: N objects, each with a sprite, a component that
// updates every frame and an endless local-move tween (OutQuad, 0.5 s,
// starting over at each end), as the peer project sets them up: its script
// only advances a phase, and its tween repeats from the start. Prints the
// mean frame cost (update, tweens, render list) in microseconds, and the
// median frame, which a stall of the machine in a few frames does not move.
//
//   bench_peer [N = 1000] [frames = 600]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

// The peer's per-frame script, statement for statement: it advances its own
// phase by the frame's time and touches nothing else.
class Mover final : public eng::Component {
public:
    float phase = 0;
    void Update() override { phase += eng::Time::deltaTime(); }
};

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;

    eng::Runtime runtime;
    auto sprite = eng::Sprite::Create(eng::Texture2D::Create(32, 32));
    runtime.BuildScene("Peer", [&](eng::Scene&) {
        eng::kit::MainCamera();
        for (int i = 0; i < n; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Item");
            eng::Vector3 at{(i % 100) * 0.1f - 5, (i / 100) * 0.1f - 5, 0};
            go->transform()->SetLocalPosition(at);
            auto* r = go->AddComponent<eng::SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSortingOrder(i % 10);
            go->AddComponent<Mover>();
            eng::Tween::LocalMoveTo(*go->transform(), at + eng::Vector3(0, 1, 0), 0.5f)
                .SetEase(eng::Ease::OutQuad)
                .SetLoops(-1, eng::LoopType::Restart);
        }
    });

    eng::RenderList list;
    const float dt = 1.0f / 60;
    // A few frames to start every component and tween before measuring.
    for (int i = 0; i < 5; ++i) {
        runtime.Step(dt);
        list.Build(eng::Camera::main());
    }
    std::vector<double> frameUs(static_cast<size_t>(frames));
    auto start = std::chrono::steady_clock::now();
    auto last = start;
    size_t items = 0;
    for (int i = 0; i < frames; ++i) {
        runtime.Step(dt);
        list.Build(eng::Camera::main());
        items += list.size();
        const auto now = std::chrono::steady_clock::now();
        frameUs[static_cast<size_t>(i)] = std::chrono::duration<double, std::micro>(now - last).count();
        last = now;
    }
    auto end = last;
    double us = std::chrono::duration<double, std::micro>(end - start).count() / frames;
    std::nth_element(frameUs.begin(), frameUs.begin() + frames / 2, frameUs.end());
    const double median = frameUs[static_cast<size_t>(frames / 2)];
    benchmark::DoNotOptimize(items);
    std::printf("peer workload: N=%d frames=%d mean frame %.1f us (%zu items per frame), median frame %.1f us\n", n,
                frames, us, items / static_cast<size_t>(frames), median);
    return 0;
}

// Drawing a level's frame on SDL's software renderer, as a window without a
// GPU driver (or a headless run) does: every registered level scene is
// built on "Boot" and stepped 2 s, then its frame is drawn N times by the
// desktop drawing code at 540 x 960 (offscreen). Prints each scene's median
// and worst frame drawn whole, in milliseconds, then the same for N frames
// of the level playing on (each stepped, then drawn: only what changed is
// drawn again), then for N frames of the level playing while a finger drags
// the scene's first touchable item across the screen and back, and last the
// worst scene by its whole frame and by its frame with the drag.
//
//   bench_draw [N = 60] [SCENE ...]     (no scene: every level scene)
//
// Measure pinned to one core (taskset -c 3 bench_draw). Under callgrind
// (valgrind --tool=callgrind --collect-atstart=no bench_draw N SCENE) only
// the timed drawing is counted, and each pass of each scene is dumped on
// its own ("SCENE whole", "SCENE playing", "SCENE dragging"), so machine
// load cannot blur a change's effect.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerView.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boot/BootScene.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "services/analytics/Analytics.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_DRAW_COUNT_ON() CALLGRIND_TOGGLE_COLLECT
#define BENCH_DRAW_COUNT_OFF() CALLGRIND_TOGGLE_COLLECT
// The name is kept in a string of its own until the dump has read it: a
// temporary's text would be gone before the request reads the pointer.
#define BENCH_DRAW_DUMP(name)                                      \
    do {                                                           \
        const std::string benchDrawDumpName = (name);              \
        CALLGRIND_DUMP_STATS_AT(benchDrawDumpName.c_str());        \
    } while (0)
#else
#define BENCH_DRAW_COUNT_ON()
#define BENCH_DRAW_COUNT_OFF()
#define BENCH_DRAW_DUMP(name) (void)(name)
#endif

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kSettleFrames = 120;  // 2 s before the frame is drawn

struct Figures {
    std::string scene;
    double median = 0, worst = 0;
    double dragMedian = 0, dragWorst = 0;
};

// The scene's first touchable item: the first object, in the order of the
// scene's objects, with an enabled 2D collider and a component that takes
// the pointer through it (a touch bridge or a script of its own); none when
// the scene has none.
eng::Collider2D* FirstTouchable() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->GetRootGameObjects())
        for (eng::Collider2D* collider : root->GetComponentsInChildren<eng::Collider2D>())
            if (collider->enabled())
                for (eng::IPointerHandler* handler : collider->GetComponents<eng::IPointerHandler>())
                    if (auto* c = dynamic_cast<eng::Component*>(handler); c && c->enabled()) return collider;
    return nullptr;
}

eng::Vector2 ScreenPointOf(const eng::Collider2D& collider) {
    return eng::Vector2(eng::PointerView::WorldToScreen(collider.bounds().center));
}

// Where the finger is on frame i of n: from the item to the far corner of
// the screen and back to the near one.
eng::Vector2 DragPoint(eng::Vector2 from, int i, int n, float width, float height) {
    const eng::Vector2 far(from.x < width / 2 ? width * 0.9f : width * 0.1f, from.y < height / 2 ? height * 0.9f : height * 0.1f);
    const eng::Vector2 near(width - far.x, height - far.y);
    const float t = static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
    if (t < 0.5f) return from + (far - from) * (t * 2);
    return far + (near - far) * ((t - 0.5f) * 2);
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int draws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    std::vector<std::string> scenes(argv + std::min(argc, 2), argv + argc);

    eng::Log::SetEcho(false);
    eng::PlayerPrefs::OpenInMemory();
    svc::Analytics::SetFileLogging(false);
    RegisterAllScenes();
    if (scenes.empty()) scenes = SceneRegistry::LevelNames();

    eng::DesktopHostSettings settings;
    settings.headless = true;
    settings.sound = false;
    std::string error;
    std::unique_ptr<eng::DesktopHost> host = eng::DesktopHost::Open(settings, error);
    if (!host) {
        std::fprintf(stderr, "bench_draw: cannot draw offscreen: %s\n", error.c_str());
        return 1;
    }

    std::vector<Figures> all;
    for (const std::string& scene : scenes) {
        auto runtime = std::make_unique<eng::Runtime>();
        if (!runtime->LoadSceneNow(kBootSceneName)) return 1;
        // The long-lived objects without the game's own start: the level is
        // entered here rather than by the boot's preload and splash.
        if (GameManager::Instance) GameManager::Instance->bootOnStart = false;
        if (!runtime->LoadSceneNow(scene)) {
            std::fprintf(stderr, "bench_draw: there is no scene named \"%s\"\n", scene.c_str());
            return 2;
        }
        for (int i = 0; i < kSettleFrames; ++i) runtime->Step(kDt);
        host->Draw();  // uploads and caches out of the way

        // The frame drawn whole each time, as a window shown afresh is.
        std::vector<double> ms(static_cast<size_t>(draws));
        for (int i = 0; i < draws; ++i) {
            host->RedrawWhole();
            const auto start = std::chrono::steady_clock::now();
            BENCH_DRAW_COUNT_ON();
            host->Draw();
            BENCH_DRAW_COUNT_OFF();
            ms[static_cast<size_t>(i)] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        BENCH_DRAW_DUMP(scene + " whole");
        Figures f{scene, Median(ms), *std::max_element(ms.begin(), ms.end())};
        // The level playing on: a frame stepped, then drawn (only the
        // drawing timed), which draws again only what changed.
        std::vector<double> played(static_cast<size_t>(draws));
        long long redrawn = 0;
        for (int i = 0; i < draws; ++i) {
            runtime->Step(kDt);
            const auto start = std::chrono::steady_clock::now();
            BENCH_DRAW_COUNT_ON();
            host->Draw();
            BENCH_DRAW_COUNT_OFF();
            played[static_cast<size_t>(i)] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            redrawn += host->redrawnPixels();
        }
        BENCH_DRAW_DUMP(scene + " playing");
        // The level playing with a finger on its first touchable item: it
        // goes down on the item, moves across the screen every frame and
        // lifts at the end.
        std::vector<double> dragged(static_cast<size_t>(draws));
        long long dragRedrawn = 0;
        eng::Collider2D* touch = FirstTouchable();
        const std::string touched = touch ? touch->gameObject()->name : "nothing";
        const eng::Ref<eng::Transform> moved(touch ? touch->transform() : nullptr);
        const eng::Vector2 item = touch ? ScreenPointOf(*touch) : eng::Vector2();
        const eng::Vector3 before = moved ? moved->position() : eng::Vector3();
        float farthest = 0;  // how far the item went, in world units
        const float w = static_cast<float>(settings.width), h = static_cast<float>(settings.height);
        for (int i = 0; i < draws; ++i) {
            if (touch) {
                const eng::Vector2 p = DragPoint(item, i, draws, w, h);
                if (i == 0) eng::InputFeed::MouseDown(p);
                else if (i == draws - 1) eng::InputFeed::MouseUp(p);
                else eng::InputFeed::MouseMove(p);
            }
            runtime->Step(kDt);
            const auto start = std::chrono::steady_clock::now();
            BENCH_DRAW_COUNT_ON();
            host->Draw();
            BENCH_DRAW_COUNT_OFF();
            dragged[static_cast<size_t>(i)] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            dragRedrawn += host->redrawnPixels();
            if (moved) farthest = std::max(farthest, (moved->position() - before).magnitude());
        }
        BENCH_DRAW_DUMP(scene + " dragging");
        eng::InputFeed::Reset();
        f.dragMedian = Median(dragged);
        f.dragWorst = *std::max_element(dragged.begin(), dragged.end());
        const double screen = static_cast<double>(draws) * settings.width * settings.height;
        std::printf("%-12s whole: median %7.3f ms  worst %7.3f ms | playing: median %7.3f ms  worst %7.3f ms, "
                    "%5.1f%% redrawn | dragging %s (moved %.1f): median %7.3f ms  worst %7.3f ms, %5.1f%% redrawn  "
                    "(%d items, %d through the CPU, %d texts)\n",
                    scene.c_str(), f.median, f.worst, Median(played), *std::max_element(played.begin(), played.end()),
                    100.0 * static_cast<double>(redrawn) / screen, touched.c_str(),
                    farthest, f.dragMedian, f.dragWorst, 100.0 * static_cast<double>(dragRedrawn) / screen, host->drawnItems(),
                    host->cpuDrawnItems(), host->drawnTexts());
        std::fflush(stdout);
        all.push_back(f);
        runtime->NotifyQuit();
        runtime.reset();
    }
    if (all.empty()) return 0;
    const auto worst = std::max_element(all.begin(), all.end(),
                                        [](const Figures& a, const Figures& b) { return a.median < b.median; });
    std::printf("worst scene: %s, median %.3f ms, worst frame %.3f ms (%zu scenes, %d draws each)\n", worst->scene.c_str(),
                worst->median, worst->worst, all.size(), draws);
    const auto worstDrag = std::max_element(
        all.begin(), all.end(), [](const Figures& a, const Figures& b) { return a.dragMedian < b.dragMedian; });
    std::vector<double> wholeMedians, dragMedians;
    for (const Figures& x : all) {
        wholeMedians.push_back(x.median);
        dragMedians.push_back(x.dragMedian);
    }
    std::printf("worst scene with a drag: %s, median %.3f ms, worst frame %.3f ms\n", worstDrag->scene.c_str(),
                worstDrag->dragMedian, worstDrag->dragWorst);
    std::printf("median scene: whole %.3f ms, with a drag %.3f ms\n", Median(wholeMedians), Median(dragMedians));
    host.reset();
    eng::PlayerPrefs::Close();
    return 0;
}

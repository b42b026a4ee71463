#include "engine/core/Runtime.h"

#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/detail/World.h"

namespace eng {

using CA = detail::ComponentAccess;
using detail::W;

namespace detail {

World& W() {
    // Never destroyed: objects made without a runtime stay reachable (and
    // their handles readable) until the program ends.
    static World* world = new World;
    return *world;
}

void ResetWorld() {
    auto& w = W();
    // Everything goes through its hooks (OnDisable, OnDestroy), the kept
    // objects too. Hooks may create objects while this runs: they go too.
    for (int round = 0; round < 8 && !w.scenes.empty(); ++round) {
        while (!w.scenes.empty()) {
            Scene* s = w.scenes.back().get();
            DestroyScene(*s);
            RemoveScene(s);
        }
        RunDestructionPass();
    }
    ClearRoutines();
    w.invokes.clear();
    for (auto& list : w.lists) list.clear();
    for (auto& h : w.holes) h = 0;
    w.startQueue.clear();
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.active = w.kept = w.buildTarget = nullptr;
    w.clock = Clock{};
    w.inFrame = false;
    w.quitNotified = false;
    ClearSceneManagerState();
    MainThread::Clear();
}

}  // namespace detail

namespace {

Runtime* gCurrent = nullptr;

// How many components ahead a per-frame pass fetches them.
constexpr size_t kAhead = 8;

template <int K>
void RunList() {
    auto& list = W().lists[K];
    // Components enabled during the pass wait for the next one.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // The component a few ahead (its flags and its own first fields) is
        // on its way while this one runs; a hole's fetch is harmless.
        if (i + kAhead < n) {
            const char* next = reinterpret_cast<const char*>(list[i + kAhead]);
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
        }
        Component* c = list[i];
        if (!c || !CA::started(*c)) continue;
        if constexpr (K == 0) c->FixedUpdate();
        else if constexpr (K == 1) c->Update();
        else c->LateUpdate();
    }
    detail::CompactList(K);
}

template <class F>
void ForEachAwakeActive(F&& fn) {
    // A snapshot of handles: hooks may create and destroy objects.
    std::vector<Ref<Component>> all;
    detail::ForEachLoadedComponent(
        false,
        [](Component* c, void* ctx) {
            if (CA::awake(*c)) static_cast<std::vector<Ref<Component>>*>(ctx)->push_back(c);
            return true;
        },
        &all);
    for (auto& r : all)
        if (Component* c = r.get()) fn(c);
}

}  // namespace

Runtime::Runtime() {
    if (gCurrent) Log::Error("A runtime already exists; the new one takes over its state");
    detail::ResetWorld();
    FrameHooks::Run(FramePhase::Reset, 0);
    gCurrent = this;
}

Runtime::~Runtime() {
    detail::ResetWorld();
    FrameHooks::Run(FramePhase::Reset, 0);
    if (gCurrent == this) gCurrent = nullptr;
}

Runtime* Runtime::Current() { return gCurrent; }

bool Runtime::InFrame() const { return W().inFrame; }

void Runtime::Step(float dt) {
    auto& w = W();
    if (w.inFrame) {
        Log::Error("Runtime::Step called from inside a frame; ignored");
        return;
    }
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    w.inFrame = true;

    auto& c = w.clock;
    ++c.frameCount;
    c.unscaledDeltaTime = dt;
    c.deltaTime = dt * c.timeScale;
    c.unscaledTime += dt;
    c.time += c.deltaTime;

    detail::ProcessSceneLoads();
    MainThread::Drain();
    detail::RunStartPass();

    c.fixedAccumulator += c.deltaTime;
    int steps = 0;
    while (c.fixedAccumulator + detail::kTimeEpsilon >= c.fixedDeltaTime) {
        if (steps == c.maxFixedSteps) {
            // Too far behind: drop the backlog rather than spiral.
            c.fixedAccumulator = std::fmod(c.fixedAccumulator, static_cast<double>(c.fixedDeltaTime));
            break;
        }
        c.inFixed = true;
        RunList<0>();
        FrameHooks::Run(FramePhase::PhysicsStep, c.fixedDeltaTime);
        FrameHooks::Run(FramePhase::Contacts, c.fixedDeltaTime);
        c.inFixed = false;
        c.fixedAccumulator -= c.fixedDeltaTime;
        ++steps;
    }
    if (c.fixedAccumulator < 0) c.fixedAccumulator = 0;

    FrameHooks::Run(FramePhase::Input, c.deltaTime);
    detail::RunStartPass();
    RunList<1>();
    detail::RunRoutines(false);
    detail::RunInvokes();
    FrameHooks::Run(FramePhase::Tweens, c.deltaTime);
    RunList<2>();
    detail::RunRoutines(true);
    detail::RunDestructionPass();
    FrameHooks::Run(FramePhase::Commit, c.deltaTime);

    w.inFrame = false;
}

Scene& Runtime::BuildScene(std::string_view name, const SceneBuilder& builder) {
    if (W().inFrame) {
        // Replacing the scene under the running hooks would free them.
        Log::Error("Runtime::BuildScene called from inside a frame; the active scene stays");
        return detail::ActiveScene();
    }
    return detail::BuildSceneNow(name, builder);
}

bool Runtime::LoadSceneNow(std::string_view name) {
    // Inside a frame it becomes an ordinary load at the next frame start.
    if (W().inFrame) return SceneManager::LoadScene(name);
    return detail::LoadRegisteredNow(name);
}

void Runtime::NotifyFocus(bool hasFocus) {
    ForEachAwakeActive([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Runtime::NotifyPause(bool paused) {
    ForEachAwakeActive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::NotifyQuit() {
    auto& w = W();
    if (w.quitNotified) return;
    w.quitNotified = true;
    ForEachAwakeActive([](Component* c) { c->OnApplicationQuit(); });
    FrameHooks::Run(FramePhase::Quit, 0);
}

}  // namespace eng

#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"
#include "engine/platform/SceneSeed.h"

namespace eng {

using detail::W;

namespace {

std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> registry;
    return registry;
}

Event<Scene&>& LoadedEvent() {
    static Event<Scene&> e;
    return e;
}
Event<Scene&>& UnloadingEvent() {
    static Event<Scene&> e;
    return e;
}

const SceneBuilder* FindBuilder(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void UnknownScene(std::string_view name) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is registered");
}

}  // namespace

// ---- registry ----

void SceneManager::Register(std::string name, SceneBuilder builder) { Registry()[std::move(name)] = std::move(builder); }

void SceneManager::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) Registry().erase(it);
}

bool SceneManager::IsRegistered(std::string_view name) { return FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredSceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

// ---- loading ----

bool SceneManager::LoadScene(std::string_view name) {
    if (!FindBuilder(name)) {
        UnknownScene(name);
        return false;
    }
    W().pendingLoads.push_back({std::string(name), nullptr, false});
    return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name) {
    if (!FindBuilder(name)) {
        UnknownScene(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    W().pendingLoads.push_back({std::string(name), op, false});
    return op;
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = W().active;
    return s ? s->name() : std::string();
}

Scene* SceneManager::GetActiveScene() { return &detail::ActiveScene(); }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    LoadedScenes(out);
    return out;
}

void SceneManager::LoadedScenes(std::vector<Scene*>& out) {
    out.clear();
    auto& w = W();
    if (w.active) out.push_back(w.active);
    if (w.kept && !w.kept->GetRootGameObjects().empty()) out.push_back(w.kept);
}

Event<Scene&>& SceneManager::sceneLoaded() { return LoadedEvent(); }
Event<Scene&>& SceneManager::sceneUnloading() { return UnloadingEvent(); }

namespace detail {

Scene& ActiveScene() {
    auto& w = W();
    if (!w.active) {
        w.scenes.emplace_back(SceneAccess::New(""));
        w.active = w.scenes.back().get();
    }
    return *w.active;
}

Scene& KeptScene() {
    auto& w = W();
    if (!w.kept) {
        w.scenes.emplace_back(SceneAccess::New("DontDestroyOnLoad"));
        w.kept = w.scenes.back().get();
    }
    return *w.kept;
}

void RemoveScene(Scene* s) {
    auto& w = W();
    if (w.active == s) w.active = nullptr;
    if (w.kept == s) w.kept = nullptr;
    SceneAccess::SetLoaded(*s, false);
    auto it = std::find_if(w.scenes.begin(), w.scenes.end(), [s](const auto& p) { return p.get() == s; });
    if (it != w.scenes.end()) w.scenes.erase(it);
}

Scene& BuildSceneNow(std::string_view name, const SceneBuilder& builder) {
    auto& w = W();
    if (Scene* old = w.active) {
        UnloadingEvent().Invoke(*old);
        DestroyScene(*old);
        RemoveScene(old);
    }
    // With a scene seed set, the new scene draws from it from its first
    // object on, and its physics steps fall on the same frames of it however
    // many frames came before: the same input plays it the same.
    if (SceneSeed::Get()) {
        SceneSeed::SceneStarting();
        w.clock.fixedAccumulator = 0;
    }
    w.scenes.emplace_back(SceneAccess::New(std::string(name)));
    Scene* s = w.scenes.back().get();
    w.active = s;
    Scene* outer = w.buildTarget;
    w.buildTarget = s;
    SceneAccess::SetBuilding(*s, true);
    if (builder) builder(*s);
    SceneAccess::SetBuilding(*s, false);
    w.buildTarget = outer;
    // Every active object is awake before any Start runs.
    // A root may move itself to the kept scene while it wakes (a service that
    // survives loads), which shifts the roots after it: walk a copy.
    const std::vector<Ref<GameObject>> roots(SceneAccess::Roots(*s).begin(), SceneAccess::Roots(*s).end());
    for (const auto& root : roots)
        if (root) AwakenTree(root.get());
    // Objects the builder moved to the kept scene were built with it too.
    if (w.kept) {
        auto& kept = SceneAccess::Roots(*w.kept);
        for (size_t i = 0; i < kept.size(); ++i) AwakenTree(kept[i]);
    }
    LoadedEvent().Invoke(*s);
    return *s;
}

void ProcessSceneLoads() {
    auto& w = W();
    while (!w.pendingLoads.empty()) {
        PendingLoad& front = w.pendingLoads.front();
        if (front.op) {
            if (!front.progressed) {
                front.progressed = true;
                front.op->SetProgress(0.9f);
            }
            if (!front.op->allowSceneActivation) break;  // held: the loads behind it wait too
        }
        PendingLoad load = std::move(front);
        w.pendingLoads.erase(w.pendingLoads.begin());
        const SceneBuilder* builder = FindBuilder(load.name);
        if (!builder) {
            UnknownScene(load.name);  // unregistered since the call
            continue;
        }
        const SceneBuilder copy = *builder;  // the builder may register scenes
        BuildSceneNow(load.name, copy);
        if (load.op) load.op->Complete();
    }
}

bool LoadRegisteredNow(std::string_view name) {
    const SceneBuilder* builder = FindBuilder(name);
    if (!builder) {
        UnknownScene(name);
        return false;
    }
    const SceneBuilder copy = *builder;
    BuildSceneNow(name, copy);
    return true;
}

void ClearSceneManagerState() {
    auto& w = W();
    w.pendingLoads.clear();
    LoadedEvent().Clear();
    UnloadingEvent().Clear();
}

}  // namespace detail
}  // namespace eng

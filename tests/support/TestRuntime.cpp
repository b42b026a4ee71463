/*
 * Drives a runtime frame by frame for tests. Every clock method ends in StepFrame, so the hooks
 * run before each frame whichever of them a test calls. The constructor mutes and captures the
 * process-wide log and subscribes to scene loads, which restart the scene clock; the destructor
 * undoes both.
 */
#include "TestRuntime.h"

#include <cmath>

namespace eng::test {

TestRuntime::TestRuntime() {
    Log::SetEcho(false);
    Log::StartCapture();
    sceneLoaded_ = SceneManager::sceneLoaded().Subscribe([this](Scene&) { sceneLoadedAt_ = Time::time(); });
}

TestRuntime::~TestRuntime() {
    // The subscribed lambda holds this, so it must be gone before the object is.
    SceneManager::sceneLoaded().Unsubscribe(sceneLoaded_);
    beforeFrame_.clear();
    Log::StopCapture();
    Log::SetEcho(true);
}

void TestRuntime::StepFrame(float dt) {
    const int next = Time::frameCount() + 1;
    // Index loop: a callback may add or remove callbacks.
    for (size_t i = 0; i < beforeFrame_.size(); ++i) {
        // Called through a copy, because a hook that adds or removes hooks can move or destroy the
        // stored function while it is running.
        auto fn = beforeFrame_[i].fn;
        fn(next);
    }
    runtime_.Step(dt);
}

void TestRuntime::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) StepFrame(dt);
}

// The small amount taken off before rounding up absorbs float error: a quotient of 60.00001 gives
// 60 frames, while 60.5 gives 61. A zero or negative dt steps nothing.
void TestRuntime::StepSeconds(float seconds, float dt) {
    if (dt <= 0) return;
    // Counted in whole frames up front, so float sums cannot add a frame.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    StepFrames(frames, dt);
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame.
bool TestRuntime::StepUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        StepFrame(dt);
    }
    return pred();
}

Scene& TestRuntime::BuildScene(std::string_view name, const SceneBuilder& builder) {
    return runtime_.BuildScene(name, builder);
}

namespace {
GameObject* FindByName(Transform* t, std::string_view name) {
    if (t->gameObject()->name == name) return t->gameObject();
    for (Transform* c : t->children())
        if (GameObject* g = FindByName(c, name)) return g;
    return nullptr;
}
}  // namespace

GameObject* TestRuntime::Find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (isPath && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Scene* s : SceneManager::LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (!isPath) {
                if (GameObject* g = FindByName(root->transform(), nameOrPath)) return g;
                continue;
            }
            const size_t slash = nameOrPath.find('/');
            // For "Root/Child/Leaf" the root must be named "Root", and "Child/Leaf" is then looked
            // up below it. If that fails, the search goes on, since another root may share the
            // name.
            if (root->name != nameOrPath.substr(0, slash)) continue;
            if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

size_t TestRuntime::ErrorCount() const {
    size_t n = 0;
    for (const auto& line : Log::Captured())
        if (line.level == LogLevel::Error) ++n;
    return n;
}

int TestRuntime::BeforeEachFrame(FrameCallback fn) {
    beforeFrame_.push_back({++nextHook_, std::move(fn)});
    return nextHook_;
}

void TestRuntime::RemoveBeforeEachFrame(int id) {
    for (auto it = beforeFrame_.begin(); it != beforeFrame_.end(); ++it)
        if (it->id == id) {
            beforeFrame_.erase(it);
            return;
        }
}

}  // namespace eng::test

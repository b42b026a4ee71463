#pragma once
// The headless test harness: a fresh runtime per test with a simulated
// clock, scenes built in code or loaded by name, look-ups by name or path
// (inactive objects included), and the console captured.
//
//   TEST_F(RuntimeTest, DoorOpens) {
//       rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("Door")->AddComponent<Door>(); });
//       rt.StepSeconds(1.0f);
//       EXPECT_TRUE(rt.Get<Door>("Door")->open);
//   }
//
// Scripted input plugs in through BeforeEachFrame: its callbacks run at the
// start of every step the harness makes, before the runtime's frame, so
// presses, drags and releases queued there are seen by that frame's input
// phase.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace eng::test {

inline constexpr float kFrameDt = 1.0f / 60.0f;

class TestRuntime {
public:
    TestRuntime();
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Runtime& runtime() { return runtime_; }

    // ---- clock ----
    void StepFrame(float dt = kFrameDt);
    void StepFrames(int frames, float dt = kFrameDt);
    // Frames of dt until at least `seconds` of frame time have passed
    // (unscaled: the time scale does not change how many frames run).
    void StepSeconds(float seconds, float dt = kFrameDt);
    // Frames until pred() holds, at most maxFrames; returns whether it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 10000, float dt = kFrameDt);
    void SetTimeScale(float scale) { Time::SetTimeScale(scale); }
    int frame() const { return Time::frameCount(); }

    // ---- scenes ----
    // Builds the scene now (awake and enabled; Start runs in the next step).
    Scene& BuildScene(const SceneBuilder& builder) { return BuildScene("Test", builder); }
    Scene& BuildScene(std::string_view name, const SceneBuilder& builder);
    // Loads a registered scene now. False (with a console line) if unknown.
    bool LoadScene(std::string_view name) { return runtime_.LoadSceneNow(name); }
    std::string ActiveSceneName() const { return SceneManager::ActiveSceneName(); }
    // Game time since the last scene was loaded (by the test or the game).
    float SceneSeconds() const { return Time::time() - sceneLoadedAt_; }

    // ---- look-ups (inactive objects included) ----
    // A name finds the first object of that name depth-first in the loaded
    // scenes; a path "Root/Child/Leaf" goes from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* Get(std::string_view nameOrPath) const {
        GameObject* go = Find(nameOrPath);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // ---- console ----
    bool LogContains(std::string_view fragment) const { return Log::Contains(fragment); }
    const std::vector<LogLine>& LogLines() const { return Log::Captured(); }
    size_t ErrorCount() const;

    // ---- the input seam ----
    using FrameCallback = std::function<void(int nextFrame)>;
    int BeforeEachFrame(FrameCallback fn);
    void RemoveBeforeEachFrame(int id);

private:
    Runtime runtime_;
    struct Hook {
        int id;
        FrameCallback fn;
    };
    std::vector<Hook> beforeFrame_;
    float sceneLoadedAt_ = 0;
    EventToken sceneLoaded_{};
    int nextHook_ = 0;
};

// A fixture holding a fresh TestRuntime.
class RuntimeTest : public ::testing::Test {
protected:
    TestRuntime rt;
};

}  // namespace eng::test

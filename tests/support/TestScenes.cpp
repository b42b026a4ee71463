/*
 * Registers a small level whose tasks finish on touch release. The builder runs for the scene, not
 * at registration: it makes the level control first, then hangs each task under it and ties the
 * task's touch event to OnTap.
 */
#include "support/TestScenes.h"

#include <string>

#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace eng::test {

// Indices 0, 1 and 2 give x = -3, 0 and 3, a row centred on the origin.
Vector2 TestTaskPosition(int index) { return {-3.0f + 3.0f * static_cast<float>(index), 0}; }

void Level901_TapTask::OnTap() {
    ++releases;
    Done();
}

namespace {

void BuildLevel901(Scene&) {
    using namespace ::kit;
    Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = kTestLevelTimePlay}, cam);
    for (int i = 0; i < kTestLevelTasks; ++i) {
        auto* task = Task<Level901_TapTask>(
            level, Make("Task" + std::to_string(i + 1), level).At(TestTaskPosition(i)).Look({.size = {0.5f, 0.5f}}).Box());
        TouchOf(task)->eventOnMouseUp.Subscribe(*task, &Level901_TapTask::OnTap);
    }
}

}  // namespace

void RegisterTestScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kTestLevel, SceneKind::TestFixture, BuildLevel901);
}

}  // namespace eng::test

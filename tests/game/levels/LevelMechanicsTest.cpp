// The numbered levels' shared mechanics that the lower blocks do not give:
// the step to the next phase (slide, camera colour), the component-kit
// pointer point and completion through the scene's LevelCtrl, and the gate
// of raw pointer reads.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/LevelCtrl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "support/ConsoleCapture.h"
#include "support/InputScript.h"
#include "support/TestScenes.h"

namespace {

using levels_test::LevelPlay;

// Runs in the bare test level, which supplies the camera and level manager; the tests build the
// screen roots and parts they need by hand.
class LevelMechanicsTest : public LevelPlay {
protected:
    void SetUp() override { StartLevel(eng::test::kTestLevel); }
    eng::Transform* Root(const char* name, float x) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        return go->transform();
    }
    TouchSpriteRenderer* Part(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<TouchSpriteRenderer>();
    }
};

TEST_F(LevelMechanicsTest, ThePhaseStepsOnlyWhenItsLastPartIsTakenOff) {
    eng::Transform* one = Root("Phase1", 0);
    eng::Transform* two = Root("Phase2", 14.5f);
    TouchSpriteRenderer* a = Part("A");
    TouchSpriteRenderer* b = Part("B");
    std::vector<eng::Ref<TouchSpriteRenderer>> parts{a, b};
    const eng::Color next{0.2f, 0.4f, 0.6f, 1};
    // The roots trade places: `out` slides from 0 to 14.5 while `in` comes from 14.5 to 0, and the
    // camera's background turns to `colour`.
    const LevelMechanics::NextPhase step{.out = one, .in = two, .colour = next};

    EXPECT_FALSE(LevelMechanics::PartDone(parts, a, step));
    // One part is still on the list here, so a repeated call for the same part must not be counted
    // as the second one.
    EXPECT_FALSE(LevelMechanics::PartDone(parts, a, step)) << "a part taken off twice steps nothing";
    rt.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(one->position().x, 0);

    bool arrived = false;
    auto moves = LevelMechanics::PartDone(parts, b, step);
    ASSERT_TRUE(moves);
    // The step hands back its running moves, so a caller can hang its own work on the end of the
    // slide. The callback is attached before the clock advances; at 0.5 s it has not run, by 1.1 s
    // it has.
    moves->out.OnComplete([&] { arrived = true; });
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(arrived);
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(arrived) << "the outgoing move ends after 1 s";
    EXPECT_FLOAT_EQ(one->position().x, 14.5f);
    EXPECT_FLOAT_EQ(two->position().x, 0);
    const eng::Color bg = level()->cam->backgroundColor;
    EXPECT_NEAR(bg.r, next.r, 1e-4f);
    EXPECT_NEAR(bg.b, next.b, 1e-4f);

    std::vector<eng::Ref<TouchSpriteRenderer>> none;
    // The step belongs to the call that takes the last part off, not to the list being empty.
    EXPECT_FALSE(LevelMechanics::PartDone(none, a, step)) << "a list empty from the start never steps";
}

TEST_F(LevelMechanicsTest, KitScenesReachThePointerAndTheWinThroughTheirLevelCtrl) {
    eng::test::ConsoleCapture console;
    // The press is held through all the reads below and lies away from the origin, so the (0, 0)
    // read without a LevelCtrl cannot be mistaken for the pointer.
    input.Press({1.5f, -2}).Wait(1);
    PlayInput();
    EXPECT_EQ(LevelMechanics::KitPointerWorld(), eng::Vector2(0, 0)) << "no LevelCtrl: no point";
    const int open = level()->GetCountItem();
    LevelMechanics::CompletedLevel();
    // Without a LevelCtrl, completion leaves one warning and the open item count as it was,
    // instead of failing.
    EXPECT_EQ(console.Count(eng::LogLevel::Warning), 1u);
    EXPECT_EQ(level()->GetCountItem(), open);

    // Nothing is passed to the mechanics: once the component exists in the scene and has a camera,
    // the same call gives the pressed point in world units.
    auto* ctrl = eng::GameObject::Create("Ctrl")->AddComponent<LevelCtrl>();
    ctrl->cam = level()->cam;
    const eng::Vector2 p = LevelMechanics::KitPointerWorld();
    EXPECT_NEAR(p.x, 1.5f, 1e-3f);
    EXPECT_NEAR(p.y, -2, 1e-3f);
    input.Release();
    PlayInput();
}

TEST_F(LevelMechanicsTest, RawPointerReadsWaitWhileTheLevelIsHeld) {
    EXPECT_TRUE(LevelMechanics::RawInputOpen());
    // The gate follows the flag at each call and does not latch, so it opens again as soon as the
    // hold is lifted. The flag is put back to false before the test ends.
    LevelManager::Instance->PendingGame = true;
    EXPECT_FALSE(LevelMechanics::RawInputOpen());
    LevelManager::Instance->PendingGame = false;
    EXPECT_TRUE(LevelMechanics::RawInputOpen());
}

}  // namespace

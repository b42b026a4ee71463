// The kit controllers of the numbered levels, each on a test-only scene:
// Level157, Level159 and Level165 are the scene's kit controller and win
// its level through CompletedLevel; Level158 enables its finished clay
// blocks' drags only once every one of them is shown.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/common/KitLevelControllers.h"
#include "game/levels/numbered/common/Level158.h"
#include "game/toolkit/components/ClickComponent.h"
#include "game/toolkit/components/DragDropComponent.h"

namespace {

using namespace ::kit;
using levels_test::LevelPlay;

// Three clay blocks (the second hidden), a button that shows it, and a
// button bound to the controller's check; a finish button completes the
// level.
constexpr const char* kClayScene = "Level914";
// The clay scene without its blocks and Show button, leaving Check and Finish over an empty list.
constexpr const char* kEmptyClayScene = "Level915";
// The same finish button under each plain kit controller.
constexpr const char* kPlainScenes[] = {"Level916", "Level917", "Level918"};

// Builds what the scenes share: camera, level, controller and a Finish button. The controller is
// returned so that BuildClay can hang more objects under it.
template <class Controller>
Controller* KitLevel() {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    auto* kit = Make("Kit", level).Add<Controller>();
    kit->cam = cam;
    auto* finish = Make("Finish", level).At(3, -5).Look({.size = {2, 1.4f}, .label = "Finish"}).Box()
                       .Add<ClickComponent>();
    // Bound by method name, so the same line serves whichever controller type the template is
    // given.
    finish->clickEvent.AddCall(*kit, "CompletedLevel");
    return kit;
}

// The blocks stand at x = -3, 0 and 3 with their drags switched off, so a drag found enabled later
// was enabled by the controller's check. Without blocks the function stops after the Check button
// and clayBlockDones stays empty.
void BuildClay(bool withBlocks) {
    auto* kit = KitLevel<Level158>();
    auto* check = Make("Check", kit).At(-3, -5).Look({.size = {2, 1.4f}, .label = "Check"}).Box()
                      .Add<ClickComponent>();
    check->clickEvent.AddCall(*kit, &Level158::CheckActiveDragClayBlockDone);
    if (!withBlocks) return;
    eng::GameObject* hidden = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto block = Make("Clay" + std::to_string(i + 1), kit).At(-3.0f + 3.0f * static_cast<float>(i), 1)
                         .Look({.size = {1.6f, 1.6f}}).Box().Body(eng::RigidbodyType2D::Kinematic);
        auto* drag = block.Add<DragDropComponent>();
        drag->SetEnabled(false);
        kit->clayBlockDones.emplace_back(drag);
        if (i == 1) hidden = block.Hidden();
    }
    kit->clayBlockDones.emplace_back();  // a missing entry is skipped
    auto* show = Make("Show", kit).At(0, -2.5f).Look({.size = {2, 1.4f}, .label = "Show"}).Box().Add<ClickComponent>();
    // The listener runs long after this function has returned, so it holds its own reference to
    // the block and tests it before use.
    show->clickEvent.AddListener([go = eng::Ref<eng::GameObject>(hidden)] {
        if (go) go->SetActive(true);
    });
}

// The fixture's constructor calls this for each test, as gtest builds a new fixture object every
// time. The static flag keeps the scenes from being registered again.
void RegisterKitControllerScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kClayScene, SceneKind::TestFixture, [](eng::Scene&) { BuildClay(true); });
    SceneRegistry::Register(kEmptyClayScene, SceneKind::TestFixture, [](eng::Scene&) { BuildClay(false); });
    // The order here ties each name to its controller: Level916 runs Level157, Level917 runs
    // Level159 and Level918 runs Level165.
    SceneRegistry::Register(kPlainScenes[0], SceneKind::TestFixture, [](eng::Scene&) { KitLevel<Level157>(); });
    SceneRegistry::Register(kPlainScenes[1], SceneKind::TestFixture, [](eng::Scene&) { KitLevel<Level159>(); });
    SceneRegistry::Register(kPlainScenes[2], SceneKind::TestFixture, [](eng::Scene&) { KitLevel<Level165>(); });
}

class KitControllers : public LevelPlay {
protected:
    KitControllers() { RegisterKitControllerScenes(); }
    // Reads the component's enabled flag, not whether the block is shown. The name must belong to
    // an object of the loaded scene, since the result of Get is used without a check.
    bool DragOn(const char* block) const { return rt.Get<DragDropComponent>(block)->enabled(); }
};

// One hidden block holds back the drags of the shown ones too, which is why Clay1 and Clay3 are
// looked at after the first check.
TEST_F(KitControllers, ClayBlocksTakeDragsOnlyOnceEveryOneIsShown) {
    StartLevel(kClayScene);
    Tap("Check");
    EXPECT_FALSE(DragOn("Clay1")) << "the second block is still hidden";
    EXPECT_FALSE(DragOn("Clay3"));
    const eng::Vector2 start = At("Clay1");
    // The target lies 3 units to the right of Clay1, so a block that did follow the pointer would
    // show it in x.
    DragTo("Clay1", {0, 4});
    EXPECT_NEAR(At("Clay1").x, start.x, 1e-4f) << "a block without its drag does not move";

    // Show only activates the block; Check is tapped again because that button is what calls the
    // controller's check.
    Tap("Show");
    ASSERT_TRUE(Shown("Clay2"));
    Tap("Check");
    for (const char* block : {"Clay1", "Clay2", "Clay3"}) EXPECT_TRUE(DragOn(block)) << block;
    // These calls only write the script, and PlayInput runs it. The block starts at y = 1, so
    // ending near 4 proves that it followed the pointer.
    input.PressObject("Clay1").MoveTo({0, 4}).Wait(10).ReleaseAt({0, 4});
    PlayInput();
    EXPECT_NEAR(At("Clay1").y, 4, 0.05f) << "now it drags";
}

// With no blocks, the condition that all are shown has nothing to fail on, so the test makes sure
// that the check does not win the level by itself and that Finish still does.
TEST_F(KitControllers, AnEmptyListOfClayBlocksEnablesNothingAndBreaksNothing) {
    StartLevel(kEmptyClayScene);
    Tap("Check");
    EXPECT_FALSE(level()->IsWon());
    Tap("Finish");
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// Deriving from KitControllers brings in the constructor that registers the scenes; the parameter
// is the name of the scene to load.
class PlainKitController : public KitControllers, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlainKitController, IsTheScenesKitControllerAndWinsItsLevelThroughCompletedLevel) {
    StartLevel(GetParam());
    // The instance is tested before any tap, so the controller must have made itself known while
    // the scene started. The level is then seen not yet won, which leaves the Finish tap as the
    // cause of the win.
    ASSERT_NE(LevelControllerBase::Instance.get(), nullptr);
    EXPECT_FALSE(level()->IsWon());
    Tap("Finish");
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// Level157, Level159 and Level165.
INSTANTIATE_TEST_SUITE_P(Controllers, PlainKitController, ::testing::ValuesIn(kPlainScenes));

}  // namespace

// The hint step level's board tools on a small scene: the wiping tool's
// threshold reported on release, its lock, the cream tool handing over to
// the spray, the spray's reveal at its own step only, and the wipes pack.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/numbered/hint_step/HintStep_Music.h"
#include "game/levels/numbered/hint_step/HintStep_Scratch.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"
#include "engine/render/Placeholder.h"
#include "game/toolkit/RubsheetManager.h"

namespace {

using HintStep::StateHint;
using levels_test::LevelPlay;

constexpr const char* kBoard = "Level1913";

// Both progress fields of the wiper get the same meter, so wiping the one wet sheet feeds the
// Hint3 and the Hint5 progress alike. The tests mostly skip the wiping and call the progress
// handlers directly with chosen values.
void BuildBoard(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    FaceAt({0, 5});
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("StateManager", level).Add<HintStep::StateManager>();
    Make("MusicManager", level).Add<HintStep::MusicManager>();
    const Scratch wet = ScratchSurface(level->transform(), cam, {.name = "Wet", .at = {0, -2, 0}, .size = {3, 2}, .order = 1});

    auto wiper = Make("Wiper", level).At(-3, 2).Look({.size = {1.2f, 1.2f}}).Box();
    auto* tool = wiper.Add<HintStep::ScratchUICore>();
    tool->CardManager = wet.sheet->GetComponent<RubsheetAsset::RubsheetManager>();
    tool->EraseProgressWetHint3 = wet.meter;
    tool->EraseProgressHint5 = wet.meter;
    tool->requiredHint = StateHint::Hint3;

    auto spray = Make("Spray", level).At(3, 2).Look({.size = {1.2f, 1.2f}}).Box();
    auto* nozzle = spray.Add<HintStep::Hint7Init>();
    nozzle->requiredHint = StateHint::Hint4;
    // The spray starts locked, so a test that uses it must either unlock it by hand or go through
    // the wiper's handover.
    nozzle->isLockedAfterComplete = true;
    // The sparkles stand at x = -1 and x = 1 on y = 0, named from 1: i = 0 gives Sparkle1 and i =
    // 1 gives Sparkle2.
    for (int i = 0; i < 2; ++i)
        nozzle->images.emplace_back(
            Make("Sparkle" + std::to_string(i + 1), level).At(-1 + 2.0f * static_cast<float>(i), 0)
                .Look({.size = {0.6f, 0.6f}}).sprite());
    // This link is how the wiper reaches the spray to unlock it once it is back.
    tool->_hint7Init = nozzle;

    auto pack = Make("Wipes", level).At(0, 4).Look({.size = {1.4f, 1.0f}}).Box();
    auto* wipe = pack.Add<HintStep::OpenWipe>();
    wipe->wipeCollider = pack.go()->GetComponent<eng::Collider2D>();
    wipe->newSprite = eng::Placeholder::MakeSprite("open", {1.4f, 1.0f});
}

class HintStepTools : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kBoard, SceneKind::TestFixture, BuildBoard); }
    // The components are looked up after StartLevel, since the scene's objects exist only then.
    // The step is set to Hint3, which is the wiper's requiredHint but not the spray's.
    void SetUp() override {
        checkTestScenePresses = true;
        StartLevel(kBoard);
        tool = Object("Wiper")->GetComponent<HintStep::ScratchUICore>();
        spray = Object("Spray")->GetComponent<HintStep::Hint7Init>();
        State()->currentHint = StateHint::Hint3;
    }
    static HintStep::StateManager* State() { return HintStep::StateManager::Instance(); }
    HintStep::ScratchUICore* tool = nullptr;
    HintStep::Hint7Init* spray = nullptr;
};

// The count is read straight after OnMouseUp, before the clock moves, so the report has to come
// from the release itself and not from the tool's way back.
TEST_F(HintStepTools, TheWetLayerCompletesAtItsThresholdOnceOnTheNextRelease) {
    int completed = 0;
    tool->OnCompleteHint3.Subscribe([&] { ++completed; });
    struct Case {
        float progress;
        int after;
    };
    // The cases run on one tool and build on each other: 0.989 stays below the threshold, 0.99
    // reaches it and counts one, and 1.0 leaves the count at one because the completion is already
    // reported.
    for (const Case& c : {Case{0.989f, 0}, Case{0.99f, 1}, Case{1.0f, 1}}) {
        SCOPED_TRACE(c.progress);
        tool->OnMouseDown();
        tool->OnEraseProgressWetHint3(c.progress);
        tool->OnMouseUp();
        EXPECT_EQ(completed, c.after);
        rt.StepSeconds(0.6f);
    }
    EXPECT_TRUE(tool->isOnCompleteHint3);
}

// The drag goes through the pointer, while the progress and the release are called directly, so
// the lock has to hold inside those handlers too. A shouldCompleteHint3 left set here would be a
// completion waiting for a later release.
TEST_F(HintStepTools, ALockedToolIgnoresPressesDragsReleasesAndProgress) {
    int completed = 0;
    tool->OnCompleteHint3.Subscribe([&] { ++completed; });
    tool->isLockedAfterComplete = true;
    const eng::Vector2 home = At("Wiper");
    DragAlong("Wiper", {{0, -2}, {0, -2}}, 6);
    tool->OnEraseProgressWetHint3(1.0f);
    tool->OnMouseUp();
    EXPECT_EQ(At("Wiper"), home);
    EXPECT_FALSE(tool->shouldCompleteHint3);
    EXPECT_EQ(completed, 0);
}

// Here a progress of 0.05 is enough to complete Hint5, far below the 0.99 that Hint3 needs. The
// completion flag is set at the release, but the locks change over only when the return has run.
TEST_F(HintStepTools, TheCreamToolHandsOverToTheSprayAfterItsReturn) {
    State()->currentHint = StateHint::Hint3;
    tool->OnMouseDown();
    tool->OnEraseProgressHint5(0.05f);
    tool->OnMouseUp();
    EXPECT_TRUE(tool->isOnCompleteHint5);
    EXPECT_TRUE(spray->isLockedAfterComplete) << "not before the tool is back";
    // The extra 0.1 s carries the clock past the end of the return, whatever returnDuration is set
    // to.
    rt.StepSeconds(tool->returnDuration + 0.1f);
    EXPECT_TRUE(tool->isLockedAfterComplete);
    EXPECT_FALSE(spray->isLockedAfterComplete);
}

TEST_F(HintStepTools, TheSprayRevealsOnlyAtItsStepAndReportsOnceAsItIsBack) {
    spray->isLockedAfterComplete = false;
    int revealed = 0;
    spray->onAllImagesRevealed.Subscribe([&] { ++revealed; });
    // The index is the number in the sparkle's name, so it counts from 1, unlike the loop in
    // BuildBoard.
    const auto alpha = [&](int i) { return Object("Sparkle" + std::to_string(i))->GetComponent<eng::SpriteRenderer>()->color().a; };
    ASSERT_EQ(alpha(1), 0);
    // At another step it moves but shows nothing, and angers.
    State()->currentHint = StateHint::Hint3;
    DragAlong("Spray", {At("Sparkle1"), At("Sparkle2"), At("Sparkle2")}, 8);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(alpha(1), 0);
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    // At its step both sparkle in; the release after that reports once.
    State()->currentHint = StateHint::Hint4;
    // Same path as before, so the changed step alone accounts for the different result. The drag
    // ends with the release, and the count is still 0 right after it because the report waits for
    // the spray's return.
    DragAlong("Spray", {At("Sparkle1"), At("Sparkle2"), At("Sparkle2")}, 8);
    EXPECT_EQ(revealed, 0);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(alpha(1), 1);
    EXPECT_EQ(alpha(2), 1);
    EXPECT_EQ(revealed, 1) << "shown before the release: reported as the spray is back";
    Tap("Spray");
    rt.StepSeconds(0.4f);
    EXPECT_EQ(revealed, 1) << "once";
}

// The sprite is kept before the tap to compare against. The disabled collider is what makes the
// opening final, as the pack can then no longer be hit by a press.
TEST_F(HintStepTools, TheWipesPackOpensOnce) {
    auto* pack = Object("Wipes")->GetComponent<eng::SpriteRenderer>();
    const auto closed = pack->sprite();
    Tap("Wipes");
    rt.StepSeconds(0.3f);
    EXPECT_NE(pack->sprite(), closed);
    EXPECT_FALSE(Object("Wipes")->GetComponent<eng::Collider2D>()->enabled());
}

}  // namespace

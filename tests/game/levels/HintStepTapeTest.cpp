// The hint step level's tape roll on a small scene: its reach, a strip
// that grows along its place (in width or height only), a taped place
// refused, and the fourth strip's completion, raised again by a fifth.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Placeholder.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/hint_step/HintStep_Music.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"
#include "game/levels/numbered/hint_step/HintStep_Tape.h"

namespace {

using eng::Vector3;
using HintStep::StateHint;
using levels_test::LevelPlay;

constexpr const char* kTape = "Level1916";
constexpr int kPlaces = 5;

void BuildTape(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("StateManager", level).Add<HintStep::StateManager>();
    Make("MusicManager", level).Add<HintStep::MusicManager>();
    auto roll = Make("Roll", level).At(0, -5).Look({.size = {1, 1}}).Box();
    auto* tape = roll.Add<HintStep::TapRollManager>();
    tape->requiredHint = StateHint::Hint6;
    tape->snapDistance = 1;
    for (int i = 0; i < kPlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = -4 + 2.0f * static_cast<float>(i);
        const bool upright = i == 1;  // the second place runs upward
        HintStep::TapRollManager::TargetPoint p;
        p.target = Make("Place" + n, level).At(x, 2).transform();
        p.startMove = Make("Start" + n, level).At(upright ? x : x - 0.5f, upright ? 1.5f : 2).transform();
        p.endMove = Make("End" + n, level).At(upright ? x : x + 0.5f, upright ? 2.5f : 2).transform();
        p.tapeSprite = eng::Placeholder::MakeSprite("", {1, 1});
        tape->targetPoints.push_back(p);
    }
}

class HintStepTape : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kTape, SceneKind::TestFixture, BuildTape); }
    void SetUp() override {
        StartLevel(kTape);
        roll = Object("Roll")->GetComponent<HintStep::TapRollManager>();
        HintStep::StateManager::Instance()->currentHint = StateHint::Hint6;
        roll->onDragComplete.Subscribe([this] { ++completions; });
    }
    // Lets go of the roll at that offset from a place and waits out its run.
    void ReleaseNear(int place, Vector3 off) {
        roll->OnMouseDown();
        roll->transform()->SetPosition(Object("Place" + std::to_string(place))->transform()->position() + off);
        roll->OnMouseUp();
        rt.StepSeconds(1.0f);
    }
    eng::GameObject* Strip(int place) const {
        eng::Transform* p = Object("Place" + std::to_string(place))->transform();
        return p->childCount() ? p->GetChild(0)->gameObject() : nullptr;
    }
    HintStep::TapRollManager* roll = nullptr;
    int completions = 0;
};

TEST_F(HintStepTape, TheRollSnapsOnlyStrictlyWithinReachAndLaysEachPlaceOnce) {
    ReleaseNear(1, {1, 0, 0});
    EXPECT_EQ(Strip(1), nullptr) << "exactly the reach away: back";
    EXPECT_NEAR(At("Roll").y, -5, 1e-3f);
    ReleaseNear(1, {0.99f, 0, 0});
    ASSERT_NE(Strip(1), nullptr);
    EXPECT_EQ(Strip(1)->name, "Tape_Place1");
    EXPECT_NEAR(Strip(1)->transform()->localScale().x, 1, 1e-3f) << "full length along its place";
    EXPECT_NEAR(Strip(1)->transform()->localScale().y, 1, 1e-3f);
    EXPECT_NEAR(At("Roll").y, -5, 1e-3f) << "back where it was first picked up";

    // An upright place grows the strip in height only.
    roll->OnMouseDown();
    roll->transform()->SetPosition(Object("Place2")->transform()->position());
    roll->OnMouseUp();
    rt.StepSeconds(0.25f);
    ASSERT_NE(Strip(2), nullptr);
    EXPECT_EQ(Strip(2)->transform()->localScale().x, 1);
    EXPECT_GT(Strip(2)->transform()->localScale().y, 0.1f);
    EXPECT_LT(Strip(2)->transform()->localScale().y, 0.95f);
    rt.StepSeconds(1.0f);

    // A taped place sends the roll back with no new strip.
    ReleaseNear(1, {0, 0, 0});
    EXPECT_EQ(Object("Place1")->transform()->childCount(), 1);
    EXPECT_EQ(roll->completedTargets.size(), 2u);
}

TEST_F(HintStepTape, TheFourthStripCompletesTheStepAndAFifthDoesAgain) {
    for (int place = 1; place <= kPlaces; ++place) {
        ReleaseNear(place, {0, 0, 0});
        EXPECT_EQ(completions, place < 4 ? 0 : place - 3) << "after place " << place;
    }
}

}  // namespace

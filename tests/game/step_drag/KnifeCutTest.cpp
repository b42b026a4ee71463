// The washing level's knife making one long cut (no chop points): the cut
// line follows the knife to its end, and the end comes about two knife
// times after the start. The tomato's knife under frames longer than a
// pass: every pass still runs its closing, and its end comes a second after
// the last.
#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV14/Knife_LvlSp5.h"
#include "game/levels/special/SPCLV4/TomatoKnife.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;

namespace {

// Plays two knives in small scenes built here and registered under level names of their own. The
// long cut starts with a call to OnMove and is followed through the "Process" value of the
// sprites' materials. The tomato's knife starts when its hidden object is switched on, and is then
// driven by frames of two seconds. Both fixtures share one SetUp, which registers the scenes and
// starts the one that Scene() names.
constexpr const char* kLongCut = "Level2010";
constexpr float kKnifeTime = 0.5f;

void BuildLongCut(eng::Scene&) {
    using namespace kit;
    LevelControl* level = LevelRoot({.TimePlay = 600}, GameCamera());
    auto* steps = Make("Steps", level).Add<StepManager>();
    auto* step = Make("Step", level).Add<ItemStep>();
    steps->itemSteps.emplace_back(step);
    level->itemGames.emplace_back(step);
    auto bread = Make("Bread", level).Look(Flat({4, 1}, eng::Color::white(), 0));
    auto crust = Make("Crust", level).At(2, 0).Look(Flat({1, 1}, eng::Color::white(), 0));
    auto* knife = Make("Cut", level).Add<Knife_LvlSp5>();
    // Stands away from the cut, so the halfway check also proves that the knife was first put at
    // PointStart: from x -2 to 2 halfway is 0, while from 5 it would be 3.5.
    knife->Knife_Obj = Make("Knife", level).At(5, 5).go();
    knife->PointStart = Make("From", level).At(-2, 1).go();
    knife->PointEnd = Make("To", level).At(2, 1).go();
    knife->timeKnife = kKnifeTime;
    knife->sprMain = {bread.sprite()};
    knife->sprLast = {crust.sprite()};
    // The crust is in sprLast too, so it first shows the cut line like the bread and is hidden
    // only when the cut ends.
    knife->ObjHides = {crust.go()};
    knife->ObjShows = {Make("Done", level).Hidden().go()};
}

constexpr const char* kTomato = "Level2025";

void BuildTomato(eng::Scene&) {
    using namespace kit;
    LevelControl* level = LevelRoot({.TimePlay = 600}, GameCamera());
    // Hidden, so that the knife does not begin until the test switches it on and can count the
    // frames from there.
    auto cut = Make("Cut", level).Hidden();
    auto* knife = cut.Add<TomatoKnife>();
    knife->time = 0.5f;
    knife->Knife = Make("Knife", cut).go();
    // The four points share two objects, so both pairs run the same way, from x -1 to 1.
    knife->point_0 = knife->point_2 = Make("From", cut).At(-1, 0).go();
    knife->point_1 = knife->point_3 = Make("To", cut).At(1, 0).go();
    for (int i = 0; i < 4; ++i) knife->tomatos.emplace_back(Make("Slice" + std::to_string(i), cut).Hidden().go());
    knife->Tomato_0 = Make("Whole", cut).go();
    knife->Tomato_1 = Make("Rounds", cut).Hidden().go();
    knife->Tomato_2 = Make("Halving", cut).Hidden().go();
    knife->Tomato_3 = Make("Quartering", cut).Hidden().go();
    knife->Tomato_4 = Make("Seeds", cut).Hidden().go();
    knife->Tomato_5 = Make("Stalk", cut).go();
    // Hangs on the level and not on the cut, so only the call in EventDones brings it into sight.
    auto done = Make("Done", level).Hidden();
    knife->EventDones.emplace_back().AddCall(*done.go(), &eng::GameObject::SetActive, true);
}

class KnifeCut : public StepDragPlay {
protected:
    // The static flag keeps the registering to once per process. Both scenes are registered
    // together because TomatoCut runs this same function, and either fixture may come first.
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            SceneRegistry::Register(kLongCut, SceneKind::TestFixture, BuildLongCut);
            SceneRegistry::Register(kTomato, SceneKind::TestFixture, BuildTomato);
        }
        registered = true;
        // Scene() is virtual and called from SetUp, not from a constructor, so TomatoCut's
        // override takes effect.
        StartLevel(Scene());
        rt.StepFrames(1);
    }
    // The value lies on the same axis as the knife's x and is not measured from the sprite's
    // middle: the crust stands at x 2, yet its line is compared with the knife directly.
    float Line(const char* name) { return Of<eng::SpriteRenderer>(name)->material()->GetFloat("Process"); }
    virtual const char* Scene() const { return kLongCut; }
};

class TomatoCut : public KnifeCut {
protected:
    const char* Scene() const override { return kTomato; }
};

// With a knife time of 0.5 s the checks fall at 0.25 s (halfway), 0.75 s (knife at the end, cut
// not finished), 0.975 s (still not) and 1.075 s (finished), which closes in on an end at about 1
// s.
TEST_F(KnifeCut, OneLongCutTheLineFollowingTheKnifeThenTheEndAfterTwoKnifeTimes) {
    Of<Knife_LvlSp5>("Cut")->OnMove();
    EXPECT_FLOAT_EQ(Line("Bread"), -2) << "the line starts where the knife starts";
    EXPECT_EQ(Of<eng::SpriteRenderer>("Bread")->material()->GetFloat("Arrow"), 0.0f);
    EXPECT_EQ(Of<eng::SpriteRenderer>("Crust")->material()->GetFloat("Arrow"), 1.0f);
    rt.StepSeconds(0.5f * kKnifeTime);
    EXPECT_NEAR(At("Knife").x, 0, 0.1f) << "halfway, linearly";
    // The line is read before the knife moves in a frame: it is at most a
    // frame's move behind.
    EXPECT_NEAR(Line("Bread"), At("Knife").x, 0.15f);
    // The knife covers 4 units in 0.5 s, about 0.13 in a sixtieth of a second, so 0.15 allows one
    // frame's lag and no more.
    EXPECT_NEAR(Line("Crust"), At("Knife").x, 0.15f);
    rt.StepSeconds(kKnifeTime);
    EXPECT_NEAR(At("Knife").x, 2, 1e-3f);
    EXPECT_FALSE(Shown("Done"));
    rt.StepSeconds(0.45f * kKnifeTime);
    EXPECT_FALSE(Shown("Done"));
    rt.StepSeconds(0.2f * kKnifeTime);
    EXPECT_TRUE(Shown("Done"));
    EXPECT_NEAR(Line("Bread"), 2, 1e-3f) << "the cut goes through to the end";
    EXPECT_FALSE(Shown("Crust"));
}

// Each frame of 2 s is four times the 0.5 s pass, so a pass ends within one frame and its closing
// comes in the next. The checks go frame by frame because a skipped closing would leave its pieces
// shown or hidden wrongly.
TEST_F(TomatoCut, AFrameLongerThanAPassStillRunsEveryClosingAndTheEndComesASecondLater) {
    Object("Cut")->SetActive(true);
    rt.StepFrame();
    EXPECT_FALSE(Shown("Slice0")) << "the first frame places the knife at the start";
    rt.StepFrame(2);  // past the pass's end in one frame
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown("Slice" + std::to_string(i)));
    EXPECT_TRUE(Shown("Whole")) << "the closing comes with the next frame";
    rt.StepFrame(2);
    EXPECT_FALSE(Shown("Whole"));
    EXPECT_TRUE(Shown("Rounds"));
    EXPECT_TRUE(Shown("Halving"));
    rt.StepFrame(2);
    EXPECT_FALSE(Shown("Halving"));
    EXPECT_TRUE(Shown("Quartering"));
    EXPECT_TRUE(Shown("Knife"));
    rt.StepFrame(2);
    EXPECT_FALSE(Shown("Knife"));
    EXPECT_FALSE(Shown("Rounds"));
    EXPECT_FALSE(Shown("Quartering"));
    EXPECT_FALSE(Shown("Stalk"));
    EXPECT_TRUE(Shown("Seeds"));
    EXPECT_FALSE(Shown("Done"));
    // The wait counts from the frame of the last closing, and that frame's own 2 s must not use it
    // up: nothing at 0.9 s, the end by 1.05 s.
    rt.StepSeconds(0.9f);
    EXPECT_FALSE(Shown("Done"));
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(Shown("Done")) << "its lists run a second after the last pass";
}

}  // namespace

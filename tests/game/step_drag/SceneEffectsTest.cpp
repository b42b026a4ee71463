// The step scenes' small effects, on the clock: sprite frames then the
// switch and the hide, delayed shows, fades that hide, the squash, and a
// follower that waits for its own step.
#include <string>

#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/SceneEffects.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

constexpr const char* kEffects = "Level1952";

eng::SpritePtr Frame() { return eng::Sprite::Create(eng::Texture2D::Create(4, 4)); }

void BuildEffects(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    for (const char* name : {"StepA", "StepB"}) {
        auto* step = Make(name, level).Add<ItemStep>();
        steps->itemSteps.emplace_back(step);
        level->itemGames.emplace_back(step);
    }
    // Three frames; then Done shows and Drop hides; index 5 also waits 2 s.
    for (const auto& [name, set] : {std::pair{"Drip", 0}, std::pair{"DripEmpty", 1}, std::pair{"DripLong", 5}}) {
        const std::string n = name;
        auto drip = Make(n, level).Look(Flat({1, 1}, eng::Color::white(), 1));
        auto* anim = drip.Add<AnimLiqid_Vek>();
        anim->index = set;
        anim->spr = drip.sprite();
        // Six slots so that index 5 exists. Only slots 0 and 5 get pictures below, so DripEmpty,
        // with index 1, plays a set of no frames.
        anim->typeLiqid_Vek.resize(6);
        anim->typeLiqid_Vek[0].sprs = {Frame(), Frame(), Frame()};
        anim->typeLiqid_Vek[5].sprs = {Frame()};
        anim->ObjHideDones = {Make(n + "Drop", level).go()};
        anim->ObjShowDones = {Make(n + "Done", level).Hidden().go()};
        anim->ObjShowDones1 = {Make(n + "Later", level).Hidden().go()};
    }
    auto* later = Make("Later", level).Add<ItemActive_Vek>();
    later->time = 0.5f;
    later->ObjOnTouchs = {Make("LaterOn", level).Hidden().go()};
    later->ObjOffTouchs = {Make("LaterOff", level).go()};
    auto fade = Make("FadeOut", level).Look(Flat({1, 1}, eng::Color::white(), 1));
    auto* out = fade.Add<Opacity_Sprite_On_Off>();
    out->timeDelay = 0.3f;
    out->timeAnim = 0.4f;
    auto squashed = Make("Squashed", level).Look(Flat({1, 1}, eng::Color::white(), 1));
    // Squash starts hidden so that the test's first SetActive(true) is its first showing.
    auto squash = Make("Squash", level).Hidden();
    squash.Add<animScale>()->Target = squashed.go();
    // A line for the second step, under a target already high enough.
    auto* fur = Make("Fur", level).Add<Fur_line_Vek>();
    fur->Fur_line = Make("FurLine", level).At(0, -2).Hidden().go();
    fur->target = Make("FurTarget", level).At(1, 3).go();
    // The target stands at y 3, above this 2, so height alone would let the line show at once.
    // What holds it back is `index` 1 against the manager's starting step, 0.
    fur->pointOn = 2;
    fur->index = 1;
}

class SceneEffects : public StepDragPlay {
protected:
    void SetUp() override {
        // SetUp runs before each test, so the static keeps later tests in the same process from
        // registering the scene again. Registering has to come before StartLevel, which asks for
        // the scene by name.
        static bool registered = false;
        if (!registered) SceneRegistry::Register(kEffects, SceneKind::TestFixture, BuildEffects);
        registered = true;
        StartLevel(kEffects);
    }
    const eng::Sprite* Showing(const std::string& name) { return rt.Get<eng::SpriteRenderer>(name)->sprite().get(); }
};

TEST_F(SceneEffects, SpriteFramesEveryFifteenHundredthsThenTheSwitchAndTheHide) {
    auto* anim = rt.Get<AnimLiqid_Vek>("Drip");
    const auto& frames = anim->typeLiqid_Vek[0].sprs;
    rt.StepFrames(1);
    EXPECT_EQ(Showing("Drip"), frames[0].get());
    // The extra 0.01 s carries through the test: the checks fall at about 0.16, 0.31, 0.46 and
    // 0.61 s, each just past a multiple of 0.15. Three frames take 0.45 s and the wait after them
    // ends at 0.60.
    rt.StepSeconds(0.16f);
    EXPECT_EQ(Showing("Drip"), frames[1].get());
    rt.StepSeconds(0.15f);
    EXPECT_EQ(Showing("Drip"), frames[2].get());
    rt.StepSeconds(0.15f);
    EXPECT_FALSE(Shown("DripDone")) << "one more 0.15 s after the last frame";
    EXPECT_TRUE(Shown("Drip"));
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(Shown("DripDone"));
    EXPECT_FALSE(Shown("DripDrop"));
    EXPECT_FALSE(Shown("Drip")) << "it hides itself";
    EXPECT_FALSE(Shown("DripEmptyDrop")) << "an empty set switches after 0.15 s";
    EXPECT_FALSE(Shown("DripEmpty"));
    // Shown again, it plays again from its first frame.
    Get("DripDone")->SetActive(false);
    // DripDone was hidden by hand just above, or it would still be on from the first run and the
    // last check would prove nothing. The 0.7 s below cover the 0.6 s of a whole run.
    Get("Drip")->SetActive(true);
    rt.StepSeconds(0.7f);
    EXPECT_TRUE(Shown("DripDone"));
}

TEST_F(SceneEffects, TheLongSetSwitchesItsSecondObjectsTwoSecondsLater) {
    // One frame and the wait after it take 0.30 s, so Done is on by 0.35. The two seconds then end
    // near 2.30, between the checks at 2.15 and 2.45.
    rt.StepSeconds(0.35f);
    EXPECT_TRUE(Shown("DripLongDone"));
    EXPECT_TRUE(Shown("DripLong")) << "it waits first";
    EXPECT_EQ(Showing("DripLong"), nullptr) << "with no picture";
    rt.StepSeconds(1.8f);
    EXPECT_FALSE(Shown("DripLongLater"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("DripLongLater"));
    EXPECT_FALSE(Shown("DripLong"));
    EXPECT_FALSE(Shown("DripLater")) << "other sets switch no second objects";
}

TEST_F(SceneEffects, DelayedShowsAndAFadeOutThatHides) {
    const auto alpha = [&] { return rt.Get<eng::SpriteRenderer>("FadeOut")->material()->color().a; };
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(alpha(), 1, 1e-4f) << "the fade waits 0.3 s";
    // The clock reads 0.45 s here, just short of the 0.5 s delay of Later. The next steps bring it
    // to 0.55, in the middle of the fade, and 0.75, past its end at 0.7.
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("LaterOn"));
    EXPECT_TRUE(Shown("FadeOut"));
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("LaterOn"));
    EXPECT_FALSE(Shown("LaterOff"));
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1) << "fading";
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("FadeOut")) << "hidden once faded, 0.3 + 0.4 s";
}

TEST_F(SceneEffects, TheSquashPlaysEachTimeItIsShown) {
    eng::Transform* t = Get("Squashed")->transform();
    // The second pass catches a squash that plays on the first showing alone: the scale would then
    // stay at 1 when the dip is checked.
    for (int time = 0; time < 2; ++time) {
        Get("Squash")->SetActive(true);
        rt.StepSeconds(0.15f);
        EXPECT_NEAR(t->localScale().y, animScale::kSquash, 0.02f) << "showing " << time;
        rt.StepSeconds(0.2f);
        EXPECT_NEAR(t->localScale().y, 1, 1e-3f);
        Get("Squash")->SetActive(false);
    }
}

TEST_F(SceneEffects, ALineOfALaterStepWaitsForItsStepThenShowsAndFollowsItsTarget) {
    rt.StepFrames(5);
    EXPECT_FALSE(Shown("FurLine")) << "its target is high enough, but its step is not on";
    EXPECT_EQ(StepManager::index, 0);

    // Next gives false while a step is left. These are ASSERTs because the checks below mean
    // nothing unless the index has reached 1.
    ASSERT_FALSE(StepManager::Instance->Next()) << "the first step of two";
    ASSERT_EQ(StepManager::index, 1);
    rt.StepFrame();
    EXPECT_TRUE(Shown("FurLine")) << "its own step, its target high enough";
    EXPECT_LT(Near(At("FurLine"), {1, -2}), 1e-4f) << "under the target's x, its own y kept";

    // Once on, it follows the target's x wherever the target goes, even low.
    Get("FurTarget")->transform()->SetPosition({-2.5f, 0, 0});
    // The target now stands at y 0, below the 2 of `pointOn`, so this frame shows that the height
    // counts for switching the line on and not for keeping it on.
    rt.StepFrame();
    EXPECT_TRUE(Shown("FurLine"));
    EXPECT_LT(Near(At("FurLine"), {-2.5f, -2}), 1e-4f);
}

}  // namespace

// Tween kinds for sprites, world text, materials and cameras: values over
// time, kill by target, and silent ends when the target goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

class RenderTweenTest : public test::RuntimeTest {
protected:
    // Turns the time into whole frames, rounding so that a quotient just below an integer does not
    // lose one: 0.5 seconds at 0.125 is 4 frames. That step is exact in binary, so adding it up
    // brings no drift and end values can be compared exactly.
    void Run(float seconds, float dt = 0.125f) {
        for (long i = std::lround(seconds / dt); i > 0; --i) rt.StepFrame(dt);
    }
};

TEST_F(RenderTweenTest, SpriteFadeChangesOnlyAlphaAndColourTheWhole) {
    auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    r->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    // Linear, so that half the time means half the value: alpha is 0.5 after 0.5 seconds. The
    // later ColorTo is checked at its end alone, where the ease makes no difference.
    Tween::FadeTo(*r, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(r->color().a, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(r->color().r, 0.2f);
    Run(0.5f);
    EXPECT_EQ(r->color(), Color(0.2f, 0.4f, 0.6f, 0));
    Tween::ColorTo(*r, Color(1, 1, 1, 1), 0.5f);
    Run(0.5f);
    EXPECT_EQ(r->color(), Color(1, 1, 1, 1));
}

TEST_F(RenderTweenTest, KillByRendererAndSilentEndOnDestroy) {
    auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    bool completed = false;
    Tween::FadeTo(*r, 0, 1).OnComplete([&] { completed = true; });
    Run(0.25f);
    EXPECT_TRUE(Tween::IsTweening(r));
    EXPECT_EQ(Tween::KillTarget(r), 1);
    // Taken after the kill. The next run is long enough for the fade to have finished, so an equal
    // alpha shows that it stopped where it was.
    float a = r->color().a;
    Run(1);
    EXPECT_EQ(r->color().a, a);
    EXPECT_FALSE(completed);
    Tween::FadeTo(*r, 0, 1).OnComplete([&] { completed = true; });
    Destroy(r->gameObject());
    // Longer than the one-second fade, so a tween that outlived its target would have completed by
    // now.
    Run(1.5f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::TotalActive(), 0);
}

TEST_F(RenderTweenTest, MaterialFloatColourAndOffset) {
    auto wipe = Material::Create("Effects/Wipe");
    wipe->SetFloat("_brushSize", 25);
    Tween::FloatTo(*wipe, "_brushSize", 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(wipe->GetFloat("_brushSize"), 12.5f, 1e-4);
    Run(0.5f);
    EXPECT_EQ(wipe->GetFloat("_brushSize"), 0.0f);  // exactly the end value
    auto m = Material::Create("Sprites/Default");
    Tween::FadeTo(*m, 0.25f, 0.5f);
    // Runs alongside the fade on the same material; the two touch different properties and both
    // must reach their end.
    Tween::OffsetTo(*m, {1, 0}, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(m->color().a, 0.25f);
    EXPECT_EQ(m->color().r, 1.0f);
    EXPECT_EQ(m->mainTextureOffset(), Vector2(1, 0));
    Tween::ColorTo(*m, Color(0, 1, 0, 1), 0.5f, "_Color");
    Run(0.5f);
    EXPECT_EQ(m->color(), Color(0, 1, 0, 1));
}

TEST_F(RenderTweenTest, KillByMaterialAndEndWhenNobodyHoldsIt) {
    auto m = Material::Create("Effects/Shine");
    Tween::FloatTo(*m, "_ShineLocation", 1, 1);
    Tween::FloatTo(*m, "_ShineLocation", 1, 2);
    Run(0.25f);
    // Both tweens drive the same property and both are counted, so starting the second did not
    // replace the first.
    EXPECT_EQ(Tween::KillTarget(m.get()), 2);
    float at = m->GetFloat("_ShineLocation");
    Run(1);
    EXPECT_EQ(m->GetFloat("_ShineLocation"), at);
    bool completed = false;
    Tween::FloatTo(*m, "_ShineLocation", 0, 1).OnComplete([&] { completed = true; });
    // This drops the last handle while the tween is running. It works because a tween does not
    // keep its material alive.
    m.reset();  // the material is gone: the tween ends without touching it
    Run(1.5f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::TotalActive(), 0);
}

TEST_F(RenderTweenTest, CameraSizeAndBackground) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    Tween::OrthoSizeTo(*cam, 7, 1).SetEase(Ease::Linear);
    Tween::BackgroundColorTo(*cam, Color(1, 0, 0, 1), 1);
    Run(0.5f);
    EXPECT_NEAR(cam->orthographicSize, 6, 1e-4);
    Run(0.5f);
    EXPECT_EQ(cam->orthographicSize, 7.0f);
    EXPECT_EQ(cam->backgroundColor, Color(1, 0, 0, 1));
    // A relative target is added to the current value, so 7 + 2 gives 9.
    Tween::OrthoSizeTo(*cam, 2, 1).SetRelative();
    Run(1);
    EXPECT_EQ(cam->orthographicSize, 9.0f);
    // Finished tweens are no longer attached to the camera, so there is nothing left to kill.
    EXPECT_EQ(Tween::KillTarget(cam), 0);
}

TEST_F(RenderTweenTest, WorldTextFade) {
    auto* t = GameObject::Create("t")->AddComponent<TextMesh>();
    Tween::FadeTo(*t, 0, 0.5f);
    Run(0.5f);
    EXPECT_EQ(t->color.a, 0.0f);
    EXPECT_EQ(t->color.r, 1.0f);
}

}  // namespace

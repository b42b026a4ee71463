// The spinner of waits outside any scene object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/debug/LoadingIndicatorWithoutComponent.h"
#include "sdk/debug/RoutineRunner.h"
#include "support/TestRuntime.h"

namespace Veltra {
namespace {

using eng::test::RuntimeTest;

// Degrees about z. The value can wrap at a full turn, which is why the tests compare angles
// through Turned.
float Angle(const LoadingIndicatorWithoutComponent& spinner) {
    return spinner.rectTransform()->transform()->localEulerAngles().z;
}

// The turn from `from` to `to` the positive way, in [0, 360).
float Turned(float from, float to) { return std::fmod(to - from + 720.0f, 360.0f); }

TEST_F(RuntimeTest, SpinnerIsAStillOrangeSquareInTheMiddleUntilStarted) {
    rt.BuildScene([](eng::Scene&) {});
    // The constructor alone builds the canvas and the square; StartLoading only sets it turning,
    // as the 30 still frames at the end show.
    LoadingIndicatorWithoutComponent spinner;
    eng::GameObject* canvas = rt.Find("LoadingCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->renderMode, eng::RenderMode::ScreenSpaceOverlay);

    auto* image = rt.Get<eng::Image>("LoadingCanvas/LoadingImage");
    ASSERT_NE(image, nullptr);
    eng::RectTransform* rect = spinner.rectTransform();
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(100, 100));
    EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMin(), eng::Vector2(0.5f, 0.5f));
    ASSERT_TRUE(image->sprite);
    auto* texture = dynamic_cast<eng::Texture2D*>(image->sprite->texture().get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 96);
    EXPECT_EQ(texture->height(), 96);
    EXPECT_EQ(texture->GetPixel32(0, 0), (eng::Color32{255, 108, 37, 255}));
    EXPECT_EQ(texture->GetPixel32(95, 95), (eng::Color32{255, 108, 37, 255}));

    rt.StepFrames(30);
    EXPECT_FLOAT_EQ(Angle(spinner), 0.0f);
}

TEST_F(RuntimeTest, SpinnerTurns200DegreesASecond) {
    rt.BuildScene([](eng::Scene&) {});
    LoadingIndicatorWithoutComponent spinner;
    EXPECT_FLOAT_EQ(spinner.rotationSpeed(), 200.0f);
    spinner.StartLoading();
    const float start = Angle(spinner);

    rt.StepFrame();
    EXPECT_NEAR(Turned(start, Angle(spinner)), 200.0f / 60.0f, 1e-3f) << "about 3.33 degrees a frame at 60 fps";
    // 59 more frames make 60, one second, hence 200 degrees. The 48 after that make 108 frames,
    // 1.8 seconds, and 1.8 x 200 = 360, which Turned reports as 0.
    rt.StepFrames(59);
    EXPECT_NEAR(Turned(start, Angle(spinner)), 200.0f, 1e-2f);
    // A full turn takes 1.8 seconds.
    rt.StepFrames(48);
    EXPECT_NEAR(Turned(start, Angle(spinner)), 0.0f, 1e-2f);

    spinner.StopLoading();
    rt.StepFrame();
    EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
    EXPECT_FALSE(spinner.IsLoading());
}

TEST_F(RuntimeTest, SpinnerStoppedBeforeItStartedRemovesTheSquareAndStartsNothing) {
    rt.BuildScene([](eng::Scene&) {});
    LoadingIndicatorWithoutComponent spinner;
    spinner.StopLoading();
    rt.StepFrame();
    EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
    // The runner object is made on first use, so finding none shows that StopLoading did not ask
    // for it.
    EXPECT_EQ(rt.Find("RoutineRunner"), nullptr) << "no routine was started";
}

TEST_F(RuntimeTest, SpinnerWhoseCanvasWentEndsWithoutTouchingIt) {
    rt.BuildScene([](eng::Scene&) {});
    LoadingIndicatorWithoutComponent spinner;
    spinner.StartLoading();
    rt.StepFrame();
    // A scene load takes the canvas with it.
    rt.BuildScene("Next", [](eng::Scene&) {});
    // The routine is still scheduled when its canvas is gone. It has to notice this on its next
    // turn and end; the error count at the end shows that it did not use the dead object.
    rt.StepFrames(3);
    EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
    EXPECT_EQ(spinner.canvasObject(), nullptr);
    spinner.StopLoading();  // finds it gone: only the flag changes
    EXPECT_FALSE(spinner.IsLoading());
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(RuntimeTest, RunnerIsMadeAgainAfterItWasDestroyedAndItsRoutinesStop) {
    rt.BuildScene([](eng::Scene&) {});
    LoadingIndicatorWithoutComponent spinner;
    spinner.StartLoading();
    RoutineRunner* first = &RoutineRunner::Instance();
    rt.StepFrame();
    // From the next frame on `first` must not be used. The test therefore checks the state of the
    // second runner's object and does not compare the two pointers, since a new object may get the
    // old address.
    eng::Destroy(first->gameObject());
    rt.StepFrame();
    // Read after the frame in which the runner went, so a last turn before its removal cannot
    // spoil the comparison.
    const float angle = Angle(spinner);
    rt.StepFrames(10);
    EXPECT_FLOAT_EQ(Angle(spinner), angle) << "the routine died with its runner";

    // Asking for the instance again has to make a new runner and not hand back the destroyed one.
    // The old routine is not resumed: the spinner would need a new StartLoading.
    RoutineRunner* second = &RoutineRunner::Instance();
    ASSERT_NE(rt.Find("RoutineRunner"), nullptr);
    EXPECT_NE(second->gameObject(), nullptr);
    EXPECT_FALSE(second->gameObject()->IsDestroying());
    // The runner outlives a scene load.
    rt.BuildScene("Next", [](eng::Scene&) {});
    rt.StepFrame();
    EXPECT_NE(rt.Find("RoutineRunner"), nullptr);
}

}  // namespace
}  // namespace Veltra

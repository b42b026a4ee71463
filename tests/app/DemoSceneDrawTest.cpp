// The desktop backend draws the demo scene as its numbers place it, at
// several screen sizes: the background, the placeholder pictures, the
// button and the line of Korean, Japanese and Vietnamese text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DemoScene.h"
#include "engine/backend/sdl/DesktopHost.h"
#include "engine/content/ImageData.h"
#include "engine/platform/Screen.h"
#include "support/TestRuntime.h"

namespace {

// One screen size to test. The text in what becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct SizeCase {
    const char* what;
    int width, height;
};

class DemoSceneDraw : public eng::test::RuntimeTest, public ::testing::WithParamInterface<SizeCase> {
protected:
    // Runs after a failed ASSERT too, when host_ may still be null. Screen is static and outlives
    // the host, so it is reset for the next size.
    void TearDown() override {
        host_.reset();
        eng::Screen::Reset();
    }
    std::unique_ptr<eng::DesktopHost> host_;
};

TEST_P(DemoSceneDraw, ShowsTheDemoScene) {
    const SizeCase& c = GetParam();
    eng::DesktopHostSettings settings;
    settings.width = c.width;
    settings.height = c.height;
    settings.headless = true;
    settings.sound = false;
    std::string error;
    host_ = eng::DesktopHost::Open(settings, error);
    ASSERT_TRUE(host_) << error;
    RegisterDemoScene();
    ASSERT_TRUE(rt.LoadScene(demo::kSceneName));
    // Stepping runs the scene and Draw paints it, so the order here is step, draw, capture.
    rt.StepSeconds(0.5f);
    host_->Draw();
    const eng::ImageData png = host_->Capture();
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);

    const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
    // 96 pixels a unit at height 960, 64 at 640 and 80 at 800.
    const float pixelsPerUnit = H / (2 * demo::kOrthographicSize);
    const float uiScale = H / 960;  // the canvas matches the screen's height
    // Screen pixel (x, y from the top).
    auto at = [&](float x, float yFromTop) {
        const int px = static_cast<int>(x), py = static_cast<int>(yFromTop);
        return png.At(px, py);
    };
    // World y grows upwards and screen y downwards, hence the minus. At 540 x 960 the Apple's
    // centre (-1.3, 2.3) lands at about (145, 259).
    auto world = [&](float wx, float wy) { return at(W / 2 + wx * pixelsPerUnit, H / 2 - wy * pixelsPerUnit); };
    auto near = [](eng::Color32 got, const unsigned char rgb[3]) {
        return std::abs(got.r - rgb[0]) <= 6 && std::abs(got.g - rgb[1]) <= 6 && std::abs(got.b - rgb[2]) <= 6;
    };
    auto str = [](eng::Color32 p) {
        return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
    };

    for (auto [x, y] : {std::pair{3.0f, 3.0f}, {W - 4, H / 2}, {3, H - 4}})
        EXPECT_TRUE(near(at(x, y), demo::kBackground)) << "background at " << x << "," << y << ": " << str(at(x, y));
    for (const demo::Picture& p : demo::kPictures) {
        // Above the label, inside the picture's rim.
        const eng::Color32 got = world(p.x, p.y + p.height * 0.3f);
        EXPECT_TRUE(near(got, p.rgb)) << p.name << ": " << str(got);
    }
    const float buttonY = H / 2 - demo::kButtonY * uiScale;
    // 110 left of the centre and 30 above it is inside the 280 x 90 button, yet clear of the
    // label's letters.
    const eng::Color32 button = at(W / 2 - 110 * uiScale, buttonY - 30 * uiScale);
    EXPECT_TRUE(near(button, demo::kButtonRgb)) << "button: " << str(button);

    // The greeting: light letters in its band, none just below it.
    auto light = [&](float y0, float y1) {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = 0; x < c.width; ++x) {
                const eng::Color32 p = at(static_cast<float>(x), static_cast<float>(y));
                // A pixel is light only when all three channels are high, which leaves out the
                // blue background and the orange button.
                if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
            }
        return n;
    };
    // At height 960 the centre is row 480 + 230 = 710 and half is 28, so the band is rows 682 to
    // 738.
    const float greetingY = H / 2 - demo::kGreetingY * uiScale, half = demo::kGreetingHeight / 2 * uiScale;
    // The amount of ink grows with area, so the limit scales by the square: 1500 at height 960,
    // about 666 at 640.
    EXPECT_GT(light(greetingY - half, greetingY + half), static_cast<int>(1500 * uiScale * uiScale));
    // At height 960 this covers rows 744 to 790, between the greeting and the button. Sparks may
    // rise into them, but their low blue keeps them from counting.
    EXPECT_EQ(light(greetingY + half + 6 * uiScale, buttonY - demo::kButtonHeight / 2 * uiScale - 4), 0);

}

INSTANTIATE_TEST_SUITE_P(Sizes, DemoSceneDraw,
                         ::testing::Values(SizeCase{"DefaultPhoneScreen", 540, 960}, SizeCase{"SmallerScreen", 360, 640},
                                           SizeCase{"SquarerScreen", 600, 800}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.what); });

}  // namespace

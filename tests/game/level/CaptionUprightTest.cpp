// A caption reads the right way round however its shape is placed: turned
// half round or mirrored by a negative scale, the shape's caption is drawn
// as it is on the upright shape (drawn headless with the desktop drawer).
#include <algorithm>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/content/ImageData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kit/SceneKit.h"
#include "engine/render/Camera.h"
#include "support/Screenshot.h"

namespace level901 {
namespace {

class CaptionUpright : public LevelFixture {
protected:
    // The dark letters' texels inside the shape's middle, as a picture of
    // 0 and 1 (none when the screen cannot be drawn).
    std::optional<std::vector<int>> Letters() {
        rt.StepFrames(1);
        std::optional<eng::ImageData> shot = eng::test::CaptureScreen(540, 960);
        if (!shot) return std::nullopt;
        std::vector<int> ink;
        // The shape is 6 x 2 units at the centre: 300 x 100 px; its middle
        // 260 x 70 px holds the caption.
        for (int y = 480 - 35; y < 480 + 35; ++y)
            for (int x = 270 - 130; x < 270 + 130; ++x) {
                const eng::Color32 c = shot->At(x, y);
                ink.push_back(c.r + c.g + c.b < 200 ? 1 : 0);
            }
        return ink;
    }
    // The letters' texels that differ, at the best of a shift of up to two
    // pixels each way (placements round to a pixel either way).
    static int Differing(const std::vector<int>& a, const std::vector<int>& b) {
        constexpr int w = 260, h = 70;
        int best = w * h;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int n = 0;
                for (int y = 2; y < h - 2; ++y)
                    for (int x = 2; x < w - 2; ++x) n += a[y * w + x] != b[(y + dy) * w + x + dx];
                best = std::min(best, n);
            }
        return best;
    }
};

TEST_F(CaptionUpright, TurnedOrMirroredTheCaptionReadsAsOnTheUprightShape) {
    Boot();
    rt.BuildScene("Level1905", [](eng::Scene&) {
        eng::kit::MainCamera(9.6f, eng::Color::FromBytes(40, 40, 40));
        eng::kit::Make("Sign").Look({.size = {6, 2}, .shape = eng::PlaceholderShape::Rectangle,
                                     .color = eng::Color::FromBytes(250, 240, 200), .label = "Fred"});
    });
    eng::Transform* sign = rt.Find("Sign")->transform();
    const std::optional<std::vector<int>> upright = Letters();
    if (!upright) GTEST_SKIP() << "no offscreen drawing here";
    int letters = 0;
    for (int v : *upright) letters += v;
    ASSERT_GT(letters, 200) << "the caption is drawn";

    struct Case {
        const char* placement;
        eng::Vector3 angles, scale;
    };
    for (const Case& c : {Case{"turned half round", {0, 0, 180}, {1, 1, 1}},
                          Case{"mirrored", {0, 0, 0}, {-1, 1, 1}},
                          Case{"upside down by its scale", {0, 0, 0}, {1, -1, 1}}}) {
        sign->SetLocalEulerAngles(c.angles);
        sign->SetLocalScale(c.scale);
        const std::optional<std::vector<int>> now = Letters();
        ASSERT_TRUE(now);
        EXPECT_LE(Differing(*upright, *now), letters / 10) << c.placement;
    }
}

}  // namespace
}  // namespace level901

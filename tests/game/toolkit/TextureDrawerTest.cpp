// The processor-side eraser: where a stamp lands, what it writes, the
// counters and the lock between stamps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/TextureDrawer.h"
#include "support/TestRuntime.h"

using eng::Color32;

namespace {

// A 64 x 64 sprite at 16 pixels per unit (4 x 4 units, centred on the
// origin) shown through a 64 x 64 mask of a colour of its own, erased with
// an 8 x 8 brush.
class TextureDrawerTest : public ::testing::Test {
protected:
    // Declared first, so the runtime exists before the textures and the material below are
    // created, and is destroyed after them.
    eng::test::TestRuntime rt;
    eng::Texture2DPtr mask = eng::Texture2D::Create(64, 64);
    eng::Texture2DPtr brush = eng::Texture2D::Create(8, 8);
    TextureDrawer* drawer = nullptr;
    eng::SpriteRenderer* sr = nullptr;
    eng::MaterialPtr shared = eng::Material::Create("Sprites/AlphaMask");
    int stamps = 0;

    // Fills the inputs but builds no drawer, so a test can still change the mask or the brush
    // before it calls Make.
    void SetUp() override {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) mask->SetPixel32(x, y, {10, 20, 30, 255});
        SetBrush([](int, int) { return uint8_t{153}; });  // alpha 0.6
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    void SetBrush(uint8_t (*alpha)(int, int)) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) brush->SetPixel32(x, y, {255, 255, 255, alpha(x, y)});
    }
    // Has to come before any use of drawer or At. The brush and the listener are set while the
    // scene is built, and the step afterwards gives the drawer its first frame.
    void Make() {
        rt.BuildScene([&](eng::Scene&) {
            auto* go = eng::GameObject::Create("Sheet");
            sr = go->AddComponent<eng::SpriteRenderer>();
            sr->SetSprite(eng::Sprite::Create(eng::Texture2D::Create(64, 64), {0, 0, 64, 64}, {0.5f, 0.5f}, 16));
            shared->SetTexture("_MaskTex", mask);
            sr->SetSharedMaterial(shared);
            drawer = go->AddComponent<TextureDrawer>();
            drawer->brushTexture = brush;
            drawer->onDrawFinish.AddListener([this] { ++stamps; });
        });
        rt.StepFrame();
    }
    // Reads the drawer's own copy; the source mask is a separate texture.
    Color32 At(int x, int y) const { return drawer->dynamicMaskTexture->GetPixel32(x, y); }
};

TEST_F(TextureDrawerTest, WorksOnAPrivateCopyShownByTheSpritesOwnMaterial) {
    Make();
    ASSERT_NE(drawer->dynamicMaskTexture, nullptr);
    EXPECT_NE(drawer->dynamicMaskTexture, mask);
    EXPECT_EQ(sr->sharedMaterial()->GetTexture("_MaskTex"), drawer->dynamicMaskTexture);
    EXPECT_EQ(shared->GetTexture("_MaskTex"), mask) << "the shared material keeps its mask";
    EXPECT_EQ(drawer->totalPixel, 64 * 64);
    EXPECT_EQ(drawer->whitePixel, 64 * 64);
    EXPECT_EQ(drawer->blackPixel, 0);
    EXPECT_EQ(drawer->textureWidth, 64);
    drawer->DrawAt({0, 0});
    EXPECT_EQ(mask->GetPixel32(32, 32).a, 255) << "the source mask is never drawn on";
}

TEST_F(TextureDrawerTest, StampTakesTheBrushAlphaOffAndKeepsTheMasksColour) {
    Make();
    // World x 0 lies 2 units from the sprite's left edge, and 2 * 16 = 32 pixels; minus half the
    // brush, 4, that is 28. The box covers pixels 28 to 35.
    drawer->DrawAt({0, 0});  // centre: the box starts at 32 - 4
    EXPECT_EQ(drawer->drawBoxUpperLeft.x, 28);
    EXPECT_EQ(drawer->drawBoxUpperLeft.y, 28);
    EXPECT_EQ(drawer->drawBoxResize.x, 8);
    // 255 - 153 = 102, which is alpha 0.4. Pixels 27 and 36 below lie one step outside the box and
    // stay at 255.
    EXPECT_EQ(At(28, 28), (Color32{10, 20, 30, 102}));
    EXPECT_EQ(At(35, 35), (Color32{10, 20, 30, 102}));
    EXPECT_EQ(At(27, 28), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(36, 35), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(drawer->blackPixel, 0) << "alpha 0.4 is still white";
    EXPECT_EQ(stamps, 1);
}

TEST_F(TextureDrawerTest, StampsAreLockedForSavingTimeAndTwoStampsReachZeroAndCountBlack) {
    Make();
    drawer->DrawAt({0, 0});
    drawer->DrawAt({0, 0});
    // Time has moved on by 0.01 s since the first stamp, half of the lock.
    rt.StepFrame(0.01f);
    drawer->DrawAt({0, 0});
    EXPECT_EQ(stamps, 1) << "calls within 0.02 s are dropped";
    EXPECT_EQ(At(30, 30).a, 102);
    // 0.021 s in total, just past the lock.
    rt.StepFrame(0.011f);
    drawer->DrawAt({0, 0});
    EXPECT_EQ(stamps, 2);
    EXPECT_EQ(At(30, 30), (Color32{10, 20, 30, 0})) << "0.4 - 0.6 is stored as 0";
    // The whole 8 x 8 box reached alpha 0, so 64 pixels moved from the white count to the black
    // one.
    EXPECT_EQ(drawer->blackPixel, 64);
    EXPECT_EQ(drawer->whitePixel, 64 * 64 - 64);
}

TEST_F(TextureDrawerTest, TargetAtTheBottomLeftCornerDrawsOnlyTheBrushsUpperRightQuarter) {
    // 8x + 3y differs for every pixel of an 8 x 8 brush, so a copy shifted or mirrored by even one
    // pixel would fail the comparison below.
    SetBrush([](int x, int y) { return static_cast<uint8_t>(x * 8 + y * 3); });
    Make();
    // The corner is mask pixel 0, so the unclipped box would run from -4 to 3. The half below 0 is
    // cut on both axes.
    drawer->DrawAt({-2, -2});
    EXPECT_EQ(drawer->drawBoxUpperLeft.x, 0);
    EXPECT_EQ(drawer->drawBoxResize.x, 4);
    EXPECT_EQ(drawer->drawBoxResize.y, 4);
    // Mask pixel (0, 0) takes brush pixel (4, 4): alpha 4 * 8 + 4 * 3 = 44, leaving 255 - 44 =
    // 211.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(At(j, i).a, 255 - brush->GetPixel32(j + 4, i + 4).a) << j << "," << i;
    EXPECT_EQ(At(4, 0).a, 255);
    EXPECT_EQ(At(0, 4).a, 255);
}

TEST_F(TextureDrawerTest, BoxesPastTheEdgesAreClippedAndBoxesOutsideChangeNothing) {
    Make();
    // The corner maps to pixel 64, so the box starts at 60 and its 8 pixels are cut to 4 at the
    // edge.
    drawer->DrawAt({2, 2});  // top-right corner: the lower-left quarter
    EXPECT_EQ(drawer->drawBoxUpperLeft.x, 60);
    EXPECT_EQ(drawer->drawBoxResize.x, 4);
    EXPECT_EQ(At(63, 63).a, 102);
    // Longer than the lock; otherwise the next call would be dropped and the checks would pass
    // without testing the clipping.
    rt.StepFrame(0.03f);
    // x maps to (40 + 2) * 16 = 672, so the box starts at 668, far past the mask's width. The
    // white count stays full because the first stamp left alpha 0.4.
    drawer->DrawAt({40, -30});
    EXPECT_LE(drawer->drawBoxResize.x, 0);
    EXPECT_EQ(drawer->whitePixel, 64 * 64);
    EXPECT_EQ(At(0, 0).a, 255);
}

TEST_F(TextureDrawerTest, CutoutThresholdCountsAlphaExactlyPointTwoAsWhite) {
    // 51 / 255 is exactly 0.2 and 50 / 255 is about 0.196. Both are set before Make, because the
    // drawer counts its pixels when it starts.
    mask->SetPixel32(1, 1, {0, 0, 0, 51});  // 0.2
    mask->SetPixel32(2, 1, {0, 0, 0, 50});
    Make();
    EXPECT_EQ(drawer->blackPixel, 1);
    EXPECT_EQ(drawer->whitePixel, 64 * 64 - 1);
}

}  // namespace

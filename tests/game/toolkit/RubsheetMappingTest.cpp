// Pointer positions to picture pixels on the perspective path, and the
// card's triangle.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/Triangle.h"
#include "support/TestRuntime.h"

using RubsheetAsset::Rubsheet;
using eng::Vector2;

namespace {

// The corners span 8 by 4 units, so u is (x + 4) / 8 and v is (y + 2) / 4. The point (6, 3) gives
// 10 / 8 and 5 / 4, both 1.25: points outside the triangle are carried on along the same plane and
// not clamped.
TEST(RubsheetTriangle, MapsTheWholePlaneAffinely) {
    RubsheetAsset::Core::Data::Triangle t({-4, -2, 0}, {-4, 2, 0}, {4, 2, 0}, {0, 0}, {0, 1}, {1, 1});
    struct Case {
        eng::Vector3 p;
        Vector2 uv;
    } cases[] = {{{0, 0, 0}, {0.5f, 0.5f}}, {{-4, -2, 0}, {0, 0}}, {{4, -2, 0}, {1, 0}}, {{6, 3, 0}, {1.25f, 1.25f}}};
    for (const Case& c : cases) EXPECT_EQ(t.GetUV(c.p), c.uv) << c.p.x << "," << c.p.y;
}

// A 256 x 256 picture at 32 pixels per unit facing a perspective camera
// ten units away.
class PerspectiveCard : public ::testing::Test {
protected:
    eng::test::TestRuntime rt;
    eng::Camera* cam = nullptr;
    Rubsheet* card = nullptr;
    void SetUp() override {
        rt.BuildScene([&](eng::Scene&) {
            cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
            cam->orthographic = false;
            cam->transform()->SetPosition({0, 0, -10});
            auto* go = eng::GameObject::Create("Card");
            auto picture = eng::Texture2D::Create(256, 256);
            auto* sprite = go->AddComponent<eng::SpriteRenderer>();
            // 256 pixels at 32 per unit make a card 8 units on a side, and the centred pivot puts
            // its edges at -4 and 4.
            sprite->SetSprite(eng::Sprite::Create(picture, {0, 0, 256, 256}, {0.5f, 0.5f}, 32));
            auto surface = eng::Material::Create("Scratch/Surface");
            surface->SetMainTexture(picture);
            sprite->SetSharedMaterial(surface);
            card = go->AddComponent<Rubsheet>();
            card->MainCamera = cam;
            card->Surface = go->transform();
            card->ScratchSurface = surface;
            card->offset = {0, 2, 0};  // not applied on this path
        });
        // The card reads its bounds and makes its mask on its first frame, so the tests may only
        // use it after this step.
        rt.StepFrame();
    }
    // Projects a world point to the screen and asks the card for the pixel under it. For a point
    // on the card's plane this is a round trip, so the expected pixel can be worked out from the
    // world position alone.
    Vector2 Map(eng::Vector3 world) {
        eng::Vector3 s = cam->WorldToScreenPoint(world);
        return card->GetScratchPosition({s.x, s.y});
    }
};

// A pixel is (world + 4) * 32 on each axis. The corner point (1, -2) gives 5 * 32 = 160 and 2 * 32
// = 64. The small tolerance covers float rounding in the projection and the ray.
TEST_F(PerspectiveCard, ARayThroughTheCardGivesItsPicturePixel) {
    EXPECT_EQ(card->boundsSize, Vector2(8, 8));
    Vector2 centre = Map({0, 0, 0});
    EXPECT_NEAR(centre.x, 128, 0.05f);
    EXPECT_NEAR(centre.y, 128, 0.05f);
    Vector2 corner = Map({1, -2, 0});
    EXPECT_NEAR(corner.x, 160, 0.05f);
    EXPECT_NEAR(corner.y, 64, 0.05f);
}

TEST_F(PerspectiveCard, ACardSeenEdgeOnOrBehindTheCameraGivesTheOrigin) {
    // Turned by 90 degrees, the card's plane runs through the camera itself, so a ray from the
    // camera does not meet it anywhere further on.
    card->transform()->SetRotation(eng::Quaternion::Euler(0, 90, 0));  // facing sideways
    EXPECT_EQ(Map({0.5f, 0.5f, 0}), Vector2(0, 0));
    // The rotation is undone first, so the second case fails to hit for one reason only, the
    // card's position.
    card->transform()->SetRotation(eng::Quaternion::identity());
    card->transform()->SetPosition({0, 0, -20});  // behind the camera
    // The screen point is taken from a spot in front of the camera. The ray is a valid one and
    // only the card lies the wrong way.
    eng::Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_EQ(card->GetScratchPosition({s.x, s.y}), Vector2(0, 0));
}

TEST_F(PerspectiveCard, SetScratchTextureCopiesAPictureIntoANewMaskAndShowsIt) {
    eng::RenderTexturePtr before = card->RenderTexture;
    auto given = eng::Texture2D::Create(256, 256);
    // The red channel is what counts as scratched. Columns 0 to 127 are full and the other 128 are
    // empty, which makes the coverage exactly 0.5.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) given->SetPixel32(x, y, {static_cast<uint8_t>(x < 128 ? 255 : 0), 0, 0, 255});
    card->SetScratchTexture(given);
    ASSERT_NE(card->RenderTexture, nullptr);
    EXPECT_NE(card->RenderTexture, before) << "the set-up ran again";
    EXPECT_EQ(card->RenderTexture->Texel(10, 10).r, 255);
    EXPECT_EQ(card->RenderTexture->Texel(200, 10).r, 0);
    EXPECT_DOUBLE_EQ(card->RenderTexture->Coverage(), 0.5);
    // The given picture also becomes the surface's main texture, so the call changes what the card
    // shows as well as what is scratched.
    EXPECT_EQ(card->ScratchSurface->mainTexture(), given);
    EXPECT_TRUE(card->IsScratched());
}

}  // namespace

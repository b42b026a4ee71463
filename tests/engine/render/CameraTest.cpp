// Cameras: screen, viewport and world mappings, the main camera, the
// pointer's mapping through it, and drawing into a texture.
#include <gtest/gtest.h>

#include "engine/kit/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerView.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// Gives the camera tests a runtime and a way to make cameras with or without the main tag. The
// screen size is static, so it is reset after each test and cannot leak into the next.
class CameraTest : public test::RuntimeTest {
protected:
    void TearDown() override { Screen::Reset(); }
    Camera* MakeCamera(const char* name = "Main Camera", bool main = true) {
        Camera* cam = kit::MainCamera(5, std::nullopt, name);
        // Camera::main() goes by the tag, so changing it is enough to make a camera that is never
        // picked as the main one.
        if (!main) cam->gameObject()->tag = "Untagged";
        return cam;
    }
};

struct AspectCase {
    int width, height;
    float size;
    Vector3 position;
};

// Joins the camera fixture with a parameter, so each mapping check runs for each screen shape in
// the table below.
class CameraMappingTest : public CameraTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(CameraMappingTest, ScreenWorldRoundTrip) {
    const AspectCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Camera* cam = MakeCamera();
    cam->orthographicSize = c.size;
    cam->transform()->SetPosition(c.position);
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(c.width) / c.height);

    // The corners and centre of the screen land where the view's edges are.
    Vector3 centre = cam->ScreenToWorldPoint({c.width / 2.0f, c.height / 2.0f, 10});
    EXPECT_NEAR(centre.x, c.position.x, 1e-4);
    EXPECT_NEAR(centre.y, c.position.y, 1e-4);
    // The z of a screen point is the distance in front of the camera: from -10, a distance of 10
    // lands on world z = 0.
    EXPECT_NEAR(centre.z, c.position.z + 10, 1e-4);
    Vector3 topRight = cam->ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 0});
    // orthographicSize is half the height of the view. For 540 x 960 and size 5 the right edge is
    // 5 * 540 / 960 = 2.8125 units from the centre.
    EXPECT_NEAR(topRight.y - c.position.y, c.size, 1e-4);
    EXPECT_NEAR(topRight.x - c.position.x, c.size * c.width / c.height, 1e-4);

    // The points include a corner, a fractional pixel and a depth other than 10. Pixels get a
    // looser tolerance than units, since one unit spans 96 pixels in the first case.
    for (Vector3 s : {Vector3(0, 0, 10), Vector3(17.5f, 903.25f, 10), Vector3(c.width - 1.0f, 1, 3)}) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 1e-2);
        EXPECT_NEAR(back.y, s.y, 1e-2);
        EXPECT_NEAR(back.z, s.z, 1e-4);
    }
    for (Vector3 w : {Vector3(1, 2, 0), Vector3(-3.5f, 0.25f, 0)}) {
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, 1e-4);
        EXPECT_NEAR(back.y, w.y, 1e-4);
    }
    // Viewport mapping agrees with the screen mapping.
    Vector3 v = cam->WorldToViewportPoint({c.position.x, c.position.y + c.size, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5);
    EXPECT_NEAR(v.y, 1.0f, 1e-5);
    Vector3 fromViewport = cam->ViewportToWorldPoint({0.25f, 0.75f, 10});
    Vector3 fromScreen = cam->ScreenToWorldPoint({c.width * 0.25f, c.height * 0.75f, 10});
    EXPECT_NEAR(fromViewport.x, fromScreen.x, 1e-4);
    EXPECT_NEAR(fromViewport.y, fromScreen.y, 1e-4);
}

// The second case also moves the camera off the origin, so a mapping that ignored its position
// would fail.
INSTANTIATE_TEST_SUITE_P(TwoAspects, CameraMappingTest,
                         ::testing::Values(AspectCase{540, 960, 5, {0, 0, -10}},
                                           AspectCase{1536, 2048, 6.4f, {2.5f, -1, -10}}));

TEST_F(CameraTest, AMovedOrRotatedCameraMapsThroughItsPlacement) {
    Screen::SetSize(100, 100);
    Camera* cam = MakeCamera();
    cam->orthographicSize = 1;
    cam->transform()->SetEulerAngles({0, 0, 90});
    // Screen right is world up for a camera turned a quarter turn.
    Vector3 w = cam->ScreenToWorldPoint({100, 50, 10});
    EXPECT_NEAR(w.x, 0, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    Vector3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, 100, 1e-3);
    EXPECT_NEAR(s.y, 50, 1e-3);
}

TEST_F(CameraTest, PerspectiveMappingUsesDistance) {
    Screen::SetSize(200, 100);
    Camera* cam = MakeCamera();
    cam->orthographic = false;
    cam->fieldOfView = 90;
    Vector3 w = cam->ScreenToWorldPoint({200, 100, 10});
    EXPECT_NEAR(w.y, 10, 1e-3);   // tan(45) * 10
    EXPECT_NEAR(w.x, 20, 1e-3);   // times the aspect
    EXPECT_NEAR(w.z, 0, 1e-4);
    Vector3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, 200, 1e-2);
    EXPECT_NEAR(back.z, 10, 1e-4);
    // The ray through the centre of the screen runs straight along the view direction, here +z.
    Ray r = cam->ScreenPointToRay({100, 50, 0});
    EXPECT_NEAR(r.direction.z, 1, 1e-5);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    Camera* other = MakeCamera("UI Camera", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("Main A");
    Camera* second = MakeCamera("Main B");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The component stays enabled, but an inactive object takes its camera out of the choice as
    // well.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->depth = -1;
    first->SetEnabled(true);
    // The second camera is left out because its object is inactive, and the one with depth -1 is
    // expected ahead of the re-enabled one.
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], other);
    EXPECT_EQ(all[1], first);
}

TEST_F(CameraTest, PointerMapsThroughTheMainCamera) {
    Screen::SetSize(540, 960);
    Camera* cam = MakeCamera();
    cam->orthographicSize = 10;
    cam->transform()->SetPosition({3, 0, -10});
    Vector3 w = PointerView::ScreenToWorld({270, 480, 0});
    EXPECT_NEAR(w.x, 3, 1e-4);
    // The middle of the top edge is 10 units above the camera, its orthographicSize, while the
    // middle of the screen above gives the camera's own x.
    Vector3 top = PointerView::ScreenToWorld({270, 960, 0});
    EXPECT_NEAR(top.y, 10, 1e-4);
    EXPECT_NEAR(PointerView::WorldToScreen({3, 10, 0}).y, 960, 1e-2);
    // Without a main camera the default view answers again.
    cam->SetEnabled(false);
    EXPECT_NEAR(PointerView::ScreenToWorld({540, 960, 0}).y, PointerView::kDefaultOrthographicSize, 1e-4);
}

TEST_F(CameraTest, TargetTextureSetsTheSizeAndReceivesTheView) {
    Camera* cam = MakeCamera();
    cam->orthographicSize = 1;
    cam->transform()->SetPosition({0, 0, -10});
    cam->backgroundColor = Color(0, 0, 1, 1);
    auto target = RenderTexture::Create(20, 10);
    cam->SetTargetTexture(target);
    // The camera takes its size from the texture, not from Screen, so the aspect is 20 / 10.
    EXPECT_EQ(cam->pixelWidth(), 20);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);

    // A white square on the right half of the view.
    auto tex = Texture2D::Create(4, 4);
    tex->Fill(Color::white());
    GameObject* go = GameObject::Create("square");
    // The view is 4 x 2 units at 5 pixels per unit, running from x = -2 to 2. A 2-unit square
    // centred on x = 1 covers x = 0 to 2, which is columns 10 to 19.
    go->transform()->SetPosition({1, 0, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 2));  // 2 x 2 units
    r->SetColor(Color(1, 0, 0, 1));
    cam->Render();
    EXPECT_EQ(target->Texel(2, 5), (Color32{0, 0, 255, 255}));   // background
    EXPECT_EQ(target->Texel(15, 5), (Color32{255, 0, 0, 255}));  // the square, tinted
    EXPECT_EQ(target->Texel(10, 0), (Color32{255, 0, 0, 255}));  // its left edge at x = 0
    // Column 9 is the last one left of the square; with column 10 above it fixes the edge to the
    // exact pixel.
    EXPECT_EQ(target->Texel(9, 9), (Color32{0, 0, 255, 255}));
}

TEST_F(CameraTest, DestroyedCameraIsForgotten) {
    Camera* cam = MakeCamera();
    EXPECT_EQ(Camera::main(), cam);
    Destroy(cam->gameObject());
    // The checks follow a whole frame after Destroy, so they ask for the camera to be gone by
    // then, not at the moment of the call.
    rt.StepFrame();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace

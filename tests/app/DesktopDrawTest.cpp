// What the desktop shows, read back from the screen SDL's renderer drew
// (offscreen). World items are checked against the engine's CPU
// rasteriser, which draws the same render list by the same rules; text,
// labels, fills, uploads and cameras are checked at chosen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/kit/SceneKit.h"
#include "engine/backend/sdl/DesktopHost.h"
#include "engine/backend/sdl/FontSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CpuRasterizer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

constexpr int kSize = 200;  // the screen; the camera shows 10 x 10 units: 20 pixels a unit
const Color kBackground{0.1f, 0.2f, 0.3f, 1};

Color32 Px(const ImageData& img, int x, int yFromTop) { return img.At(x, yFromTop); }

// The largest difference of the three colour channels; alpha is ignored. (51,102,153) against
// (48,104,153) gives 3.
int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool Near(Color32 a, Color32 b, int tolerance = 3) { return Diff(a, b) <= tolerance; }

std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A texture of four coloured quadrants (lower-left red, lower-right green,
// upper-left blue, upper-right white), so mirroring and turning show.
TexturePtr Quadrants(int size = 32) {
    auto t = Texture2D::Create(size, size);
    // Point filtering keeps the quadrants' edges hard, so a sampled pixel is one of the four
    // colours and not a blend.
    t->filterMode = FilterMode::Point;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Texture rows count from the bottom, so the upper half is the larger y.
            const bool right = x >= size / 2, top = y >= size / 2;
            t->SetPixel(x, y, top ? (right ? Color::white() : Color::blue()) : (right ? Color::green() : Color::red()));
        }
    t->Apply();
    return t;
}

SpriteRenderer* MakeSprite(const std::string& name, TexturePtr tex, Vector3 pos, float ppu = 10, Vector2 pivot = {0.5f, 0.5f},
                           SpriteBorder border = {}) {
    // The sprite's size in units is its texture size over ppu: 32 texels at 10 make 3.2 units, or
    // 64 screen pixels. The pivot is a fraction of the sprite and sits at pos.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(pos);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), pivot,
                                ppu, border));
    return r;
}

class DesktopDraw : public test::RuntimeTest {
protected:
    void SetUp() override {
        DesktopHostSettings s;
        s.width = kSize;
        s.height = kSize;
        s.headless = true;
        s.sound = false;
        std::string error;
        // Open gives null and an error text on failure, and the ASSERT then keeps the test body
        // from running with no host.
        host_ = DesktopHost::Open(s, error);
        ASSERT_TRUE(host_) << error;
    }
    void TearDown() override {
        host_.reset();
        Screen::Reset();
    }

    Camera* MakeCamera(Color bg = kBackground, const std::string& name = "Main Camera") {
        // An orthographic size of 5 shows 10 units over 200 pixels. The pixel positions in these
        // tests rest on that.
        return kit::MainCamera(5, bg, name);
    }

    // Each call advances the engine by one frame before drawing, so a change made between two
    // calls shows in the second picture, and anything that moves has moved on.
    ImageData Frame() {
        rt.StepFrame();
        host_->Draw();
        return host_->Capture();
    }

    std::unique_ptr<DesktopHost> host_;
};

// ---- world items against the CPU rasteriser ----

struct SceneCase {
    const char* what;
    // Runs inside the test body, after the camera exists, so the objects belong to that test's
    // scene.
    std::function<void()> build;
    bool cpuPath;  // drawn through the CPU on the desktop too
};

// The test below is the same for every case; a case supplies only the scene and the drawing path
// expected for it.
class DesktopMatchesCpu : public DesktopDraw, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(DesktopMatchesCpu, SamePicture) {
    Camera* cam = MakeCamera();
    GetParam().build();
    ImageData shown = Frame();
    RenderTexture reference(kSize, kSize);
    // The reference is drawn after Frame, so both pictures show the engine in the same state,
    // after the same step.
    RasterizeCamera(*cam, reference);

    const Color32 bg = ToColor32(kBackground);
    int painted = 0, mismatched = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Reference rows run from the bottom.
            const Color32 want = reference.Texel(x, kSize - 1 - y);
            // Counted on the reference and not on the screen, so a desktop that draws nothing
            // gives mismatches instead of passing with an empty scene.
            if (!Near(want, bg, 2)) ++painted;
            // Texel boundaries may land a pixel or so apart (SDL's software
            // sampling), so a pixel matches a reference pixel next to it.
            bool matched = false;
            // Searches the 5 x 5 pixels around this one and stops at the first match. Clamping
            // keeps the search inside the picture at its edges.
            for (int dy = -2; dy <= 2 && !matched; ++dy)
                for (int dx = -2; dx <= 2 && !matched; ++dx) {
                    const int rx = std::clamp(x + dx, 0, kSize - 1), ry = std::clamp(y + dy, 0, kSize - 1);
                    matched = Diff(Px(shown, x, y), reference.Texel(rx, kSize - 1 - ry)) <= 24;
                }
            if (!matched) ++mismatched;
        }
    // The scene covers a good part of the screen, and hardly a pixel is
    // decided differently.
    EXPECT_GT(painted, kSize * kSize / 20);
    // Of 40000 pixels, more than 2000 must be painted and fewer than 100 may differ.
    EXPECT_LT(mismatched, kSize * kSize / 400) << mismatched << " pixels differ";
    // The picture alone cannot tell which path drew it, so the count of CPU-drawn items is checked
    // too. A case that changes path needs its flag changed.
    if (GetParam().cpuPath)
        EXPECT_GT(host_->cpuDrawnItems(), 0);
    else
        EXPECT_EQ(host_->cpuDrawnItems(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DesktopMatchesCpu,
    ::testing::Values(
        SceneCase{"TintedTurnedScaledSprite",
                  [] {
                      // Unequal scale together with a turn shows whether the two are applied in
                      // the right order, and the tint whether each channel is multiplied by its
                      // own factor.
                      auto* r = MakeSprite("S", Quadrants(), {0.5f, -0.5f, 0});
                      r->SetColor(Color(1, 0.8f, 0.6f, 1));
                      r->transform()->SetLocalEulerAngles({0, 0, 30});
                      r->transform()->SetLocalScale({1.5f, 0.8f, 1});
                  },
                  false},
        SceneCase{"MirroredSpriteAboutAnOffCentrePivot",
                  [] {
                      // At 8 texels a unit the sprite is 4 units wide. With the pivot at 0.2 it
                      // spans x -0.8 to 3.2, and mirrored about that pivot -3.2 to 0.8, so a flip
                      // about the centre would show.
                      auto* r = MakeSprite("S", Quadrants(), {0, 0, 0}, 8, {0.2f, 0.3f});
                      r->SetFlipX(true);
                      r->SetFlipY(true);
                  },
                  false},
        SceneCase{"MirroredLeftToRightOnly",
                  [] {
                      // Flipping both ways equals a half turn, so one flip alone is needed to tell
                      // mirroring from turning.
                      auto* r = MakeSprite("S", Quadrants(), {-1, 0.5f, 0}, 8, {0.3f, 0.6f});
                      r->SetFlipX(true);
                  },
                  false},
        SceneCase{"SlicedSprite",
                  [] {
                      // 40 texels at 10 a unit make 4 x 4 units with borders of one unit. Drawn at
                      // 7 x 3, the corners keep their size and the middle becomes 5 x 1.
                      auto* r = MakeSprite("S", Quadrants(40), {0, 0, 0}, 10, {0.5f, 0.5f}, {10, 10, 10, 10});
                      r->SetDrawMode(SpriteDrawMode::Sliced);
                      r->SetSize({7, 3});
                  },
                  false},
        SceneCase{"TiledSprite",
                  [] {
                      // One tile is 2 units, so 5 x 4 shows two and a half tiles across and two
                      // up; the cut tile is part of the check.
                      auto* r = MakeSprite("S", Quadrants(20), {0, 0, 0});
                      r->SetDrawMode(SpriteDrawMode::Tiled);
                      r->SetSize({5, 4});
                  },
                  true},
        SceneCase{"MeshWithVertexColours",
                  [] {
                      GameObject* go = GameObject::Create("M");
                      go->transform()->SetLocalPosition({-1, -1, 0});
                      auto mesh = Mesh::Create();
                      // Moved by (-1, -1), the corners lie at (-4, -4), (3, -3) and (-1, 3), all
                      // within the 10 x 10 view.
                      mesh->SetVertices({{-3, -3, 0}, {4, -2, 0}, {0, 4, 0}});
                      mesh->SetColors({Color::red(), Color::green(), Color::blue()});
                      mesh->SetTriangles({0, 1, 2});
                      go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
                      go->AddComponent<MeshRenderer>();
                  },
                  false},
        SceneCase{"LineNarrowingAndFading",
                  [] {
                      auto* l = GameObject::Create("L")->AddComponent<LineRenderer>();
                      l->SetPositions({{-4, -3, 0}, {0, 3, 0}, {4, -2, 0}});
                      l->startWidth = 1.6f;
                      l->endWidth = 0.2f;
                      l->startColor = Color(1, 1, 0, 1);
                      l->endColor = Color(0, 1, 1, 0.5f);
                  },
                  false},
        SceneCase{"LoopedLine",
                  [] {
                      auto* l = GameObject::Create("L")->AddComponent<LineRenderer>();
                      l->SetPositions({{-3, -3, 0}, {3, -3, 0}, {0, 3, 0}});
                      l->loop = true;
                      // The loop adds the side from the last point back to the first, which the
                      // three points alone would leave open.
                      l->startWidth = l->endWidth = 0.8f;
                  },
                  false},
        SceneCase{"Particles",
                  [] {
                      auto* ps = GameObject::Create("P")->AddComponent<ParticleSystem>();
                      ps->startSize = 1.2f;
                      ps->startSpeed = 2;
                      // With steady emission off, the 30 particles of the burst are all there are,
                      // and the fixed seed repeats their directions.
                      ps->rateOverTime = 0;
                      ps->bursts = {{0, 30}};
                      ps->randomSeed = 3;
                      ps->Simulate(0.01f);  // the burst leaves
                      ps->Simulate(0.8f);
                  },
                  false},
        SceneCase{"SpriteShownInsideAMaskAndAnotherOutsideIt",
                  [] {
                      // 15.5 is the middle of texels 0 to 31, so the disc of radius 15 is centred
                      // and leaves the corners unpainted.
                      auto circle = Texture2D::Create(32, 32);
                      for (int y = 0; y < 32; ++y)
                          for (int x = 0; x < 32; ++x)
                              if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 15 * 15)
                                  circle->SetPixel(x, y, Color::white());
                      circle->Apply();
                      GameObject* m = GameObject::Create("Mask");
                      m->transform()->SetLocalPosition({-1, 0, 0});
                      m->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(circle, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 5));
                      auto* inside = MakeSprite("In", Quadrants(), {-1, 0, 0}, 5);
                      inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
                      // At 5 texels a unit the mask's disc reaches from x -4 to 2, and this sprite
                      // starts near x -0.7. They overlap, so part of it must be cut away.
                      auto* outside = MakeSprite("Out", Quadrants(), {2, 2, 0}, 6);
                      outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
                  },
                  true},
        SceneCase{"MaterialEffects",
                  [] {
                      // Both sprites are 4 units wide, at x -4 to 0 and 0 to 4, so the two effects
                      // stay apart.
                      auto* reveal = MakeSprite("Reveal", Quadrants(), {-2, 1, 0}, 8);
                      reveal->material()->SetShader(Shader::Find("Effects/CutoffReveal"));
                      reveal->material()->SetFloat("_Cutoff", 0.4f);
                      auto* fill = MakeSprite("Fill", Quadrants(), {2, -1.5f, 0}, 8);
                      fill->material()->SetShader(Shader::Find("Effects/LiquidFill"));
                      fill->material()->SetFloat("Process", 0.3f);
                  },
                  true},
        SceneCase{"TextureOffsetByItsMaterial",
                  [] {
                      auto tex = Quadrants();
                      // An offset of 0.25 reads the texture from 0.25 to 1.25. Past 1 it has to
                      // start again, which takes Repeat.
                      tex->wrapMode = WrapMode::Repeat;
                      auto* r = MakeSprite("Belt", tex, {0, 0, 0}, 10);
                      r->material()->SetMainTextureOffset({0.25f, 0});
                  },
                  true},
        SceneCase{"SortedHalfTransparentSprites",
                  [] {
                      auto* back = MakeSprite("Back", Quadrants(), {-1, 0, 0}, 10);
                      back->SetSortingOrder(2);
                      auto* front = MakeSprite("Front", Quadrants(), {1, 1, 0}, 10);
                      front->SetColor(Color(1, 1, 1, 0.5f));
                      front->SetSortingOrder(3);
                      // Made last but given the lowest order: the sprites overlap, so drawing them
                      // in order of creation would show.
                      auto* below = MakeSprite("Below", Quadrants(), {1.5f, -1, 0}, 10);
                      below->SetSortingOrder(1);
                  },
                  false}),
    [](const ::testing::TestParamInfo<SceneCase>& i) { return std::string(i.param.what); });

// ---- screen and cameras ----

TEST_F(DesktopDraw, CameraBackgroundFillsTheScreenOpaque) {
    // The background's alpha is 0, yet the screen must come out opaque. 0.2, 0.4 and 0.6 of 255
    // are the 51, 102 and 153 checked below.
    MakeCamera(Color(0.2f, 0.4f, 0.6f, 0));
    ImageData img = Frame();
    ASSERT_EQ(img.width, kSize);
    ASSERT_EQ(img.height, kSize);
    for (auto [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize / 2, kSize / 2}}) {
        EXPECT_TRUE(Near(Px(img, x, y), {51, 102, 153, 255})) << Str(Px(img, x, y));
        EXPECT_EQ(Px(img, x, y).a, 255);
    }
}

TEST_F(DesktopDraw, CamerasDrawInDepthOrderInTheirViewports) {
    Camera* left = MakeCamera(Color::red());
    Camera* right = MakeCamera(Color::green(), "Right Camera");
    // The left camera's viewport is not narrowed, so the right half ends up green only if this
    // camera draws after it.
    right->depth = 1;
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    left->depth = 0;
    ImageData img = Frame();
    EXPECT_TRUE(Near(Px(img, 20, 100), {255, 0, 0, 255})) << Str(Px(img, 20, 100));
    EXPECT_TRUE(Near(Px(img, 180, 100), {0, 255, 0, 255})) << Str(Px(img, 180, 100));
}

TEST_F(DesktopDraw, SpriteUpOnTheScreenIsUpInTheWorld) {
    MakeCamera();
    // On the screen it covers x 80 to 120 and y 20 to 60, with the quadrants meeting at (100, 40).
    MakeSprite("S", Quadrants(), {0, 3, 0}, 16);  // 2 x 2 units, centre 60 px above the middle
    ImageData img = Frame();
    // Upper-left quadrant blue, lower-right green, at the sprite's place.
    EXPECT_TRUE(Near(Px(img, 90, 30), {0, 0, 255, 255})) << Str(Px(img, 90, 30));
    EXPECT_TRUE(Near(Px(img, 110, 50), {0, 255, 0, 255})) << Str(Px(img, 110, 50));
    EXPECT_TRUE(Near(Px(img, 100, 150), ToColor32(kBackground)));
}

TEST_F(DesktopDraw, TextureIsUploadedAgainWhenItsVersionChanges) {
    MakeCamera();
    auto tex = Texture2D::Create(8, 8);
    tex->Fill(Color::red());
    tex->Apply();
    // 8 texels at one a unit make 8 units, so the middle of the screen is well inside the sprite.
    MakeSprite("S", tex, {0, 0, 0}, 1);
    EXPECT_TRUE(Near(Px(Frame(), 100, 100), {255, 0, 0, 255}));
    // Written but not applied: the screen keeps the uploaded pixels.
    tex->Fill(Color::blue());
    EXPECT_TRUE(Near(Px(Frame(), 100, 100), {255, 0, 0, 255}));
    // The texture object stays the same, so its version is what tells the renderer to upload
    // again.
    tex->Apply();
    EXPECT_TRUE(Near(Px(Frame(), 100, 100), {0, 0, 255, 255})) << Str(Px(Frame(), 100, 100));
}

TEST_F(DesktopDraw, ReleasedRenderTextureShowsNothing) {
    MakeCamera();
    auto target = RenderTexture::Create(8, 8);
    target->Clear(Color::green());
    MakeSprite("S", target, {0, 0, 0}, 1);
    EXPECT_TRUE(Near(Px(Frame(), 100, 100), {0, 255, 0, 255}));
    // The sprite still refers to the target, which now has nothing to show, so the background must
    // come through with no stale picture left.
    target->Release();
    EXPECT_TRUE(Near(Px(Frame(), 100, 100), ToColor32(kBackground)));
}

TEST_F(DesktopDraw, MaterialEffectFollowsItsProperties) {
    MakeCamera();
    auto* r = MakeSprite("Fill", Quadrants(), {0, 0, 0}, 4);  // 8 x 8 units
    r->material()->SetShader(Shader::Find("Effects/LiquidFill"));
    r->material()->SetFloat("Process", 0.25f);
    ImageData low = Frame();
    // Filled up to a quarter of its height (80 px tall, from y 180 up).
    EXPECT_TRUE(Near(Px(low, 40, 170), {255, 0, 0, 255})) << Str(Px(low, 40, 170));
    EXPECT_TRUE(Near(Px(low, 40, 120), ToColor32(kBackground))) << Str(Px(low, 40, 120));
    // Three quarters of the sprite's 160 pixels is 120, from y 180 up to y 60, so row 120 is now
    // covered. It is red because x 40 and y 120 fall in the lower-left quadrant.
    r->material()->SetFloat("Process", 0.75f);
    ImageData high = Frame();
    EXPECT_TRUE(Near(Px(high, 40, 120), {255, 0, 0, 255})) << Str(Px(high, 40, 120));
    // The count is that of the last frame: two frames with one such item each still give 1.
    EXPECT_EQ(host_->cpuDrawnItems(), 1);
}

// ---- UI ----

class DesktopUi : public DesktopDraw {
protected:
    // Inside this class the method's name hides the component's type, hence eng::Canvas below.
    RectTransform* Canvas() {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<eng::Canvas>()->Refresh();
        return go->GetComponent<RectTransform>();
    }
    RectTransform* Box(RectTransform* parent, Vector2 pos, Vector2 size) {
        // This local rt hides the fixture's runtime of the same name. Positions are taken from the
        // parent's centre with y upwards, one unit a pixel here.
        RectTransform* rt = RectTransform::Create("Box", parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // The text is drawn only by the next Frame, so a test may still change the returned
    // component's alignment, font or wrapping.
    Text* MakeText(RectTransform* parent, const std::string& s, Vector2 pos, Vector2 size, int fontSize = 28) {
        Text* t = Box(parent, pos, size)->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->fontSize = fontSize;
        t->alignment = TextAnchor::MiddleCenter;
        t->color = Color::white();
        return t;
    }
    // Light pixels in a rectangle (x, y from the top).
    static int Ink(const ImageData& img, int x0, int y0, int x1, int y1) {
        // The rectangle is cut to the image and its far edges are left out, so neighbouring
        // rectangles share no pixel. Blue is not looked at.
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
                if (Px(img, x, y).r > 160 && Px(img, x, y).g > 160) ++n;
        return n;
    }
};

TEST_F(DesktopUi, OverlayImageDrawsOverTheWorld) {
    MakeCamera();
    // One texel a unit makes the sprite 32 units wide, more than the screen, so its lower-left red
    // shows wherever the box does not cover it.
    MakeSprite("World", Quadrants(), {0, 0, 0}, 1);
    RectTransform* c = Canvas();
    Box(c, {0, 0}, {40, 40})->gameObject()->AddComponent<Image>()->color = Color(1, 0, 1, 1);
    ImageData img = Frame();
    EXPECT_TRUE(Near(Px(img, 100, 100), {255, 0, 255, 255})) << Str(Px(img, 100, 100));
    EXPECT_TRUE(Near(Px(img, 10, 190), {255, 0, 0, 255})) << Str(Px(img, 10, 190));
}

TEST_F(DesktopUi, OverlayIsDrawnWithoutAnyCamera) {
    RectTransform* c = Canvas();
    Box(c, {0, 0}, {40, 40})->gameObject()->AddComponent<Image>()->color = Color(0, 1, 1, 1);
    ImageData img = Frame();
    EXPECT_TRUE(Near(Px(img, 100, 100), {0, 255, 255, 255}));
    // With no camera to paint a background, the rest of the screen is black.
    EXPECT_TRUE(Near(Px(img, 5, 5), {0, 0, 0, 255}));
}

// One way of filling an image, with one pixel that must be filled and one that must stay empty.
struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    float amount;
    std::pair<int, int> shown, hidden;  // pixels (x, y from the top)
};

class DesktopFill : public DesktopUi, public ::testing::WithParamInterface<FillCase> {};

TEST_P(DesktopFill, ShowsTheFilledPart) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    Image* img = Box(c, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();  // x, y 50..150
    img->color = Color::white();
    img->type = Image::Type::Filled;
    img->fillMethod = GetParam().method;
    img->fillOrigin = GetParam().origin;
    img->SetFillAmount(GetParam().amount);
    ImageData frame = Frame();
    // For the horizontal case 0.3 of 100 pixels fills x 50 to 80, so x 60 is white and x 120
    // black. In the quarter-circle case the half sweep ends on the diagonal from the lower-left
    // corner: (70, 70) lies above it and (140, 140) below.
    auto [sx, sy] = GetParam().shown;
    auto [hx, hy] = GetParam().hidden;
    EXPECT_TRUE(Near(Px(frame, sx, sy), {255, 255, 255, 255})) << Str(Px(frame, sx, sy));
    EXPECT_TRUE(Near(Px(frame, hx, hy), {0, 0, 0, 255})) << Str(Px(frame, hx, hy));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, DesktopFill,
    ::testing::Values(FillCase{"HorizontalFromTheLeft", Image::FillMethod::Horizontal, 0, 0.3f, {60, 100}, {120, 100}},
                      FillCase{"VerticalFromTheTop", Image::FillMethod::Vertical, 1, 0.3f, {100, 60}, {100, 140}},
                      FillCase{"Radial360HalfFromTheBottom", Image::FillMethod::Radial360, 0, 0.5f, {70, 100}, {130, 100}},
                      FillCase{"Radial90QuarterFromBottomLeft", Image::FillMethod::Radial90, 0, 0.5f, {70, 70}, {140, 140}}),
    [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.what); });

TEST_F(DesktopUi, KoreanAndJapaneseTextIsDrawnInItsRectangle) {
    // Without fonts the ink counts would fail for a misleading reason, so this stops the test
    // first.
    ASSERT_TRUE(host_->hasFonts());
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    MakeText(c, "한국어 日本語", {0, 40}, {180, 40});  // x 10..190, y 40..80 from the top
    ImageData img = Frame();
    EXPECT_GT(Ink(img, 10, 40, 190, 80), 300);
    // The box spans rows 40 to 80; a margin of about six rows allows for accents and soft edges
    // before stray ink counts as an error.
    EXPECT_EQ(Ink(img, 0, 0, kSize, 34), 0);
    EXPECT_EQ(Ink(img, 0, 86, kSize, kSize), 0);
    EXPECT_EQ(host_->drawnTexts(), 1);
}

TEST_F(DesktopUi, AlignmentPlacesTheText) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    MakeText(c, "Hi", {0, 50}, {180, 40})->alignment = TextAnchor::MiddleLeft;
    MakeText(c, "Hi", {0, -50}, {180, 40})->alignment = TextAnchor::MiddleRight;
    ImageData img = Frame();
    // Upper line at the left edge (x 10), lower line at the right edge (x 190).
    EXPECT_GT(Ink(img, 10, 30, 60, 70), 40);
    // The far half must be empty, which centred or oppositely aligned text would not leave.
    EXPECT_EQ(Ink(img, 100, 30, 200, 70), 0);
    EXPECT_GT(Ink(img, 140, 130, 190, 170), 40);
    EXPECT_EQ(Ink(img, 0, 130, 100, 170), 0);
}

TEST_F(DesktopUi, LongTextWrapsInsideItsWidth) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    // Thirty characters of 20 pixels cannot fit on one line of 100, so the text has to break.
    Text* t = MakeText(c, "drag the cheese onto the plate", {0, 0}, {100, 160}, 20);  // x 50..150
    t->horizontalOverflow = HorizontalWrapMode::Wrap;
    ImageData img = Frame();
    EXPECT_GT(Ink(img, 50, 20, 150, 180), 200);
    // Two pixels of slack on either side allow for soft letter edges.
    EXPECT_EQ(Ink(img, 0, 0, 48, kSize), 0);
    EXPECT_EQ(Ink(img, 152, 0, kSize, kSize), 0);
}

TEST_F(DesktopUi, BestFitSizesTheTextToItsRectangle) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    Text* t = MakeText(c, "Win", {0, 0}, {120, 30}, 12);  // x 40..160, y 85..115
    // The font size of 12 given above no longer decides. With limits as wide as 6 to 80, the
    // 30-pixel height of the box sets the size.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 6;
    t->resizeTextMaxSize = 80;
    ImageData img = Frame();
    // Rows with ink: far more than 12-pixel letters have, within the box.
    int rows = 0;
    // A row adds one if it holds any ink, so the sum is the height of the letters and not their
    // amount.
    for (int y = 0; y < kSize; ++y) rows += Ink(img, 0, y, kSize, y + 1) > 0;
    EXPECT_GE(rows, 17);
    EXPECT_LE(rows, 30);
    EXPECT_EQ(Ink(img, 0, 0, kSize, 84), 0);
    EXPECT_EQ(Ink(img, 0, 116, kSize, kSize), 0);
    EXPECT_EQ(Ink(img, 0, 0, 39, kSize), 0);
    EXPECT_EQ(Ink(img, 161, 0, kSize, kSize), 0);
}

TEST_F(DesktopUi, RichTextTagsAreNotShown) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    // Shown as plain text, this would be nine characters and far more ink than the two below it.
    MakeText(c, "<b>ab</b>", {0, 40}, {180, 40});
    MakeText(c, "ab", {0, -40}, {180, 40});
    ImageData img = Frame();
    // Both lines show the same two letters: the same amount of ink.
    const int tagged = Ink(img, 0, 40, kSize, 80), plain = Ink(img, 0, 120, kSize, 160);
    EXPECT_GT(plain, 20);
    // The allowance is a tenth of the ink plus two pixels: 60 pixels of plain ink allow a
    // difference of 8.
    EXPECT_NEAR(tagged, plain, plain / 10 + 2);
}

TEST_F(DesktopUi, MissingNamedFontFallsBackToTheDefaultOnes) {
    MakeCamera(Color::black());
    RectTransform* c = Canvas();
    MakeText(c, "Level", {0, 0}, {180, 40})->font = "NoSuchFont.ttf";
    ImageData img = Frame();
    EXPECT_GT(Ink(img, 10, 80, 190, 120), 50);
    // The missing font is named in the log, while the text itself still appears.
    EXPECT_TRUE(rt.LogContains("NoSuchFont.ttf"));
}

TEST_F(DesktopDraw, PlaceholderIsLabelledInAContrastingColour) {
    MakeCamera(Color::black());
    auto tex = Texture2D::Create(100, 60);
    tex->Fill(Color(0.95f, 0.95f, 0.9f, 1));
    tex->Apply();
    auto sprite = Sprite::Create(tex, Rect(0, 0, 100, 60), {0.5f, 0.5f}, 10);  // 10 x 6 units: 200 x 120 px
    sprite->isPlaceholder = true;
    sprite->label = "Cheese";
    GameObject::Create("P")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    ImageData img = Frame();
    // The counted area lies wholly inside the pale shape, so the black background cannot be taken
    // for label ink.
    int dark = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 40; x < 160; ++x)
            if (Px(img, x, y).r < 100) ++dark;
    EXPECT_GT(dark, 50);
    // Away from the label, the shape's own colour.
    EXPECT_TRUE(Near(Px(img, 10, 50), ToColor32(Color(0.95f, 0.95f, 0.9f, 1))));
    EXPECT_EQ(host_->drawnTexts(), 1);
}

TEST_F(DesktopDraw, ACaptionTooLongForANarrowTallPlaceholderIsTurnedAlongIt) {
    MakeCamera(Color(0.2f, 0.4f, 0.9f));  // blue, so dark ink is told from it
    auto tex = Texture2D::Create(15, 80);
    tex->Fill(Color(0.95f, 0.95f, 0.9f, 1));
    tex->Apply();
    auto sprite = Sprite::Create(tex, Rect(0, 0, 15, 80), {0.5f, 0.5f}, 10);  // 1.5 x 8 units: 30 x 160 px
    sprite->isPlaceholder = true;
    sprite->label = "Tweezers";
    GameObject::Create("P")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    ImageData img = Frame();
    // Dark ink only inside the shape's 30 px, spread along its height.
    int inside = 0, outside = 0, top = kSize, bottom = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto px = Px(img, x, y);
            // A pixel is ink only when all three channels are dark. The background's blue of about
            // 230 rules it out, and so does the pale fill.
            if (px.r >= 100 || px.g >= 100 || px.b >= 100) continue;
            if (x >= 85 && x < 115) {
                ++inside;
                // top starts at the screen's height and bottom at 0, so the first dark pixel sets
                // both. With no ink at all the difference is negative and the last check fails.
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else {
                ++outside;
            }
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    // The shape is only 30 pixels wide, so ink inside it that spans more than 60 rows must run
    // along its height.
    EXPECT_GT(bottom - top, 60) << "the word runs along the shape";
}

TEST_F(DesktopUi, WorldTextIsDrawnAtItsObject) {
    MakeCamera(Color::black());
    GameObject* go = GameObject::Create("Counter");
    go->transform()->SetLocalPosition({0, 2, 0});  // 60 px from the top
    auto* t = go->AddComponent<TextMesh>();
    t->SetText("12/30");
    t->fontSize = 10;  // one unit a line: 20 px
    ImageData img = Frame();
    // One line of 20 pixels around row 60 covers rows 50 to 70, and the area allows a few more on
    // each side.
    EXPECT_GT(Ink(img, 60, 45, 140, 76), 40);
    EXPECT_EQ(Ink(img, 0, 80, kSize, kSize), 0);
    EXPECT_EQ(Ink(img, 0, 0, kSize, 40), 0);
    // Left-aligned from its anchor: the text starts at the object.
    t->anchor = TextAnchor::MiddleLeft;
    ImageData left = Frame();
    // The object is at x 100, so ink left of 98 would mean the text is still centred on it.
    EXPECT_EQ(Ink(left, 0, 40, 98, 80), 0);
    EXPECT_GT(Ink(left, 100, 45, 180, 76), 40);
}

TEST(DesktopFonts, CoverEnglishKoreanJapaneseAndVietnamese) {
    // FontSet works without a host or a runtime, so the font tests use plain TEST.
    FontSet fonts;
    ASSERT_TRUE(fonts.available());
    for (char32_t c : {U'A', U'z', U'\u1EC7' /* ệ */, U'\u01B0' /* ư */, U'\uD55C' /* 한 */, U'\u3042' /* あ */,
                       U'\u65E5' /* 日 */})
        EXPECT_TRUE(fonts.Covers(c)) << static_cast<uint32_t>(c);
}

TEST(DesktopFonts, VietnameseIsDrawnWithOneFaceNotMixed) {
    FontSet fonts;
    ASSERT_TRUE(fonts.available());
    TextRequest req;
    req.text = "Xin chào";
    req.pixelSize = 24;
    TextImage img;
    ASSERT_TRUE(fonts.Render(req, img));
    EXPECT_GT(img.width, 40);
    EXPECT_GT(img.height, 20);
    int ink = 0;
    // Each byte is one pixel's coverage, and those more than half covered count as ink.
    for (uint8_t a : img.alpha) ink += a > 128;
    EXPECT_GT(ink, 60);
}

TEST(DesktopFonts, HugeTextIsRefusedNotAllocated) {
    FontSet fonts;
    ASSERT_TRUE(fonts.available());
    TextRequest req;
    // On one line this would be about a million pixels wide and 512 high, around half a gigabyte
    // at a byte a pixel. Render must return false and leave the image empty.
    req.text = std::string(2000, 'W');
    req.pixelSize = 512;
    TextImage img;
    EXPECT_FALSE(fonts.Render(req, img));
    EXPECT_TRUE(img.alpha.empty());
}

TEST_F(DesktopDraw, RunawayPlacementDrawsNothingAndDoesNotStopTheFrame) {
    MakeCamera();
    // A billion units at 20 pixels each is 2e10 pixels, more than a 32-bit int holds. Even 3.2e7
    // units wide, the sprite stays far from the screen, so the background must still show.
    auto* far = MakeSprite("Far", Quadrants(), {1e9f, 0, 0}, 1);
    far->transform()->SetLocalScale({1e6f, 1e6f, 1});
    // An ordinary sprite after the extreme one shows that the rest of the frame is still drawn. It
    // covers x and y 80 to 120, so (90, 90) is in its blue quadrant.
    MakeSprite("Near", Quadrants(), {0, 0, 0}, 16);
    ImageData img = Frame();
    EXPECT_TRUE(Near(Px(img, 90, 90), {0, 0, 255, 255})) << Str(Px(img, 90, 90));
    EXPECT_TRUE(Near(Px(img, 5, 5), ToColor32(kBackground))) << Str(Px(img, 5, 5));
}

TEST(DesktopFonts, NothingToDrawForEmptyOrControlOnlyText) {
    FontSet fonts;
    TextImage img;
    TextRequest req;
    req.text = "";
    EXPECT_FALSE(fonts.Render(req, img));
    // This text is not empty, but neither character has anything to draw, so it must give the same
    // answer as the empty one.
    req.text = "\x01\x02";
    EXPECT_FALSE(fonts.Render(req, img));
}

}  // namespace

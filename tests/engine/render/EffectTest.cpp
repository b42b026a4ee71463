// Material effects computed on the CPU: the scratch surface showing its
// picture through the mask, the alpha mask, the wipe, fills, cut lines,
// reveals, shine, scroll and opacity; and sprite masks clipping what the
// rasteriser draws.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CpuRasterizer.h"
#include "engine/render/EffectCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// One colour throughout means the result of a sample does not depend on the position or the
// filtering, so a test sees just what the effect does.
Texture2DPtr Solid(int w, int h, Color c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    return t;
}

// Makes the input for shading one point without drawing anything. Texture and local coordinates
// are equal, as for a sprite that shows its whole texture; the world position matters to the cut
// line cases, which pass their own.
ShadeInput At(float s, float t, Vector2 world = {}) {
    ShadeInput in;
    in.uv = {s, t};
    in.local = {s, t};
    in.world = world;
    return in;
}

TEST(EffectTest, HalfScratchedMaskShowsThePictureOnlyWhereUntouched) {
    auto picture = Solid(32, 16, Color(0.2f, 0.6f, 1, 1));
    auto mask = RenderTexture::Create(32, 16);
    auto brush = Solid(4, 4, Color::white());
    // The stamp's rectangle is in fractions of the mask, given as x, y, width and height.
    mask->Stamp(*brush, {0, 0, 0.5f, 1}, BlendOp::Add);  // the left half scratched away
    auto surface = Material::Create("Scratch/Surface");
    surface->SetMainTexture(picture);
    surface->SetTexture("_MaskTex", mask);
    Color left = Shade(*surface, picture.get(), At(0.25f, 0.5f));
    Color right = Shade(*surface, picture.get(), At(0.75f, 0.5f));
    // The surface's alpha is the picture's alpha less what the mask has gathered, so a full stamp
    // leaves exactly 0 and an untouched mask leaves the picture as it was.
    EXPECT_EQ(left.a, 0.0f);
    EXPECT_EQ(right, Color(0.2f, 0.6f, 1, 1));
    // A half-strength stamp leaves the picture half shown.
    mask->Clear(Color::clear());
    // A strength of 0.5 is stored in a byte as 128, so the remaining alpha is 1 - 128 / 255, about
    // 0.498, not exactly one half.
    mask->Stamp(*Solid(4, 4, Color(1, 1, 1, 0.5f)), {0, 0, 1, 1}, BlendOp::Add);
    EXPECT_NEAR(Shade(*surface, picture.get(), At(0.5f, 0.5f)).a, 1 - 128 / 255.0f, 1e-6);
}

// Takes the same surface through a real camera, so the sprite's placement, the material and the
// blending over the background are checked together.
TEST(EffectTest, SurfaceDrawnByACameraCompositesOverTheBackground) {
    test::TestRuntime rt;
    auto picture = Solid(40, 20, Color(1, 0, 0, 1));
    auto mask = RenderTexture::Create(40, 20);
    mask->Stamp(*Solid(2, 2, Color::white()), {0, 0, 0.5f, 1}, BlendOp::Add);
    auto surface = Material::Create("Scratch/Surface");
    surface->SetMainTexture(picture);
    surface->SetTexture("_MaskTex", mask);
    GameObject* card = GameObject::Create("card");
    auto* r = card->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(picture, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 10));  // 4 x 2 units
    r->SetSharedMaterial(surface);
    GameObject* camObj = GameObject::Create("cam");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Half the height is 1 and the target is twice as wide as high, so the view is 4 x 2 units and
    // the card fills it exactly.
    cam->orthographicSize = 1;
    cam->backgroundColor = Color(0, 0, 0, 1);
    auto view = RenderTexture::Create(40, 20);  // 4 x 2 units at 10 px per unit
    cam->SetTargetTexture(view);
    cam->Render();
    // Column 5 samples the mask at 5.5 / 40, about 0.14, inside the scratched left half; column 35
    // samples it at about 0.89.
    EXPECT_EQ(view->Texel(5, 10), (Color32{0, 0, 0, 255}));    // scratched: background shows
    EXPECT_EQ(view->Texel(35, 10), (Color32{255, 0, 0, 255}));  // untouched: the picture
    // Restoring the left half brings the picture back there.
    mask->Stamp(*Solid(2, 2, Color::white()), {0, 0, 0.5f, 1}, BlendOp::ReverseSubtract);
    // The target keeps its old pixels until the camera draws again. The stamp took the full
    // strength off the mask, 1 - 1 = 0, so the picture is whole there once more.
    cam->Render();
    EXPECT_EQ(view->Texel(5, 10), (Color32{255, 0, 0, 255}));
}

TEST(EffectTest, AlphaMaskAndMaskedSkin) {
    auto pic = Solid(4, 4, Color::white());
    // The centres of the two texels are at 0.25 and 0.75, the very points sampled below, and point
    // filtering keeps the neighbour out.
    auto mask = Texture2D::Create(2, 1);
    mask->filterMode = FilterMode::Point;
    // Colour and alpha are set against each other, white but clear and then black but opaque. The
    // alpha mask has to follow the alpha: going by brightness would give the opposite answers.
    mask->SetPixel32(0, 0, {255, 255, 255, 0});
    mask->SetPixel32(1, 0, {0, 0, 0, 255});
    auto alphaMask = Material::Create("Sprites/AlphaMask");
    alphaMask->SetTexture("_MaskTex", mask);
    EXPECT_EQ(Shade(*alphaMask, pic.get(), At(0.25f, 0.5f)).a, 0.0f);
    EXPECT_EQ(Shade(*alphaMask, pic.get(), At(0.75f, 0.5f)).a, 1.0f);
    auto skin = Material::Create("Sprites/MaskedSkin");  // drawn only where the mask is black
    skin->SetTexture("_MaskTex", mask);
    EXPECT_EQ(Shade(*skin, pic.get(), At(0.25f, 0.5f)).a, 0.0f);
    EXPECT_EQ(Shade(*skin, pic.get(), At(0.75f, 0.5f)).a, 1.0f);
}

TEST(EffectTest, WipeCoversEverythingAtZeroAndNothingAtTwentyFive) {
    auto wipe = Material::Create("Effects/Wipe");
    wipe->SetColor("_ColorBg", Color(0.1f, 0.2f, 0.3f, 1));
    // The samples reach the edges and come close to the far corner, the places where an opening
    // growing from the centre would arrive last.
    for (float s : {0.0f, 0.001f, 0.5f, 0.999f})
        for (float t : {0.0f, 0.5f, 0.999f}) {
            wipe->SetFloat("_brushSize", 0);
            // The wipe takes its colour from the property alone, so it is shaded without a
            // texture.
            EXPECT_EQ(Shade(*wipe, nullptr, At(s, t)), Color(0.1f, 0.2f, 0.3f, 1)) << s << "," << t;
            wipe->SetFloat("_brushSize", 25);
            EXPECT_EQ(Shade(*wipe, nullptr, At(s, t)).a, 0.0f) << s << "," << t;
        }
    // Halfway, the centre is open and the corners are covered.
    wipe->SetFloat("_brushSize", 12.5f);
    EXPECT_EQ(Shade(*wipe, nullptr, At(0.5f, 0.5f)).a, 0.0f);
    // At the same brush size the corner is still covered, so the opening spreads outward from the
    // middle.
    EXPECT_EQ(Shade(*wipe, nullptr, At(0.0f, 0.0f)).a, 1.0f);
}

// One row of the table: a single property value, the point looked at, and whether anything shows
// there. Both a local and a world position are kept because the cut line goes by the world and the
// other effects in the table can do without it.
struct ClipCase {
    const char* shader;
    const char* property;
    float value;
    Vector2 local;
    Vector2 world;
    bool visible;
};

class ClipEffectTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipEffectTest, ShowsOrHides) {
    const ClipCase& c = GetParam();
    auto m = Material::Create(c.shader);
    m->SetFloat(c.property, c.value);
    auto pic = Solid(2, 2, Color::white());
    // Any alpha above 0 counts as visible, so the table fixes where an effect clips and not how
    // strongly it shows.
    EXPECT_EQ(Shade(*m, pic.get(), At(c.local.x, c.local.y, c.world)).a > 0, c.visible)
        << c.shader << " " << c.property << "=" << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipEffectTest,
    ::testing::Values(ClipCase{"Effects/LiquidFill", "Process", 0.3f, {0.5f, 0.2f}, {}, true},
                      ClipCase{"Effects/LiquidFill", "Process", 0.3f, {0.5f, 0.4f}, {}, false},
                      ClipCase{"Effects/LiquidFill", "Process", 0.0f, {0.5f, 0.01f}, {}, false},
                      ClipCase{"Effects/ScrollReveal", "_Process", 0.6f, {0.5f, 0.5f}, {}, true},
                      ClipCase{"Effects/ScrollReveal", "_Process", 0.4f, {0.5f, 0.5f}, {}, false},
                      ClipCase{"Effects/ScrollReveal", "_Process", 0.0f, {0.5f, 0.001f}, {}, false},
                      ClipCase{"Effects/ScrollReveal", "_Process", 1.0f, {0.5f, 1.0f}, {}, true},
                      ClipCase{"Effects/CutoffReveal", "_Cutoff", 0.0f, {0.1f, 0.5f}, {}, false},
                      ClipCase{"Effects/CutoffReveal", "_Cutoff", 0.5f, {0.4f, 0.5f}, {}, true},
                      ClipCase{"Effects/CutoffReveal", "_Cutoff", 1.0f, {0.99f, 0.5f}, {}, true},
                      ClipCase{"Effects/Scroll", "_Scroll", 0.75f, {0.5f, 0.5f}, {}, false},
                      ClipCase{"Effects/Scroll", "_Scroll", 0.25f, {0.5f, 0.5f}, {}, true},
                      ClipCase{"Effects/CutLine", "Process", 1.5f, {0.5f, 0.5f}, {1.0f, 0}, true},
                      ClipCase{"Effects/CutLine", "Process", 1.5f, {0.5f, 0.5f}, {2.0f, 0}, false},
                      ClipCase{"Effects/Opacity", "_Opacity", 0.0f, {0.5f, 0.5f}, {}, false}));

TEST(EffectTest, AScrollRevealShowsThePartItsIndexNamesWithAShadedEdge) {
    auto m = Material::Create("Effects/ScrollReveal");
    auto pic = Solid(2, 2, Color::white());
    m->SetFloat("_Process", 0.5f);
    // No shaded strip for now, so the points in the loop are either fully shown or fully hidden.
    m->SetFloat("_Space", 0);
    struct Side {
        int index;
        Vector2 shown, hidden;
    };
    // With the process at one half, index 0 shows the lower part, 1 the upper, 2 the left and 3
    // the right. Each row mirrors one point across the middle, so a swapped direction fails both
    // checks.
    for (const Side& side : {Side{0, {0.5f, 0.3f}, {0.5f, 0.7f}}, Side{1, {0.5f, 0.7f}, {0.5f, 0.3f}},
                             Side{2, {0.3f, 0.5f}, {0.7f, 0.5f}}, Side{3, {0.7f, 0.5f}, {0.3f, 0.5f}}}) {
        m->SetInt("_IndexScroll", side.index);
        EXPECT_EQ(Shade(*m, pic.get(), At(side.shown.x, side.shown.y)).a, 1.0f) << side.index;
        EXPECT_EQ(Shade(*m, pic.get(), At(side.hidden.x, side.hidden.y)).a, 0.0f) << side.index;
    }
    m->SetInt("_IndexScroll", 0);
    m->SetFloat("_Space", 2);
    // The edge is at 0.5 and _Space counts in hundredths: 0.49 is 0.01 away and inside the strip
    // of 0.02, while 0.45 below is 0.05 away and keeps its full colour.
    EXPECT_LT(Shade(*m, pic.get(), At(0.5f, 0.49f)).r, 1.0f) << "within 2 hundredths of the edge";
    EXPECT_EQ(Shade(*m, pic.get(), At(0.5f, 0.45f)).r, 1.0f);
}

TEST(EffectTest, ALiquidsEdgeRipplesHigherWithFastWaves) {
    auto m = Material::Create("Effects/LiquidFill");
    auto pic = Solid(2, 2, Color::white());
    m->SetFloat("Process", 0.5f);
    // A crest at an eighth of the width: 0.02 above the level shows only
    // with the fast waves.
    const float x = 0.125f, y = 0.52f;
    m->SetFloat("_WaveSpeed", 1);
    EXPECT_EQ(Shade(*m, pic.get(), At(x, y)).a, 0.0f);
    // The point and the level stay the same, so the speed alone decides whether the crest reaches
    // it.
    m->SetFloat("_WaveSpeed", 10);
    EXPECT_EQ(Shade(*m, pic.get(), At(x, y)).a, 1.0f);
}

TEST(EffectTest, CutLineArrowKeepsTheOtherSide) {
    auto m = Material::Create("Effects/CutLine");
    m->SetFloat("Process", 0);
    // Without the arrow, the side with world x below Process shows. Setting it to 1 swaps the
    // sides, so around 0 the point at -1 is hidden and the one at 1 is shown.
    m->SetFloat("Arrow", 1);
    auto pic = Solid(2, 2, Color::white());
    EXPECT_EQ(Shade(*m, pic.get(), At(0.5f, 0.5f, {-1, 0})).a, 0.0f);
    EXPECT_EQ(Shade(*m, pic.get(), At(0.5f, 0.5f, {1, 0})).a, 1.0f);
}

TEST(EffectTest, ShineBrightensABandThatCrossesTheSprite) {
    auto m = Material::Create("Effects/Shine");
    auto pic = Solid(2, 2, Color(0.2f, 0.2f, 0.2f, 1));
    m->SetFloat("_ShineLocation", 0);
    // The comparison is exact: off the band the effect may not change the colour at all.
    EXPECT_EQ(Shade(*m, pic.get(), At(0.5f, 0.5f)).r, 0.2f);  // the band is off the sprite
    m->SetFloat("_ShineLocation", 0.5f);
    EXPECT_GT(Shade(*m, pic.get(), At(0.5f, 0.5f)).r, 0.7f);  // on the diagonal
    // The band is narrow enough to miss the corner while it lights the centre, and the next check
    // shows that it adds brightness without touching alpha.
    EXPECT_EQ(Shade(*m, pic.get(), At(0.0f, 0.0f)).r, 0.2f);
    EXPECT_EQ(Shade(*m, pic.get(), At(0.5f, 0.5f)).a, 1.0f);
}

TEST(EffectTest, MainTextureOffsetScrollsARepeatingTexture) {
    auto tex = Texture2D::Create(2, 1);
    tex->filterMode = FilterMode::Point;
    // Repeating is what lets the last check pass: 0.25 + 1.0 = 1.25 wraps round to 0.25, the red
    // texel, where a clamped texture would stop at the blue one.
    tex->wrapMode = WrapMode::Repeat;
    tex->SetPixel32(0, 0, {255, 0, 0, 255});
    tex->SetPixel32(1, 0, {0, 0, 255, 255});
    auto m = Material::Create("Sprites/Default");
    EXPECT_EQ(Shade(*m, tex.get(), At(0.25f, 0.5f)).r, 1.0f);
    m->SetMainTextureOffset({0.5f, 0});
    // 0.25 + 0.5 = 0.75 falls in the second texel, which is blue.
    EXPECT_EQ(Shade(*m, tex.get(), At(0.25f, 0.5f)).b, 1.0f);
    m->SetMainTextureOffset({1.0f, 0});
    EXPECT_EQ(Shade(*m, tex.get(), At(0.25f, 0.5f)).r, 1.0f);
}

// Sets up a camera that looks at 4 x 2 units and draws into a 40 x 20 texture, so one unit is 10
// pixels and column 20 begins at x = 0. Tests add their quads, render and read pixels back.
class MaskRasterTest : public test::RuntimeTest {
protected:
    RenderTexturePtr view = RenderTexture::Create(40, 20);
    Camera* cam = nullptr;
    void SetUp() override {
        GameObject* c = GameObject::Create("cam");
        c->transform()->SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 1;
        cam->backgroundColor = Color(0, 0, 0, 1);
        cam->SetTargetTexture(view);
    }
    // Makes a white quad of the given size in world units, so the colour passed in is the colour
    // drawn. The width must not be 0, since it is used as a divisor.
    SpriteRenderer* Quad(const char* name, Color color, Vector2 size, Vector3 at, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        // The pixels per unit set the width, and the vertical scale then corrects the height. For
        // a size of 4 x 2 that is 4 / 4 = 1 pixel per unit, a sprite of 4 x 4 units, scaled by 2 /
        // 4 to a height of 2.
        r->SetSprite(Sprite::Create(Solid(4, 4, Color::white()), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4 / size.x));
        r->transform()->SetLocalScale({1, size.y / size.x, 1});
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }
};

TEST_F(MaskRasterTest, InsideAndOutsideInteractions) {
    // A mask over the left half of the view.
    GameObject* mo = GameObject::Create("mask");
    // Centred on x = -1 and 2 units wide, the mask spans x = -2 to 0, which is columns 0 to 19.
    // Column 5 is therefore inside it and column 35 outside.
    mo->transform()->SetPosition({-1, 0, 0});
    auto* mask = mo->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create(Solid(4, 4, Color::white()), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 2));  // 2 x 2
    SpriteRenderer* inside = Quad("inside", Color(1, 0, 0, 1), {4, 2}, {0, 0, 0}, 0);
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    cam->Render();
    EXPECT_EQ(view->Texel(5, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(view->Texel(35, 10), (Color32{0, 0, 0, 255}));
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    cam->Render();
    EXPECT_EQ(view->Texel(5, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(view->Texel(35, 10), (Color32{255, 0, 0, 255}));
    // The mask is still there and enabled, but a sprite without an interaction ignores it and
    // covers the whole view.
    inside->SetMaskInteraction(SpriteMaskInteraction::None);
    cam->Render();
    EXPECT_EQ(view->Texel(5, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(view->Texel(35, 10), (Color32{255, 0, 0, 255}));
    // A disabled mask hides everything that must be inside one.
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    mask->SetEnabled(false);
    cam->Render();
    EXPECT_EQ(view->Texel(5, 10), (Color32{0, 0, 0, 255}));
}

TEST_F(MaskRasterTest, LaterItemsDrawOverEarlierOnesWithAlpha) {
    Quad("back", Color(1, 0, 0, 1), {4, 2}, {0, 0, 0}, 0);
    // The higher sorting order puts this quad on top. Half of blue over half of red is 127.5 in
    // each channel, which rounds to 128, and the opaque background keeps the alpha at 255.
    Quad("front", Color(0, 0, 1, 0.5f), {4, 2}, {0, 0, 0}, 1);
    cam->Render();
    Color32 c = view->Texel(20, 10);
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.b, 128);
    EXPECT_EQ(c.a, 255);
}

}  // namespace

namespace {

// The pictures the desktop backend draws for effects.
class EffectCacheTest : public test::RuntimeTest {
protected:
    Texture2DPtr picture = Texture2D::Create(16, 8);
    RenderTexturePtr mask = RenderTexture::Create(16, 8);
    MaterialPtr surface = Material::Create("Scratch/Surface");
    SpriteRenderer* card = nullptr;
    // Leaves a card whose scratch surface, picture and mask a test can change one at a time to see
    // when the cache makes its picture again.
    void SetUp() override {
        // Red grows with x and green with y, so no two texels are alike and a shifted or flipped
        // picture would be noticed. The largest values, 15 * 16 = 240 and 7 * 30 = 210, fit in a
        // byte.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                picture->SetPixel32(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 30), 77, 255});
        picture->Apply();
        surface->SetMainTexture(picture);
        surface->SetTexture("_MaskTex", mask);
        card = GameObject::Create("card")->AddComponent<SpriteRenderer>();
        card->SetSprite(Sprite::Create(picture));
        card->SetSharedMaterial(surface);
    }
    // Builds a new render list on each call, so the item reflects the card as it is now. It is
    // returned by value because the list ends with the function, and the card must be in the list,
    // as the result of Find is dereferenced.
    DrawItem Item() {
        RenderList list;
        list.Build(nullptr);
        return *list.Find(card);
    }
};

TEST_F(EffectCacheTest, PictureMatchesTheShadedTexelsAndIsMadeOnlyOnChange) {
    EffectCache cache;
    // Covers the middle half, columns 4 to 11, at half strength, so the picture has both touched
    // and untouched texels.
    mask->Stamp(*Solid(4, 4, Color(1, 1, 1, 0.5f)), {0.25f, 0, 0.5f, 1}, BlendOp::Add);
    const Texture2D* pic = cache.Get(Item());
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->width(), 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // Samples at the texel's centre, hence the added half. The comparison allows one step
            // of 255 for rounding to bytes.
            Color want = Shade(*surface, picture.get(), At((x + 0.5f) / 16, (y + 0.5f) / 8));
            Color32 got = pic->GetPixel32(x, y);
            ASSERT_NEAR(got.a, want.a * 255, 1.0) << x << "," << y;
            ASSERT_NEAR(got.r, want.r * 255, 1.0) << x << "," << y;
        }
    // The stamp is held as 128, which leaves 255 - 128 = 127.
    EXPECT_EQ(pic->GetPixel32(8, 4).a, 127);  // half scratched
    EXPECT_EQ(pic->GetPixel32(0, 4).a, 255);
    EXPECT_EQ(cache.bakes(), 1u);
    // The item is built anew here, so the cache has to recognise unchanged content and not the
    // same item object.
    cache.Get(Item());
    EXPECT_EQ(cache.bakes(), 1u);  // nothing changed
    // A small stamp in one corner is enough: a change in the mask's pixels must be noticed
    // although the material still holds the same mask.
    mask->Stamp(*Solid(4, 4, Color::white()), {0, 0, 0.1f, 0.1f}, BlendOp::Add);
    cache.Get(Item());
    EXPECT_EQ(cache.bakes(), 2u);  // the mask changed
    surface->SetColor(Color(1, 1, 1, 0.5f));
    // Row 4 is above the corner stamp, so the tint alone halves its alpha: 127.5 rounds to 128.
    // The changed tint also costs one more picture.
    EXPECT_EQ(cache.Get(Item())->GetPixel32(0, 4).a, 128);
    EXPECT_EQ(cache.bakes(), 3u);
}

// An effect that moves every frame (a fade, a sweep) makes its picture
// again each frame from the colours it found before; whatever else
// changes meanwhile (the texture's pixels, the tint, the texture's scale,
// its filtering), each picture equals the one made afresh.
TEST_F(EffectCacheTest, PictureMadeAgainEqualsAFreshOne) {
    // One cache serves the three effects in turn on the same card, so what it keeps from one
    // material must not show up in the next.
    EffectCache cache;
    picture->filterMode = FilterMode::Bilinear;
    for (const char* effect : {"Effects/Opacity", "Effects/Shine", "Effects/LiquidFill"}) {
        auto m = Material::Create(effect);
        m->SetMainTexture(picture);
        card->SetSharedMaterial(m);
        for (int frame = 0; frame < 12; ++frame) {
            // Runs from 0 to 1 inclusive over the twelve frames, so both ends of each effect are
            // covered.
            const float k = static_cast<float>(frame) / 11;
            // The three properties are set on each material so that one loop body can drive
            // whichever effect is under test.
            m->SetFloat("_Opacity", 1 - k);
            m->SetFloat("_ShineLocation", k);
            m->SetFloat("Process", k);
            // The other changes come on separate frames, so a failure's frame number points to the
            // one that was missed. Each stays in force for the frames that follow.
            if (frame == 4) {  // new pixels
                picture->SetPixel32(3, 2, {250, 10, 10, 90});
                picture->Apply();
            }
            if (frame == 6) m->SetColor(Color(0.5f, 1, 0.8f, 0.9f));
            if (frame == 8) m->SetTextureScale("_MainTex", {0.5f, 1});
            if (frame == 10) picture->filterMode = FilterMode::Point;
            const DrawItem item = Item();
            const uint64_t before = cache.bakes();
            const Texture2D* pic = cache.Get(item);
            ASSERT_NE(pic, nullptr);
            // Exactly one new picture a frame: none would mean a stale one was handed out, and
            // more would mean wasted work.
            EXPECT_EQ(cache.bakes(), before + 1) << effect << " frame " << frame;
            auto fresh = Texture2D::Create(pic->width(), pic->height());
            // Shades the same item from nothing into a texture of the same size, as the reference
            // for the cached picture.
            BakeEffect(item, *fresh);
            int differing = 0;
            for (int y = 0; y < pic->height(); ++y)
                for (int x = 0; x < pic->width(); ++x) {
                    const Color32 a = pic->GetPixel32(x, y), b = fresh->GetPixel32(x, y);
                    // Adds 1 for each texel where any channel differs. No tolerance is given,
                    // because reusing stored colours must not change even one step.
                    differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
                }
            EXPECT_EQ(differing, 0) << effect << " frame " << frame;
        }
        // The picture is shared by the three rounds, so its filtering is put back for the next
        // one; tint and texture scale belong to the material, which is made new each round.
        picture->filterMode = FilterMode::Bilinear;
    }
}

TEST_F(EffectCacheTest, PlainSpritesNeedNoPicture) {
    EffectCache cache;
    card->SetSharedMaterial(nullptr);
    // A null result tells the caller that the sprite has no effect to bake.
    EXPECT_EQ(cache.Get(Item()), nullptr);
    auto fill = Material::Create("Effects/LiquidFill");
    fill->SetFloat("Process", 0.5f);
    card->SetSharedMaterial(fill);
    const Texture2D* pic = cache.Get(Item());
    ASSERT_NE(pic, nullptr);
    // With the level at half, row 1 has its centre at 1.5 / 8, about 0.19, and is filled; row 6,
    // at about 0.81, lies well above the edge and its ripples.
    EXPECT_EQ(pic->GetPixel32(3, 1).a, 255);
    EXPECT_EQ(pic->GetPixel32(3, 6).a, 0);
    cache.Sweep();  // seen since the last sweep: kept
    cache.Sweep();  // not seen: dropped
    cache.Get(Item());
    // One picture was made before the sweeps and one after them. Had the second sweep kept it, the
    // count would still be 1.
    EXPECT_EQ(cache.bakes(), 2u);
}

}  // namespace

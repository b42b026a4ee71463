// Rectangle layout: anchors, pivot, size and anchored position against the
// Transform that carries the position; canvases sized by the screen and the
// scaler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/TestRuntime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutFitter.h"
#include "engine/ui/CanvasScaler.h"

using namespace eng;

namespace {

// Lays out rectangles under a 400 x 300 parent on a screen-sized canvas and compares sizes,
// anchored positions and Transform positions with values worked out by hand. Most tests change one
// input, such as anchors, pivot, parent, screen or scale, and check which values follow and which
// stay. ExpectNear compares both coordinates within a thousandth of a unit and names the case on
// failure. The screen is global state, so the fixture resets it after each test. Where a result
// depends on per-frame work, the test steps a frame before checking.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        canvas = kit::MakeCanvas();
        // A 400 x 300 parent centred on the canvas.
        parent = kit::Panel(canvas->rectTransform(), "Parent", {.size = {400, 300}});
    }
    // Some tests resize the screen, and the size would otherwise carry over into the next test.
    void TearDown() override { Screen::Reset(); }
    Canvas* canvas = nullptr;
    RectTransform* parent = nullptr;
};

struct LayoutCase {
    const char* name;
    // Anchors and pivot are fractions, of the parent's and of the rectangle's own size. The size
    // delta is added to the span between the anchors, so it equals the size only when the anchors
    // coincide.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 size;           // expected rectangle size
    Vector2 localPosition;  // expected Transform local x, y
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheTransform) {
    // The local position is the point at the pivot's fraction between the anchors, plus the
    // anchored position. The parent's corners lie at (±200, ±150). Left column: x = -200 + 3 =
    // -197, y = -150 + 0.25 * 300 = -75. Top bar: width 400 + 0 = 400, y = 150 - 10 = 140.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 40}, {5, 5}, {40, 40}, {-195, -145}},
        {"upper-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {40, 40}, {-10, -10}, {40, 40}, {190, 140}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 280}, {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -10}, {400, 80}, {0, 140}},
        {"left column, pivot off centre", {0, 0}, {0, 1}, {0, 0.25f}, {60, 0}, {3, 0}, {60, 300}, {-197, -75}},
    };
    for (const LayoutCase& c : cases) {
        // Hides the fixture's runtime, which is also called `rt`, inside this loop.
        RectTransform* rt = kit::Panel(parent, c.name, {.size = {1, 1}});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(rt->rect().size(), c.size, c.name);
        // The rectangle is given in its own space with the pivot at the origin, so its lower-left
        // corner is minus pivot times size.
        ExpectNear(rt->rect().min(), {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, c.name);
        Vector3 lp = rt->transform()->localPosition();
        ExpectNear({lp.x, lp.y}, c.localPosition, c.name);
        // Reads the anchored position back, to show that it survives the trip through the
        // Transform.
        ExpectNear(rt->anchoredPosition(), c.anchoredPosition, c.name);
    }
}

// A rectangle's size worked out from its parents' on every call, to hold
// the kept sizes against.
Vector2 SizeFromScratch(const RectTransform& rt) {
    // Without a parent rectangle there is no span to stretch over, so the size delta is the whole
    // size; this also ends the recursion. Example from the test below: mid is 400 - 40 = 360 by
    // 300 - 40 = 260, and leaf is 360 - 10 = 350 wide and 0 + 10 = 10 high.
    const RectTransform* p = rt.parentRect();
    if (!p) return rt.sizeDelta();
    Vector2 ps = SizeFromScratch(*p);
    return {ps.x * (rt.anchorMax().x - rt.anchorMin().x) + rt.sizeDelta().x,
            ps.y * (rt.anchorMax().y - rt.anchorMin().y) + rt.sizeDelta().y};
}

TEST_F(RectTransformTest, KeptSizesFollowEveryChangeOfWhatTheyDependOn) {
    // parent (400 x 300) > mid (stretched, 20 in from each side) > leaf
    // (stretched across, 10 high); a plain object without a rectangle.
    RectTransform* mid = kit::Panel(parent, "Mid", {.size = {1, 1}});
    mid->SetAnchors({0, 0}, {1, 1});
    mid->SetSizeDelta({-40, -40});
    RectTransform* leaf = kit::Panel(mid, "Leaf", {.size = {1, 1}});
    leaf->SetAnchors({0, 0.5f}, {1, 0.5f});
    leaf->SetSizeDelta({-10, 10});
    GameObject* plain = GameObject::Create("Plain", parent->transform());
    // Filled in by a later step. The steps capture by reference, so they and the loop see the copy
    // once it is made.
    RectTransform* clone = nullptr;
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // The steps build on each other and must run in this order: the copy is taken from mid as the
    // earlier steps left it, and the object's rectangle has to be added before it is resized or
    // removed.
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"the parent resized", [&] { parent->SetSizeDelta({300, 500}); }},
        {"mid's anchors changed", [&] { mid->SetAnchors({0.25f, 0}, {0.75f, 1}); }},
        {"mid's pivot changed", [&] { mid->SetPivot({0, 1}); }},
        {"mid moved under the canvas", [&] { mid->SetParent(canvas->rectTransform()); }},
        {"the screen resized", [&] {
             Screen::SetSize(800, 600);
             // No frame is stepped in this test, so the canvas is told to take up the new screen
             // size by hand.
             Canvas::RefreshAll();
         }},
        {"the leaf under an object without a rectangle", [&] { leaf->transform()->SetParent(plain->transform()); }},
        {"that object given a rectangle", [&] { plain->AddComponent<RectTransform>(); }},
        {"its rectangle resized", [&] { RectTransform::Of(*plain)->SetSizeDelta({70, 30}); }},
        {"its rectangle removed", [&] { DestroyImmediate(RectTransform::Of(*plain)); }},
        {"the leaf back under mid", [&] { leaf->transform()->SetParent(mid->transform()); }},
        {"mid copied under the parent", [&] { clone = Instantiate(*mid, parent->transform()); }},
        {"the copy stretched", [&] { clone->SetAnchors({0, 0}, {1, 1}); }},
    };
    for (const Step& s : steps) {
        s.apply();
        std::vector<RectTransform*> all = {canvas->rectTransform(), parent, mid, leaf};
        // Looked up anew after each step, because the steps add this component and later destroy
        // it.
        if (auto* rt = plain->GetComponent<RectTransform>()) all.push_back(rt);
        if (clone) {
            all.push_back(clone);
            // The copy brings its own leaf along, and that child's size must follow the copy, not
            // mid.
            for (Transform* child : clone->transform()->children())
                if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) all.push_back(rt);
        }
        for (RectTransform* rt : all) {
            const std::string what = std::string(s.change) + ": " + rt->gameObject()->name;
            // Both ways of reading the size are checked after every step for all rectangles,
            // including those the step should not have touched; a stale kept size would show up
            // here under the step's name.
            ExpectNear(rt->size(), SizeFromScratch(*rt), what.c_str());
            ExpectNear(rt->rect().size(), SizeFromScratch(*rt), what.c_str());
        }
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = kit::Panel(parent, "Item", {.size = {50, 50}});
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({25, -25});
    // The Transform is moved directly, and the anchored position is worked back from it: -100 -
    // (-200) = 100 and 100 - 150 = -50.
    rt->transform()->SetLocalPosition({-100, 100, 0});
    // The anchor (upper-left of the parent) is at (-200, 150) locally.
    ExpectNear(rt->anchoredPosition(), {100, -50}, "after a local move");
    Vector3 world = rt->transform()->position();
    // The canvas scale is 1 here, so a world step of (7, -3) is the same step in anchored units.
    rt->transform()->SetPosition(world + Vector3(7, -3, 0));
    ExpectNear(rt->anchoredPosition(), {107, -53}, "after a world move");
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform* fixed = kit::Panel(parent, "Fixed", {.size = {20, 20}});
    fixed->SetAnchors({1, 0}, {1, 0});
    fixed->SetAnchoredPosition({-15, 15});
    RectTransform* stretched = kit::Panel(parent, "Stretched", {.size = {0, 0}});
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-40, -40});
    RectTransform* grandchild = kit::Panel(stretched, "Grandchild", {.size = {10, 10}});
    grandchild->SetAnchors({0, 1}, {0, 1});
    grandchild->SetAnchoredPosition({5, -5});

    // The half size goes from (200, 150) to (300, 250), so the lower-right anchor corner moves to
    // (300, -250), and the stretched child becomes 600 - 40 = 560 by 500 - 40 = 460.
    parent->SetSizeDelta({600, 500});

    ExpectNear(fixed->anchoredPosition(), {-15, 15}, "fixed keeps its offset from the corner");
    Vector3 lp = fixed->transform()->localPosition();
    ExpectNear({lp.x, lp.y}, {300 - 15, -250 + 15}, "fixed follows the moved corner");
    ExpectNear(stretched->rect().size(), {560, 460}, "stretched follows the parent's size");
    ExpectNear(grandchild->anchoredPosition(), {5, -5}, "grandchild keeps its offset");
    Vector3 glp = grandchild->transform()->localPosition();
    // Grandchild hangs on the upper-left corner of the stretched rectangle, half of 560 x 460 away
    // from its centre: (-280, 230). The resize has to pass through two levels for this to hold.
    ExpectNear({glp.x, glp.y}, {-280 + 5, 230 - 5}, "grandchild follows its parent's corner");
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRectangle) {
    RectTransform* rt = kit::Panel(parent, "Item", {.pos = {30, 40}, .size = {100, 60}});
    // The Transform stays at (30, 40) and the rectangle shifts around it: its lower-left corner
    // goes from (-50, -30) to (0, 0) relative to the pivot.
    rt->SetPivot({0, 0});
    ExpectNear(rt->anchoredPosition(), {30, 40}, "anchored position kept");
    ExpectNear(rt->rect().min(), {0, 0}, "rectangle now grows from the pivot");
    Vector3 lp = rt->transform()->localPosition();
    ExpectNear({lp.x, lp.y}, {30, 40}, "centre anchors: the reference is the parent's centre");
}

TEST_F(RectTransformTest, OffsetsAreCornerDistancesFromTheAnchors) {
    RectTransform* rt = kit::Panel(parent, "Item", {.size = {0, 0}});
    rt->SetAnchors({0, 0}, {1, 1});
    // With full stretch the offsets are margins: the size delta becomes max minus min, (-30 - 10,
    // -40 - 20) = (-40, -60), which gives 360 x 240.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rt->offsetMax(), {-30, -40}, "offsetMax");
    ExpectNear(rt->rect().size(), {400 - 40, 300 - 60}, "size");
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Vector3 p[4];
    parent->GetWorldCorners(p);
    // Corner 0 is the lower left and corner 2 the upper right. The world distances equal the
    // offsets because the canvas scale is 1.
    EXPECT_NEAR(c[0].x - p[0].x, 10, 1e-3f);
    EXPECT_NEAR(c[0].y - p[0].y, 20, 1e-3f);
    EXPECT_NEAR(c[2].x - p[2].x, -30, 1e-3f);
    EXPECT_NEAR(c[2].y - p[2].y, -40, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheSizeNotTheDelta) {
    RectTransform* rt = kit::Panel(parent, "Row", {.size = {0, 50}});
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors already span the parent's 400, so a width of 250 needs a delta of 250 - 400 =
    // -150.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);
    EXPECT_NEAR(rt->rect().width, 250, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, -150, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlaceOrAnchoredPosition) {
    RectTransform* a = kit::Panel(parent, "A", {.pos = {100, 0}, .size = {50, 50}});
    RectTransform* other = kit::Panel(canvas->rectTransform(), "Other", {.pos = {-100, 0}, .size = {100, 100}});
    Vector3 world = a->transform()->position();
    // A stays at x = 100 from the canvas centre while its new parent's centre is at -100, so the
    // anchored x becomes 200.
    a->SetParent(other, true);
    EXPECT_EQ(a->transform()->position(), world);
    ExpectNear(a->anchoredPosition(), {200, 0}, "world kept");
    // Now the anchored 200 is what stays, so A moves in the world: it ends up 200 to the right of
    // the parent's centre.
    a->SetParent(parent, false);
    ExpectNear(a->anchoredPosition(), {200, 0}, "anchored kept");
}

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenInPixels) {
    RectTransform* root = canvas->rectTransform();
    ExpectNear(root->rect().size(), {float(Screen::Width()), float(Screen::Height())}, "canvas size");
    RectTransform* corner = kit::Panel(root, "Corner", {.size = {10, 10}});
    corner->SetAnchors({0, 0}, {0, 0});
    corner->SetPivot({0, 0});
    corner->SetAnchoredPosition({0, 0});
    Vector3 c[4];
    corner->GetWorldCorners(c);
    // World units of an overlay canvas are screen pixels, with the origin at the lower-left corner
    // of the screen.
    ExpectNear({c[0].x, c[0].y}, {0, 0}, "lower-left of the screen");
    ExpectNear({c[2].x, c[2].y}, {10, 10}, "ten pixels in");
}

TEST_F(RectTransformTest, ScaleFactorMakesCanvasUnitsBiggerAndTheCanvasSmaller) {
    // The canvas still fills the screen, so doubling the pixels per unit halves its size in units,
    // and the 100-unit box below covers 200 pixels.
    canvas->SetScaleFactor(2);
    RectTransform* root = canvas->rectTransform();
    ExpectNear(root->rect().size(), {Screen::Width() / 2.0f, Screen::Height() / 2.0f}, "canvas units");
    RectTransform* box = kit::Panel(root, "Box", {.size = {100, 100}});
    Rect onScreen = box->worldRect();
    EXPECT_NEAR(onScreen.width, 200, 1e-3f);
    ExpectNear(onScreen.center(), {Screen::Width() / 2.0f, Screen::Height() / 2.0f}, "still centred");
}

TEST_F(RectTransformTest, ImageNativeSizeIsTheSpriteInCanvasUnits) {
    auto tex = Texture2D::Create(128, 64);
    Image* img = kit::MakeImage(parent, "Star", {.size = {10, 10}});
    // The sprite uses a 64 x 32 part of the 128 x 64 texture, and the native size must come from
    // that part. Size is texels / texels per unit * 100, so 200 texels per unit give 32 x 16.
    img->sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100);
    img->SetNativeSize();
    ExpectNear(img->rectTransform()->rect().size(), {64, 32}, "100 texels per unit on a 100-unit canvas");
    img->sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 200);
    img->SetNativeSize();
    ExpectNear(img->rectTransform()->rect().size(), {32, 16}, "more texels per unit: smaller on the canvas");
}

struct FitCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    float ratio;
    Vector2 size;  // expected, inside the 400 x 300 parent
};

TEST_F(RectTransformTest, AspectRatioFitterKeepsTheRatio) {
    using A = AspectRatioFitter::AspectMode;
    // The first two start from the 100 x 80 rectangle: 100 / 2 = 50 high, or 80 * 2 = 160 wide.
    // Fitting takes the largest size inside 400 x 300: ratio 2 gives 400 x 200, ratio 0.5 gives
    // 150 x 300. Enveloping takes the smallest size that covers it: 300 * 2 = 600 wide.
    const FitCase cases[] = {
        {"width controls height", A::WidthControlsHeight, 2, {100, 50}},
        {"height controls width", A::HeightControlsWidth, 2, {160, 80}},
        {"wide picture fits by width", A::FitInParent, 2, {400, 200}},
        {"tall picture fits by height", A::FitInParent, 0.5f, {150, 300}},
        {"wide picture envelopes by height", A::EnvelopeParent, 2, {600, 300}},
    };
    for (const FitCase& c : cases) {
        RectTransform* media = kit::Panel(parent, c.name, {.pos = {10, 10}, .size = {100, 80}});
        auto* fitter = media->gameObject()->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        ExpectNear(media->rect().size(), c.size, c.name);
        // The two parent modes also take over the position, so the starting offset of (10, 10)
        // must be gone. The other two modes are not checked for it.
        if (c.mode == A::FitInParent || c.mode == A::EnvelopeParent)
            ExpectNear(media->rect().center() + media->anchoredPosition(), {0, 0}, "centred in the parent");
    }
    // A ratio arriving later (the ad's media) and a parent that resizes.
    RectTransform* media = kit::Panel(parent, "Media", {.size = {100, 100}});
    auto* fitter = media->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(A::FitInParent);
    // A zero ratio would mean dividing by zero when the height is worked out from the width; the
    // fitter keeps the ratio it had.
    fitter->SetAspectRatio(0);
    ExpectNear(media->rect().size(), {300, 300}, "a ratio of 0 is ignored: still 1");
    fitter->SetAspectRatio(4);
    parent->SetSizeDelta({800, 300});
    // The parent's resize is checked after a frame has run. At ratio 4 the width of 800 now sets
    // the size: 800 / 4 = 200 high.
    rt.StepFrame();
    ExpectNear(media->rect().size(), {800, 200}, "refitted after the parent grew");
}

struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWeight;
    Vector2 screen;
    float expected;
};

TEST_F(RectTransformTest, ScalerFactorFollowsTheScreen) {
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // For 1080 x 2400 the width ratio is 1 and the height ratio 2400 / 1920 = 1.25. A weight of
    // 0.5 averages their logarithms, which gives sqrt(1.25) = 1.1180340, not 1.125. The shrink row
    // has weight 0 and still gives 1.25, so the weight plays no part there.
    const ScalerCase cases[] = {
        {"reference screen", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, {1080, 1920}, 1},
        {"half size", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, {540, 960}, 0.5f},
        {"taller phone, halfway in log space", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, {1080, 2400},
         1.1180340f},
        {"match width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, {1080, 2400}, 1},
        {"match height", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, {1080, 2400}, 1.25f},
        {"expand takes the smaller", M::ScaleWithScreenSize, S::Expand, 0, {1080, 2400}, 1},
        {"shrink takes the larger", M::ScaleWithScreenSize, S::Shrink, 0, {1080, 2400}, 1.25f},
        {"constant pixel size", M::ConstantPixelSize, S::MatchWidthOrHeight, 0, {1080, 2400}, 1.5f},
    };
    for (const ScalerCase& c : cases) {
        CanvasScaler& s = *GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchWeight;
        s.referenceResolution = {1080, 1920};
        // Set in every case, but only the constant-pixel-size row returns it; the others must
        // ignore it.
        s.scaleFactor = 1.5f;
        // The screen size is passed in, so the real screen stays as it is for all rows.
        EXPECT_NEAR(s.ComputeScaleFactor(c.screen, 0), c.expected, 1e-4f) << c.name;
    }
}

TEST_F(RectTransformTest, ScalerDrivesTheCanvasAndFollowsScreenChanges) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    // Applies the settings at once, without waiting for a frame. The screen is 540 x 960, half the
    // reference on both axes, so the factor is 0.5 and the canvas measures 540 / 0.5 = 1080 by 960
    // / 0.5 = 1920 units.
    scaler->Apply();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    ExpectNear(canvas->rectTransform()->rect().size(), {1080, 1920}, "reference-sized canvas");

    Screen::SetSize(1080, 1920);
    // No Apply this time: the scaler has to notice the new screen size during the frame.
    rt.StepFrame();
    EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-5f);
    // The world rectangle is in pixels, so the parent now covers 400 x 300 of them where a factor
    // of 0.5 gave 200 x 150.
    ExpectNear(parent->worldRect().size(), {400, 300}, "one canvas unit per pixel now");
}

}  // namespace

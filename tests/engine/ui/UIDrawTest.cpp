// Canvases flattened into the render list: screen-space items of overlays in
// hierarchy order, group alpha, linear fills, mask clipping, outlines, and a
// camera canvas drawn (and hit) through its camera.
#include <gtest/gtest.h>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/UiClicks.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Builds small UI hierarchies, flattens them into a render list and checks the draw items that
// come out: their order, placement, colour, uv and whether they exist at all. A test adds graphics
// under root(), calls Build, then looks items up by the component that produced them. Every Build
// refills the one list in the fixture, so items have to be looked up again after it. The last test
// passes a camera to Build and also sends scripted presses through the frame loop, to show that
// drawing and hit testing agree.
class UIDrawTest : public test::RuntimeTest {
protected:
    void SetUp() override { canvas = kit::MakeCanvas(); }
    RectTransform* root() { return canvas->rectTransform(); }
    // The reference returned is to the fixture's own list, so a name bound to an earlier result
    // shows the new contents after the next call.
    const RenderList& Build(const Camera* camera = nullptr) {
        list.Build(camera, true);
        return list;
    }
    // The item's local rectangle corners on screen (or in the world).
    static Rect Placed(const DrawItem& item) {
        // Two opposite corners are enough while an item is only moved, scaled or mirrored, and the
        // min and max below put mirrored corners back in order. A rotated item would need all
        // four.
        Vector2 a = item.transform.Apply(item.localRect.min());
        Vector2 b = item.transform.Apply(item.localRect.max());
        return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    Canvas* canvas = nullptr;
    RenderList list;
};

// The numbers are the low corner followed by the high corner, not a position and a size.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.xMin(), x0, 1e-3f);
    EXPECT_NEAR(r.yMin(), y0, 1e-3f);
    EXPECT_NEAR(r.xMax(), x1, 1e-3f);
    EXPECT_NEAR(r.yMax(), y1, 1e-3f);
}

TEST_F(UIDrawTest, OverlayScreenPointsAreCanvasPointsWithoutACamera) {
    // At scale factor 2 the 100 unit box covers 200 pixels, x 170 to 370 around the screen centre
    // at (270, 480).
    canvas->SetScaleFactor(2);
    RectTransform* box = kit::Panel(root(), "Box", {.size = {100, 100}});
    Vector2 local;
    // An offset of (50, -20) pixels from the centre is divided by the scale factor, giving (25,
    // -10) canvas units.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {270 + 50, 480 - 20}, nullptr, local));
    EXPECT_NEAR(local.x, 25, 1e-3f);
    EXPECT_NEAR(local.y, -10, 1e-3f);
    // The right edge lies 100 pixels from the centre, so 99 is inside and 101 outside. If the
    // scale were ignored the edge would be at 50 and this point would miss.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {270 + 99, 480}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {270 + 101, 480}));
}

TEST_F(UIDrawTest, OverlayItemsAreScreenPixelsInHierarchyOrder) {
    Image* back = kit::MakeImage(root(), "Back", {.size = {100, 50}});
    back->color = {1, 0, 0, 1};
    Image* front = kit::MakeImage(root(), "Front", {.pos = {100, 0}, .size = {20, 20}});
    const RenderList& l = Build();
    const DrawItem* b = l.Find(back);
    const DrawItem* f = l.Find(front);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(b->space, DrawSpace::Screen);
    EXPECT_EQ(b->kind, DrawKind::Image);
    EXPECT_EQ(b->color, Color(1, 0, 0, 1));
    // Overlay items sit at or after overlayBegin, behind everything drawn in the world.
    EXPECT_GE(l.IndexOf(back), int(l.overlayBegin()));
    EXPECT_LT(l.IndexOf(back), l.IndexOf(front)) << "later in the hierarchy is drawn later";
    // Positions count from the screen centre at (270, 480), so Back spans 270 ± 50 by 480 ± 25.
    // Front is shifted 100 to the right, which centres it on x 370.
    ExpectRect(Placed(*b), 220, 455, 320, 505);
    ExpectRect(Placed(*f), 360, 470, 380, 490);

    // The list is a snapshot, so the new sibling order shows only after another Build.
    front->transform()->SetAsFirstSibling();
    Build();
    EXPECT_GT(list.IndexOf(back), list.IndexOf(front));
}

TEST_F(UIDrawTest, HiddenThingsAreNotDrawnAndGroupAlphaIs) {
    Image* hidden = kit::MakeImage(root(), "Hidden", {.size = {10, 10}});
    hidden->gameObject()->SetActive(false);
    Image* off = kit::MakeImage(root(), "Off", {.size = {10, 10}});
    off->SetEnabled(false);
    auto* group = kit::Panel(root(), "Group", {.size = {10, 10}})->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* faded = kit::MakeImage(kit::RectOf(group), "Faded", {.size = {10, 10}});
    faded->color.a = 0.5f;
    const RenderList& l = Build();
    EXPECT_EQ(l.Find(hidden), nullptr);
    EXPECT_EQ(l.Find(off), nullptr);
    ASSERT_NE(l.Find(faded), nullptr);
    // The group's 0.5 multiplies the image's own 0.5, giving 0.25.
    EXPECT_NEAR(l.Find(faded)->color.a, 0.25f, 1e-6f);

    // Faded was found in the build above, so its absence now can only come from the canvas.
    canvas->SetEnabled(false);
    EXPECT_EQ(Build().Find(faded), nullptr) << "a disabled canvas draws nothing";
}

// One fill setup and the rectangle it should leave. The image is centred on its pivot, so the full
// rectangle runs from (-50, -20) to (50, 20).
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    float x0, y0, x1, y1;  // drawn part in local units of a 100 x 40 image
};

TEST_F(UIDrawTest, LinearFillsShowTheirPartOfTheSprite) {
    auto tex = Texture2D::Create(64, 64);
    const FillCase cases[] = {
        {"quarter from the left", Image::FillMethod::Horizontal, 0, 0.25f, -50, -20, -25, 20},
        {"quarter from the right", Image::FillMethod::Horizontal, 1, 0.25f, 25, -20, 50, 20},
        {"half from the bottom", Image::FillMethod::Vertical, 0, 0.5f, -50, -20, 50, 0},
        {"full", Image::FillMethod::Vertical, 1, 1, -50, -20, 50, 20},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image* img = kit::MakeImage(root(), c.name, {.size = {100, 40}});
        img->sprite = Sprite::Create(tex);
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.amount);
        const DrawItem* item = Build().Find(img);
        ASSERT_NE(item, nullptr);
        ExpectRect(item->localRect, c.x0, c.y0, c.x1, c.y1);
        // Shifting by half the size and dividing by the size turns the local rectangle into uv. A
        // quarter from the right starts at (25 + 50) / 100 = 0.75 and ends at 1, so the picture is
        // cut and not squeezed.
        ExpectRect(item->uv, (c.x0 + 50) / 100, (c.y0 + 20) / 40, (c.x1 + 50) / 100, (c.y1 + 20) / 40);
        EXPECT_EQ(item->texture, tex.get());
        img->gameObject()->SetActive(false);
    }
    Image* empty = kit::MakeImage(root(), "Empty", {.size = {100, 40}});
    empty->type = Image::Type::Filled;
    empty->SetFillAmount(0);
    // A zero fill leaves no item in the list, not an item of zero width.
    EXPECT_EQ(Build().Find(empty), nullptr) << "nothing filled, nothing drawn";
}

TEST_F(UIDrawTest, MasksCutQuadsAndDropWhatIsOutside) {
    RectTransform* view = kit::Panel(root(), "View", {.size = {200, 200}});
    Image* viewImage = view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    Image* tall = kit::MakeImage(view, "Tall", {.pos = {0, 100}, .size = {100, 200}});  // local y 0..200, the view's top at 100
    Image* outside = kit::MakeImage(view, "Outside", {.pos = {0, 300}, .size = {50, 50}});
    const RenderList& l = Build();
    ASSERT_NE(l.Find(viewImage), nullptr);
    // The view reaches up to screen y 580 and this image starts at 755, so it is dropped entirely.
    EXPECT_EQ(l.Find(outside), nullptr);
    const DrawItem* t = l.Find(tall);
    ASSERT_NE(t, nullptr);
    // On screen the view spans y 380 to 580 and Tall 480 to 680, which leaves 480 to 580. The
    // width of 100 fits inside the view and stays uncut.
    ExpectRect(Placed(*t), 220, 480, 320, 580);
    ExpectRect(t->uv, 0, 0, 1, 0.5f);  // the lower half of the picture remains

    // A Mask hides its own graphic when asked, and still clips.
    view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    // The RectMask2D is switched off first, so the same clipped rectangle below must come from the
    // Mask.
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Build();
    EXPECT_EQ(list.Find(viewImage), nullptr);
    ASSERT_NE(list.Find(tall), nullptr);
    ExpectRect(Placed(*list.Find(tall)), 220, 480, 320, 580);
}

TEST_F(UIDrawTest, TextCarriesItsStringAndOutlineDrawsFourShiftedCopiesFirst) {
    RectTransform* box = kit::Panel(root(), "Label", {.size = {200, 50}});
    Text* text = box->gameObject()->AddComponent<Text>();
    text->SetText("Level 12");
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {1, 1, 1, 0.5f};
    auto* outline = box->gameObject()->AddComponent<Outline>();
    outline->effectDistance = {4, -4};
    outline->effectColor = {0, 0, 0, 1};
    Build();
    std::vector<const DrawItem*> mine;
    // The outline copies carry the text as their source too, so the items are gathered by a scan,
    // which keeps them in draw order.
    for (const DrawItem& i : list.items())
        if (i.source == text) mine.push_back(&i);
    ASSERT_EQ(mine.size(), 5u);
    // The four copies come first so that the text covers them, which makes the last item the text
    // itself.
    const DrawItem& main = *mine.back();
    EXPECT_EQ(main.kind, DrawKind::Text);
    ASSERT_NE(main.text, nullptr);
    EXPECT_EQ(*main.text, "Level 12");
    EXPECT_EQ(main.fontSize, 40);
    EXPECT_EQ(main.anchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(main.color, Color(1, 1, 1, 0.5f));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mine[i]->color, Color(0, 0, 0, 0.5f)) << "outline alpha follows the text";
        Vector2 shift{mine[i]->transform.tx - main.transform.tx, mine[i]->transform.ty - main.transform.ty};
        // Each copy goes to a different side, so only the size of the shift is compared, not its
        // sign.
        EXPECT_EQ(std::fabs(shift.x), 4);
        EXPECT_EQ(std::fabs(shift.y), 4);
    }
}

TEST_F(UIDrawTest, CameraCanvasIsDrawnAndHitThroughItsCamera) {
    Camera* cam = kit::MainCamera(5, std::nullopt, "Camera");

    Canvas* world = kit::MakeCanvas("CameraCanvas", {.sortingOrder = 3});
    world->renderMode = RenderMode::ScreenSpaceCamera;
    world->worldCamera = cam;
    world->planeDistance = 10;
    world->sortingLayerName = "UI";
    // No frame runs before the rectangles are read below, so the canvas is refreshed by hand once
    // its fields are set.
    world->Refresh();
    int clicks = 0;
    Button* button = test::CountClicks(kit::MakeButton(world->rectTransform(), "Button", {.size = {540, 96}}), clicks);

    // The canvas fills the camera's view: 10 world units for 960 pixels.
    Rect r = kit::RectOf(button)->worldRect();
    // 960 pixels over 10 world units is 96 pixels per unit, so the 540 x 96 button measures 5.625
    // x 1.
    EXPECT_NEAR(r.height, 1, 1e-4f);
    EXPECT_NEAR(r.width, 5.625f, 1e-4f);
    EXPECT_NEAR(world->transform()->position().z, 0, 1e-4f);

    Build(cam);
    const DrawItem* item = list.Find(button->GetComponent<Image>());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->space, DrawSpace::World);
    EXPECT_EQ(item->sortingLayerValue, SortingLayer::GetLayerValueFromName("UI"));
    EXPECT_EQ(item->sortingOrder, 3);
    // World items come before overlayBegin, so overlays are painted over them.
    EXPECT_LT(list.IndexOf(button->GetComponent<Image>()), int(list.overlayBegin()));
    EXPECT_EQ(Build(nullptr).Find(button->GetComponent<Image>()), nullptr) << "only its own camera draws it";

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*kit::RectOf(button), {270 + 96, 480},
                                                                         cam, local));
    EXPECT_NEAR(local.x, 96, 1e-3f) << "one world unit to the right: 96 canvas units";
    EXPECT_NEAR(local.y, 0, 1e-3f);

    test::InputScript input;
    input.PressScreen({270, 480}).Release();
    // The frame count is read after the press and release are queued, and one more frame runs
    // after the last scripted one.
    rt.StepFrames(input.PendingFrames() + 1);
    EXPECT_EQ(clicks, 1);
    // The button reaches only 48 pixels above the centre and this press is 120 above it, so the
    // count stays at 1.
    input.PressScreen({270, 600}).Release();  // 1.25 world units up: off the button
    rt.StepFrames(input.PendingFrames() + 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

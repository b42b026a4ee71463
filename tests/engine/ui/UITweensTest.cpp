// Tween kinds for UI types, driven by the runtime's frames: colours and
// fades of graphics and canvas groups, anchored positions (an endless yoyo
// included), fill amounts; kills by target and destroyed targets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/TestRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace eng;

namespace {

// Starts tweens on UI components, advances simulated time and compares the animated values with
// ones worked out from elapsed time over duration. Time moves in fixed steps of this size, and the
// waits and durations used here are multiples of it, so each check falls on a frame boundary. Most
// tweens use a linear ease, which makes the halfway values simple fractions. The later tests end
// tweens early, by killing them or destroying their targets, and check that values and callbacks
// stop.
constexpr float kTweenDt = 0.05f;

class UITweensTest : public test::RuntimeTest {
protected:
    void SetUp() override { canvas = kit::MakeCanvas(); }
    RectTransform* root() { return canvas->rectTransform(); }
    void Seconds(float s) { rt.StepSeconds(s, kTweenDt); }
    Canvas* canvas = nullptr;
};

TEST_F(UITweensTest, FadesAndColoursOfImagesTextsAndGroups) {
    Image* image = kit::MakeImage(root(), "Image", {.size = {10, 10}});
    image->color = {1, 0.5f, 0.25f, 0};
    Text* text = kit::Panel(root(), "Text", {.size = {10, 10}})->gameObject()->AddComponent<Text>();
    auto* group = kit::Panel(root(), "Group", {.size = {10, 10}})->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    int groupDone = 0;

    // The durations differ so that one wait of 0.1 s finds the three tweens at different progress:
    // 1/2, 1/4 and 2/5.
    Tween::FadeTo(*image, 1, 0.2f).SetEase(Ease::Linear);
    Tween::ColorTo(*text, {0, 0, 1, 0.5f}, 0.4f).SetEase(Ease::Linear);
    Tween::FadeTo(*group, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++groupDone; });

    Seconds(0.1f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(image->color.r, 1) << "a fade leaves the colour channels alone";
    EXPECT_EQ(image->color.g, 0.5f);
    // The text starts white and opaque, so a quarter of the way red has gone from 1 to 0.75 and
    // alpha from 1 to 0.875.
    EXPECT_NEAR(text->color.r, 0.75f, 1e-4f);
    EXPECT_NEAR(text->color.a, 0.875f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-4f);

    // At 0.4 s in total the text has just finished, while the image and the group ended earlier
    // and must have held their end values.
    Seconds(0.3f);
    EXPECT_EQ(image->color.a, 1) << "exact end values";
    EXPECT_EQ(text->color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(groupDone, 1);
}

TEST_F(UITweensTest, GroupAlphaReachesTheGraphicsBelowIt) {
    auto* group = kit::Panel(root(), "Popup", {.size = {100, 100}})->gameObject()->AddComponent<CanvasGroup>();
    Image* child = kit::MakeImage(kit::RectOf(group), "Child", {.size = {10, 10}});
    child->color.a = 0.5f;
    group->alpha = 0;
    Tween::FadeTo(*group, 1, 0.25f).SetEase(Ease::Linear);
    Seconds(0.1f);
    // Only the group is animated. The child's effective alpha is the group's 0.4 times its own
    // 0.5, which is 0.2.
    EXPECT_NEAR(child->EffectiveColor().a, 0.4f * 0.5f, 1e-4f);
}

TEST_F(UITweensTest, EndlessYoyoOfOneAnchoredAxisRunsBesideTheOther) {
    // The needle of the win wheel: x back and forth between -275 and 275.
    RectTransform* needle = kit::Panel(root(), "Needle", {.size = {10, 40}});
    needle->SetAnchoredPosition({-275, 60});
    std::vector<float> seen;
    // A loop count of -1 never runs out, and Yoyo reverses every second pass, so a full round trip
    // takes 2 s. The handle is kept because only a kill ends this tween.
    TweenHandle h = Tween::AnchorPosX(*needle, 275, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // The callback refers to locals of this test, so it must not run after they are gone.
    h.OnUpdate([&] { seen.push_back(needle->anchoredPosition().x); });
    Tween::AnchorPosY(*needle, 0, 0.5f).SetEase(Ease::Linear);

    Seconds(0.5f);
    EXPECT_NEAR(needle->anchoredPosition().x, 0, 1e-2f);
    EXPECT_NEAR(needle->anchoredPosition().y, 0, 1e-4f) << "the other axis has its own tween";
    Seconds(0.5f);
    EXPECT_NEAR(needle->anchoredPosition().x, 275, 1e-2f);
    Seconds(0.5f);
    EXPECT_NEAR(needle->anchoredPosition().x, 0, 1e-2f) << "on its way back";
    Seconds(0.5f);
    EXPECT_NEAR(needle->anchoredPosition().x, -275, 1e-2f);
    Seconds(3.25f);
    // At 5.25 s two round trips are done and 1.25 s of the third has passed, which is a quarter of
    // the way back: 275 - 0.25 * 550 = 137.5.
    EXPECT_NEAR(needle->anchoredPosition().x, 137.5f, 1e-2f) << "still going after five seconds";
    EXPECT_TRUE(h.IsActive());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), needle->anchoredPosition().x) << "the update callback sees each new value";
    EXPECT_EQ(needle->anchoredPosition().y, 0);

    h.Kill();
    // A kill leaves the needle where it is, without a jump to the end value, and the unchanged
    // update count shows that the callback stopped as well.
    float stoppedAt = needle->anchoredPosition().x;
    size_t updates = seen.size();
    Seconds(0.5f);
    EXPECT_EQ(needle->anchoredPosition().x, stoppedAt);
    EXPECT_EQ(seen.size(), updates);
}

TEST_F(UITweensTest, AnchoredMoveKeepsWorkingWhenTheParentResizes) {
    RectTransform* panel = kit::Panel(root(), "Panel", {.size = {200, 200}});
    RectTransform* item = kit::Panel(panel, "Item", {.size = {10, 10}});
    // Both anchors sit on the parent's top right corner, so the anchored position is an offset
    // from that corner.
    item->SetAnchors({1, 1}, {1, 1});
    item->SetAnchoredPosition({0, 0});
    Tween::AnchorPosTo(*item, {-50, -50}, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // The resize comes halfway through the move, so a tween that wrote local positions fixed at
    // the start would end in the wrong place.
    panel->SetSizeDelta({400, 400});
    Seconds(0.25f);
    EXPECT_EQ(item->anchoredPosition(), Vector2(-50, -50));
    Vector3 lp = item->transform()->localPosition();
    // The corner of the 400 wide panel is 200 from its centre, and 200 - 50 = 150. With the old
    // size it would be 50.
    EXPECT_NEAR(lp.x, 150, 1e-3f) << "relative to the moved corner";
}

TEST_F(UITweensTest, FillAmountGoesFromZeroToOneAndStaysInRange) {
    Image* bar = kit::MakeImage(root(), "Bar", {.size = {200, 20}});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    Tween::FillAmountTo(*bar, 1, 1).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 1e-4f);
    Seconds(0.75f);
    EXPECT_EQ(bar->fillAmount(), 1);

    // OutBack runs past its target before settling, here below 0, yet the fill must end on exactly
    // 0.
    Tween::FillAmountTo(*bar, 0, 0.5f).SetEase(Ease::OutBack);
    Seconds(0.5f);
    EXPECT_EQ(bar->fillAmount(), 0);
    Tween::FillAmountTo(*bar, 1, 0.5f).SetEase(Ease::OutBack);
    // Ten steps of 0.05 s cover the whole tween. The overshoot happens on the way, so each frame
    // is checked and not just the end.
    for (int i = 0; i < 10; ++i) {
        rt.StepFrame(kTweenDt);
        EXPECT_GE(bar->fillAmount(), 0);
        EXPECT_LE(bar->fillAmount(), 1) << "an overshooting ease is cut at full";
    }
}

TEST_F(UITweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Image* a = kit::MakeImage(root(), "A", {.size = {10, 10}});
    Image* b = kit::MakeImage(root(), "B", {.size = {10, 10}});
    RectTransform* ra = kit::RectOf(a);
    a->color.a = 0;
    b->color.a = 0;
    int completions = 0;
    Tween::FadeTo(*a, 1, 1).OnComplete([&] { ++completions; });
    Tween::FadeTo(*b, 1, 1).OnComplete([&] { ++completions; });
    Tween::AnchorPosX(*ra, 100, 1);
    Tween::LocalMoveY(*ra->transform(), 50, 1);
    Seconds(0.5f);

    // KillTarget returns how many tweens it stopped. The fade belongs to the image component, so
    // the two moves of the same object survive this call.
    EXPECT_EQ(Tween::KillTarget(a), 1);
    // Anchored kinds stop with the other tweens of the object's transform.
    EXPECT_EQ(Tween::KillTarget(ra->transform()), 2);
    float aAlpha = a->color.a;
    Vector2 aPos = ra->anchoredPosition();
    // This brings the total to 1.5 s, past the end of every 1 s tween, so only b can complete.
    Seconds(1);
    EXPECT_EQ(a->color.a, aAlpha);
    EXPECT_EQ(ra->anchoredPosition(), aPos);
    EXPECT_EQ(b->color.a, 1);
    EXPECT_EQ(completions, 1) << "killed tweens do not complete";
}

TEST_F(UITweensTest, DestroyedTargetsEndSilently) {
    Image* image = kit::MakeImage(root(), "Image", {.size = {10, 10}});
    // The group shares the image's object, so destroying that object takes away the targets of
    // three tweens at once.
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    Image* bar = kit::MakeImage(root(), "Bar", {.size = {10, 10}});
    int callbacks = 0;
    Tween::FadeTo(*image, 0, 1).OnComplete([&] { ++callbacks; });
    Tween::FadeTo(*group, 0, 1).OnComplete([&] { ++callbacks; });
    Tween::AnchorPosY(*kit::RectOf(image), 300, 1).OnComplete([&] { ++callbacks; });
    Tween::FillAmountTo(*bar, 0, 1).OnComplete([&] { ++callbacks; });
    Seconds(0.3f);
    // The tweens are 0.3 s into their 1 s, and the wait below runs past the moment they would have
    // completed.
    Destroy(image->gameObject());
    Destroy(bar->gameObject());
    Seconds(1);
    EXPECT_EQ(callbacks, 0);
    // No callback ran and none of the tweens is left active, so they were removed and are not
    // merely idle.
    EXPECT_EQ(Tween::TotalActive(), 0);
}

}  // namespace
